// The icons of the skills a hero casts: every one ships, and within one sex's
// skill set no two show the same picture, not even in other colours (the HUD's
// buttons and the skill window tell the skills apart by them alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/ImageFile.h"
#include "gamecore/config/SkillConfig.h"
#include "tests/support/PictureLikeness.h"

namespace skillstest {
namespace {

namespace fs = std::filesystem;

// The ids of every record of the skill table's shards.
std::vector<int> skillIds() {
    std::vector<int> ids;
    for (const auto& entry : fs::directory_iterator("res/data/config/skill")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("SkillConfig", 0) != 0 || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto table = nlohmann::json::parse(in, nullptr, false);
        if (!table.is_object()) continue;
        for (const auto& [key, row] : table.items()) {
            if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) ids.push_back(row["id"].get<int>());
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(SkillIcons, EachSkillOfOneSexShowsAPictureOfItsOwn) {
    ASSERT_TRUE(fs::is_directory("res/data/config/skill")) << "the tests run from the project root";
    // The base skills (the normal attack's four blows and the four slot
    // skills) are the records 1 to 8 for a hero of sex 0 and their variants
    // 11 to 18 for sex 1; the hero's other skills are the same for both. The
    // skill window lists the normal attack with an icon of the sex's own.
    struct Sex {
        const char* name;
        int firstOwn;    // the base records of this sex
        int firstOther;  // those of the other sex, which it never shows
        const char* normalAttackIcon;
    };
    const std::array<Sex, 2> sexes = {{{"sex 0", 1, 11, "icon/skill/n_1.png"}, {"sex 1", 11, 1, "icon/skill/n_2.png"}}};
    const std::vector<int> ids = skillIds();
    ASSERT_GT(ids.size(), 40u) << "the skill table's shards are read";

    std::map<std::string, std::vector<double>> pictures;  // icon file -> its brightness
    for (const Sex& sex : sexes) {
        SCOPED_TRACE(sex.name);
        // Icon file -> the skills showing it (records sharing one icon id share a file on purpose).
        std::map<std::string, std::vector<int>> shown;
        for (int id : ids) {
            if (id >= sex.firstOther && id < sex.firstOther + 8) continue;
            const auto kind = SkillConfig::getSkillType(id);
            // The kinds a hero casts: skill, ultimate, treasure, transformation,
            // and the normal attack of its own base records (the pets',
            // children's and monsters' normal attacks are not the hero's).
            const bool base = id >= sex.firstOwn && id < sex.firstOwn + 8;
            if (!kind || *kind < SkillConfig::SKILL_TYPE_NORMAL || *kind > SkillConfig::SKILL_TYPE_SHENBIAN) continue;
            if (*kind == SkillConfig::SKILL_TYPE_NORMAL && !base) continue;
            shown[SkillConfig::get_skill_icon(id)].push_back(id);
        }
        shown[sex.normalAttackIcon].push_back(sex.firstOwn);
        ASSERT_GE(shown.size(), 20u);
        for (const auto& [file, skills] : shown) {
            if (pictures.count(file)) continue;
            std::string error;
            const auto picture = testsupport::pictureOf("res/" + file, error);
            if (!picture) {
                ADD_FAILURE() << file << " of skill " << skills.front() << " does not read: " << error;
                continue;
            }
            pictures[file] = *picture;
        }
        for (auto a = shown.begin(); a != shown.end(); ++a) {
            for (auto b = std::next(a); b != shown.end(); ++b) {
                if (!pictures.count(a->first) || !pictures.count(b->first)) continue;
                const double like = testsupport::likeness(pictures[a->first], pictures[b->first]);
                EXPECT_LT(like, testsupport::kSamePicture) << "skill " << a->second.front() << " (" << a->first << ") and skill "
                                     << b->second.front() << " (" << b->first
                                     << ") show one picture: their light and shade match at " << like;
            }
        }
    }
}

// The rebirths' passives, which the skill window lists side by side on their
// own page, tell themselves apart by their icons too.
TEST(SkillIcons, EachRebirthPassiveShowsAPictureOfItsOwn) {
    ASSERT_TRUE(fs::is_directory("res/icon/skill")) << "the tests run from the project root";
    const std::vector<int>& passives = SkillConfig::getBeidongSkills();
    ASSERT_GE(passives.size(), 2u);
    std::map<int, std::vector<double>> pictures;
    for (int id : passives) {
        const std::string file = "res/" + SkillConfig::get_skill_icon(id);
        std::string error;
        const auto picture = testsupport::pictureOf(file, error);
        if (!picture) {
            ADD_FAILURE() << file << " of passive " << id << " does not read: " << error;
            continue;
        }
        pictures[id] = *picture;
    }
    testsupport::expectNoTwoAlike(pictures, [](int id) { return "passive " + std::to_string(id); });
}

// The skills other windows list side by side, each window's set at once (the
// marriage's ring page, the holy spirit window, the magic weapon window, the
// ancient artifact window): each skill stands on the round medallion the
// hero's skills use (its corners show what lies behind it, where a square tile
// would cover them) and no two of one window show one picture.
TEST(SkillIcons, EachSkillAWindowListsShowsAPictureOfItsOwn) {
    ASSERT_TRUE(fs::is_directory("res/icon/skill")) << "the tests run from the project root";
    struct Listing {
        const char* window;
        std::vector<int> skills;
    };
    const std::vector<Listing> listings = {
        {"the ring transformations' passives", {707, 708, 709}},
        {"the holy spirits' skills", {760, 761, 762, 763, 764, 765, 766, 767, 768}},
        {"the magic weapons' spirit skills", {780, 781, 782, 783, 784, 785}},
        {"the ancient artifacts' skills", {217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 402}},
    };
    for (const Listing& listing : listings) {
        SCOPED_TRACE(listing.window);
        std::map<int, std::vector<double>> pictures;
        for (int id : listing.skills) {
            ASSERT_TRUE(SkillConfig::getSkillIconId(id, 1).has_value()) << "skill " << id << " is in the skill table";
            const std::string file = "res/" + SkillConfig::get_skill_icon(id);
            engine::RgbaImage image;
            std::string error;
            if (!engine::decodeImageFile(file, image, error)) {
                ADD_FAILURE() << file << " of skill " << id << " does not read: " << error;
                continue;
            }
            // A tenth of the side in from each corner lies outside a disc
            // filling the picture and inside a tile's rounded corner.
            const int in = image.width / 10, far = image.width - 1 - image.width / 10;
            for (const auto& [x, y] : std::vector<std::pair<int, int>>{{in, in}, {far, in}, {in, far}, {far, far}}) {
                EXPECT_EQ(image.channel(x, y, 3), 0) << file << " of skill " << id << " covers its corner at " << x << ","
                                                     << y << ": a tile, not the round medallion";
            }
            pictures[id] = testsupport::middleBrightness(image);
        }
        testsupport::expectNoTwoAlike(pictures, [](int id) { return "skill " + std::to_string(id); });
    }
}

}  // namespace
}  // namespace skillstest
