// Every resource the client names ships: the pictures, layouts and timeline
// textures of the shipped layouts, the names the code spells out and the
// families it forms, the UI effects it plays by number, and the icons,
// figures, effects and sounds the tables' columns name. A name without its
// file shows a stand-in picture, an empty figure or nothing at all, and the
// log says so; here it fails with the name and where it is named. Read from
// the files alone: no client runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gamecore/sound/SoundConfig.h"
#include "outside/Hyperlink.h"
#include "tests/native/TempDir.h"
#include "tests/resources/NamedResources.h"

namespace {

namespace fs = std::filesystem;
using namedres::Column;
using namedres::Named;

// How the client forms resource names from the tables' columns (each from
// the code that does so, named in the comment).
const std::vector<Column>& tableColumns() {
    static const std::vector<Column> columns = {
        // ItemConfig::getItemIcon
        {"config/item/StdItems*.json", "icon", "icon/item/{}.png"},
        // SkillConfig::getSkillIcon
        {"config/skill/SkillConfig*.json", "iconID", "icon/skill/{}.png"},
        // the HUD's buff strip (MainModel)
        {"config/buff/BuffConf.json", "icon", "icon/buff/{}.png"},
        // GossipCardConfig::getIcon and the card's item
        {"config/gossipcard/gossipcardConf.json", "iconId", "icon/gossipcard/{}.png"},
        {"config/gossipcard/gossipcardConf.json", "itemIcon", "icon/item/{}.png"},
        // the artifacts' stones (AncientConfig::getIconById), their tabs, effects and figures (AncientWin)
        {"config/artifacts/ArtifactsStoneConf.json", "iconId", "icon/artifacts/{}.png"},
        {"config/artifacts/ArtifactsConf.json", "iconId", "ui/ancient/{}.png"},
        {"config/artifacts/ArtifactsConf.json", "effectID", "frame_res/csb/new_uieffect/{}/act_all.csb"},
        {"config/artifacts/ArtifactsConf.json", "modelID", "frame_res/csb/uishow/artifacts/{}/act_all.csb"},
        // the monsters' figures, a picture for the static ones (Monster::createModel), and the NPCs'
        {"config/monster/MonsterConf*.json", "modelid", "frame_res/csb/monster/{}/act_all.csb", "entityTypeClient", {60}, true},
        {"config/monster/MonsterConf*.json", "modelid", "frame/monster/{}/0.png", "entityTypeClient", {60}},
        {"config/npc/NpcConfig.json", "modelID", "frame_res/csb/npc/{}/act_all.csb"},
        // the decorations: heads of both sexes, bubbles, the two layers of the frames (DecorateWin)
        {"config/icon/IconConf.json", "IconId", "icon/head/icon_head_{}_0.png"},
        {"config/icon/IconConf.json", "IconId", "icon/head/icon_head_{}_1.png"},
        {"config/icon/BubbleConf.json", "bubbleId", "icon/bubble/{}/bg.png"},
        {"config/icon/IconFrameConf.json", "iconFrameId", "icon/iconFrame/{}/1.png"},
        {"config/icon/IconFrameConf.json", "iconFrameId", "icon/iconFrame/{}/2.png"},
        // the fashions' icons and figures (ClothesModel, DisplayModels::createFashionModel)
        {"config/fashion/fashionConf.json", "modelId.modId", "icon/clothes/{}.png"},
        {"config/fashion/fashionConf.json", "modelId.modId", "frame_res/csb/uishow/human/{}/act_all.csb"},
        // the stages' figures of the advancement windows (DisplayModels::createShowModel)
        {"config/mounts/mountStageConf.json", "stages.modelId", "frame_res/csb/player/mount/{}/act_all.csb"},
        {"config/wing/wingStageConf.json", "stages.modelId", "frame_res/csb/uishow/wing/{}/act_all.csb"},
        {"config/shenbing/shenbingStageConf.json", "stages.modelId", "frame_res/csb/uishow/weapon/{}/act_all.csb"},
        {"config/pet/xiakeStageConf.json", "stages.modelId", "frame_res/csb/uishow/pet/{}/act_all.csb"},
        {"config/zhanqi/zhanqiStageConf.json", "stages.modelId", "frame_res/csb/player/zhanqi/{}/act_all.csb"},
        {"config/yingji/yingjiStageConf.json", "stages.modelId", "frame_res/csb/player/yingji/{}/act_all.csb"},
        {"config/jianqiao/jianqiaoStageConf.json", "stages.modelId", "frame_res/csb/uishow/jianqiao/{}/act_all.csb"},
        // and the stages' wings, weapons and pets as the map's figures wear them (Avatar::partPath, Pet)
        {"config/wing/wingStageConf.json", "stages.modelId", "frame_res/csb/player/wing/{}/act_all.csb"},
        {"config/shenbing/shenbingStageConf.json", "stages.modelId", "frame_res/csb/player/weapon/{}/act_all.csb"},
        {"config/pet/xiakeStageConf.json", "stages.modelId", "frame_res/csb/player/pet/{}/act_all.csb"},
        // the skill effects' pictures the hero loads ahead, for both sexes (PlayerAvatar::preloadEffects)
        {"config/action/preloadConfig.json", "0", "frame_res/effect/{}/0.png"},
        {"config/action/preloadConfig.json", "1", "frame_res/effect/{}/0.png"},
        // the guide's talk portraits (EntityPortrait, by the NPC ids of its talks)
        {"instruction/instructions_config.json", "**.npc", "icon/npc/half/{}.png"},
        // the titles' effects over heads and in the title window (EffectManage::playChenghaoEffectForEver)
        {"config/chenghao/chenghaoConf.json", "id", "frame_res/csd/uichenghao/{}/act_all.csb"},
        // the dungeon feast's rows show their feature's icon (GameSysModel::geticonPathBySysId)
        {"config/festivalActivity/FubenShengYanConf.json", "typeConf.iconId", "icon/system_icon/{}.png"},
        // the activity hall's icons (ActivityHallWin, ActivityHallTimed)
        {"config/activity/activityDes.json", "iconid", "ui/common_/activity_icon/2/activity{}.png"},
        {"config/activity/fubenDes.json", "id", "ui/common_/activity_icon/1/fuben{}.png"},
    };
    return columns;
}

// Names still without their file: none is left. The test fails when one
// ships and is still listed, so the list only shrinks. Add nothing to it.
const std::set<std::string> kKnownMissing = {};

// Names the code spells that no file answers by design, each with why.
const std::set<std::string> kNeverLoaded = {
    // The monsters' and NPCs' sheets a scene change drops when they were
    // loaded; their figures are layout files, and no sheet of that name is.
    "frame/monster/{}/0.plist",
    "frame/npc/{}/0.plist",
    // The phone builds' launch picture: the launch screen shows where it
    // ships, and the desktop ships none.
    "agentres/landscape_1.png",
    // The frames, sheets and particles of the sword-dance show (BSJ2), which
    // nothing in the client starts.
    "frame/effect/502/nodir/000.png",
    "frame/effect/503/nodir/000.png",
    "frame/effect/504/nodir/000.png",
    "frame/effect/507/nodir/000.png",
    "frame/effect/508/nodir/000.png",
    "frame/effect/{}/1.plist",
    "frame/effect/{}/1.png",
    "particle/new/particle_texture2.plist",
    // The sheet half of a skill effect's files (SkillConfig::getEffectResPath):
    // the hero's preload takes the picture half only.
    "frame_res/effect/{}/0.plist",
};

// The findings the known list does not excuse, and the names it lists that ship now.
std::string unexcused(const std::vector<namedres::Missing>& found, const std::vector<Named>& names,
                      const namedres::Shipped& shipped) {
    std::vector<namedres::Missing> fresh;
    for (const auto& m : found) {
        if (!kKnownMissing.count(m.named.name) && !kNeverLoaded.count(m.named.name)) fresh.push_back(m);
    }
    std::string text = fresh.empty() ? "" : std::to_string(fresh.size()) + " names without their file:" +
                                                namedres::describe(fresh);
    for (const auto& n : names) {
        if (kKnownMissing.count(n.name) && namedres::ships(shipped, n.name)) {
            text += "\n  " + n.name + " ships now: take it off the known list";
        }
    }
    return text;
}

class NamedResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(fs::is_directory("res/ui")) << "the tests run from the project root";
        shipped_ = new namedres::Shipped(fs::current_path());
        code_ = new namedres::CodeNames(namedres::codeNames(fs::current_path()));
    }
    static void TearDownTestSuite() {
        delete shipped_;
        delete code_;
        shipped_ = nullptr;
        code_ = nullptr;
    }
    static const namedres::Shipped& shipped() { return *shipped_; }
    static const namedres::CodeNames& code() { return *code_; }

    static void expectAllShip(const std::vector<Named>& names) {
        const std::string text = unexcused(namedres::missing(shipped(), names), names, shipped());
        EXPECT_TRUE(text.empty()) << text;
    }

private:
    static namedres::Shipped* shipped_;
    static namedres::CodeNames* code_;
};

namedres::Shipped* NamedResources::shipped_ = nullptr;
namedres::CodeNames* NamedResources::code_ = nullptr;

TEST_F(NamedResources, EveryPictureAndLayoutTheLayoutsNameShips) {
    const auto names = namedres::layoutNames(fs::current_path());
    ASSERT_GT(names.size(), 1000u) << "the layouts name their pictures";
    expectAllShip(names);
}

TEST_F(NamedResources, EveryNameTheCodeSpellsOutShips) {
    ASSERT_GT(code().names.size(), 300u);
    expectAllShip(code().names);
}

TEST_F(NamedResources, EveryEffectTheCodePlaysByNumberShips) {
    ASSERT_GT(code().effects.size(), 30u);
    expectAllShip(code().effects);
}

TEST_F(NamedResources, EveryFamilyOfNamesTheCodeFormsHasItsFiles) {
    ASSERT_GT(code().patterns.size(), 50u);
    const auto found = namedres::missingFamilies(shipped(), code().patterns);
    const std::string text = unexcused(found, code().patterns, shipped());
    EXPECT_TRUE(text.empty()) << text;
}

TEST_F(NamedResources, EveryIconFigureAndSoundTheTablesNameShips) {
    auto names = namedres::tableNames(fs::current_path(), tableColumns());
    ASSERT_GT(names.size(), 300u);
    // The skills' sounds, as the sound table gives them for both sexes.
    for (const auto& skill : namedres::tableNames(fs::current_path(), {{"config/skill/SkillConfig*.json", "id", "{}"}})) {
        for (int sex : {0, 1}) {
            if (auto sound = SoundConfig::getSkillSound(std::stoi(skill.name), sex)) {
                names.push_back({*sound, skill.where + " (its sound)"});
            }
        }
    }
    // The faces of the guide's talks: each face code becomes an inline image
    // of the rich text (Hyperlink::parse_face).
    for (const auto& talk : namedres::tableNames(fs::current_path(), {{"instruction/*.json", "**.msg", "{}"}})) {
        const std::string markup = Hyperlink::parse_face(talk.name);
        for (auto at = markup.find("src="); at != std::string::npos; at = markup.find("src=", at + 4)) {
            const auto end = markup.find('}', at);
            names.push_back({markup.substr(at + 4, end - at - 4), talk.where.substr(0, talk.where.find(':'))});
        }
    }
    expectAllShip(names);
}

// A small tree of our own: each way of naming a resource, once with its file
// and once without, and a name in a comment that names nothing.
class NamedResourcesFixture : public ::testing::Test {
protected:
    void write(const std::string& relative, const std::string& text) {
        const auto path = dir_.path() / relative;
        fs::create_directories(path.parent_path());
        nativetest::writeAll(path.string(), text);
    }
    const fs::path& root() const { return dir_.path(); }

    static std::vector<std::string> namesOf(const std::vector<namedres::Missing>& found) {
        std::vector<std::string> out;
        for (const auto& m : found) out.push_back(m.named.name + " @ " + m.named.where + " -> " + m.needs);
        return out;
    }

private:
    nativetest::TempDir dir_;
};

TEST_F(NamedResourcesFixture, ANameWithoutItsFileFailsWithTheNameAndWhereItIsNamed) {
    write("res/ui/bag/cell.png", "png");
    write("res/ui/bag/cell2.png", "png");
    write("res/ui/bag/0.json", R"({"texture": "0.png", "frames": [{"name": "ui/bag/framed.png", "rect": [0, 0, 4, 4]}]})");
    write("res/ui/csd/bag/bagWin.json", R"({"root": {"kind": "Layout", "name": "root", "children": [
        {"kind": "ImageView", "name": "Image_cell", "image": "ui/bag/cell.png"},
        {"kind": "ImageView", "name": "Image_lost", "image": "ui/bag/lost.png"},
        {"kind": "ImageView", "name": "Image_framed", "image": "ui/bag/framed.png", "imageType": "frame"},
        {"kind": "Button", "name": "Button_close", "normal": "ui/bag/close.png"},
        {"kind": "Include", "name": "Panel_tips", "file": "csd/bag/tips"}]}})");
    write("res/ui/frame_res/csb/new_uieffect/7/act_all.json", "{}");
    write("res/icon/item/5.png", "png");
    write("res/data/config/item/StdItems0.json", R"({"1": {"id": 1, "icon": 5}, "2": {"id": 2, "icon": 6}})");
    write("src/gamecore/systems/bag/view/BagWin.h", "struct BagWin {\n    static constexpr int kShine = 8;\n};\n");
    write("src/gamecore/systems/bag/view/BagWin.cpp", R"(#include "BagWin.h"
// "ui/bag/commented.png" is only a comment.
void show() {
    load("ui/bag/cell.png");
    load("ui/bag/gone.png");
    load(fmt::format("ui/bag/slot_{}.png", 1));
    load(fmt::format("ui/bag/cell{}.png", 2));
    EffectManage::playUIEffect(parent, 7, 0, 0, 1, {}, true);
    EffectManage::playUIEffect(parent, BagWin::kShine, 0, 0, 1, {}, true);
    EffectManage::playUIEffect(parent, kShine + i, 0, 0, 1, {}, true);
}
)");

    const namedres::Shipped shipped(root());
    EXPECT_EQ(namesOf(namedres::missing(shipped, namedres::layoutNames(root()))),
              (std::vector<std::string>{
                  "ui/bag/lost.png @ res/ui/csd/bag/bagWin.json (Image_lost) -> res/ui/bag/lost.png",
                  "ui/bag/close.png @ res/ui/csd/bag/bagWin.json (Button_close) -> res/ui/bag/close.png",
                  "csd/bag/tips @ res/ui/csd/bag/bagWin.json (Panel_tips) -> res/ui/csd/bag/tips.json"}));

    const auto code = namedres::codeNames(root());
    EXPECT_EQ(namesOf(namedres::missing(shipped, code.names)),
              (std::vector<std::string>{
                  "ui/bag/gone.png @ src/gamecore/systems/bag/view/BagWin.cpp:5 -> res/ui/bag/gone.png"}));
    EXPECT_EQ(namesOf(namedres::missing(shipped, code.effects)),
              (std::vector<std::string>{"frame_res/csb/new_uieffect/8/act_all.csb @ "
                                        "src/gamecore/systems/bag/view/BagWin.cpp:9 -> "
                                        "res/ui/frame_res/csb/new_uieffect/8/act_all.json"}))
        << "the number and the constant are followed, the expression is not";
    EXPECT_EQ(namesOf(namedres::missingFamilies(shipped, code.patterns)),
              (std::vector<std::string>{"ui/bag/slot_{}.png @ src/gamecore/systems/bag/view/BagWin.cpp:6 -> "
                                        "res/ui/bag/slot_{}.png"}))
        << "cell{}.png has a file of its form";

    EXPECT_EQ(namesOf(namedres::missing(shipped, namedres::tableNames(
                                                     root(), {{"config/item/StdItems*.json", "icon", "icon/item/{}.png"},
                                                              {"config/item/Gone*.json", "icon", "icon/item/{}.png"}}))),
              (std::vector<std::string>{
                  "icon/item/6.png @ res/data/config/item/StdItems0.json: 2.icon = 6 -> res/icon/item/6.png",
                  "res/data/config/item/Gone*.json @ the table of the column icon -> res/data/config/item/Gone*.json"}));
}

}  // namespace
