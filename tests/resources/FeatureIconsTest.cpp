// The icons of the next-feature panel (icon/sysopen/<feature id>.png): each
// feature of the sequence the panel walks through ships its icon, and no two
// of them show one picture, not even in other colours: the panel shows the
// icon and two words, and the icon is what says which feature comes next.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/sdl/ImageFile.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "tests/support/PictureLikeness.h"

namespace {

// A feature by its id and table name: "38 (飞升)".
std::string named(int id) {
    return std::to_string(id) + " (" + sysopenConf::sysName(id).value_or("?") + ")";
}

TEST(FeatureIcons, EachFeatureOfTheNextFeatureSequenceShowsAPictureOfItsOwn) {
    ASSERT_TRUE(std::filesystem::is_directory("res/icon/sysopen")) << "the tests run from the project root";
    sysopenConf::reload();
    const auto& sequence = sysopenConf::sequence();
    ASSERT_GE(sequence.size(), 2u) << "the feature table gives the sequence";
    std::map<int, std::vector<double>> pictures;
    for (const auto& entry : sequence) {
        const std::string file = "res/icon/sysopen/" + std::to_string(entry.sysId) + ".png";
        std::string error;
        const auto picture = testsupport::pictureOf(file, error);
        if (!picture) {
            ADD_FAILURE() << file << " of feature " << entry.sysId << " does not read: " << error;
            continue;
        }
        pictures[entry.sysId] = *picture;
    }
    testsupport::expectNoTwoAlike(pictures, [](int id) { return "feature " + named(id); });
}

// The dungeons of the feature table share their gate and tell themselves apart
// by what each gives, drawn large before it: whichever of them the panel or the
// preview shows, the picture says which dungeon it is.
TEST(FeatureIcons, EachDungeonShowsWhatItGives) {
    ASSERT_TRUE(std::filesystem::is_directory("res/icon/sysopen")) << "the tests run from the project root";
    sysopenConf::reload();
    // 组队副本, 法宝副本, the mount's, pet's, wings', divine weapon's, treasure's,
    // sword aura's, trail's and experience dungeons, 进阶副本 and 八卦地宫.
    const std::vector<int> dungeons = {33, 34, 150, 151, 152, 153, 154, 155, 156, 157, 183, 188};
    std::map<int, std::vector<double>> pictures;
    for (int id : dungeons) {
        ASSERT_TRUE(sysopenConf::sysName(id).has_value()) << "feature " << id << " is in the feature table";
        const std::string file = "res/icon/sysopen/" + std::to_string(id) + ".png";
        std::string error;
        const auto picture = testsupport::pictureOf(file, error);
        if (!picture) {
            ADD_FAILURE() << file << " of dungeon " << id << " does not read: " << error;
            continue;
        }
        pictures[id] = *picture;
    }
    testsupport::expectNoTwoAlike(pictures, [](int id) { return "dungeon " + named(id); });
}

}  // namespace
