// The small growth lines' windows drawn by the desktop backend over the development village, fed by the
// development server's own answers: "jingyanlunWin" with a claim due, "JianqiaoWin" at its first level and
// "GodSpellWin" at its first star, "HolySpiritWin" and "HolySpiritTrainWin" on the first spirit, "LingBaoWin"
// and "LingBaoLevelUpWin" on the first treasure. The screenshots (sceneshots/ under RPG_BUILD_DIR) are read back: each
// text checked is drawn. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/anqi/model/AnQiModel.h"
#include "gamecore/systems/anqi/view/AnQiWin.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/god_spell/view/GodSpellWin.h"
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritTrainWin.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritWin.h"
#include "gamecore/systems/jianqiao/model/JianqiaoModel.h"
#include "gamecore/systems/jianqiao/view/JianqiaoWin.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/jingyanlun/view/JingyanlunWin.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "gamecore/systems/lingbao/view/LingBaoLevelUpWin.h"
#include "gamecore/systems/lingbao/view/LingBaoWin.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "gamecore/systems/shenluo/view/ShenLuoWin.h"
#include "outside/MountModel.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/sceneshots/VillageWorldShots.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevGrowth.h"
#include "tools/devserver/DevItems.h"

namespace {

using namespace engine;

// Each test plays one growth system from wire to pixels: it registers the model's protocol, brings
// the hero into the village, has the development server answer requests through fromTheWorld, then
// checks widgets and a screenshot. The condition passed to fromTheWorld names the state that must
// hold before the test goes on, so a later request can build on an earlier answer. The server side
// (world, items) belongs to the fixture, while models and windows are singletons shared by the
// whole process. That is why TearDown finishes the models whichever test ran.
class GrowthShots : public sceneshots::VillageWorldShots<devserver::DevGrowth> {
protected:
    GrowthShots() : VillageWorldShots("sceneshots", "growth line screenshots") {}

    // The first picture drawn under the node (a figure's sprite).
    static Sprite* firstSprite(Node& node) {
        // Depth first, in child order: a child is tried before its own descendants, and its whole
        // subtree before the next sibling. The node passed in is not tested itself. The result is
        // a plain pointer into the tree, so it holds only while the tree keeps that sprite.
        for (const auto& c : node.getChildren()) {
            // A sprite without a texture is passed over, but its children are still searched by
            // the next line.
            if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->getTexture()) return s;
            if (auto* s = firstSprite(*c)) return s;
        }
        return nullptr;
    }
    // Whether colours read as a shaded drawing rather than a flat shape: many
    // tones (in steps of 16 a channel), none of them most of the picture.
    static bool shaded(const std::vector<Color3B>& colours) {
        // The key packs the three reduced channels into one number without overlap, each being 0
        // to 15. Colour (200, 100, 50) gives 12, 6 and 3, so 12 * 256 + 6 * 16 + 3 = 3171; (205,
        // 110, 60) lands on the same tone.
        std::map<int, std::size_t> tones;
        for (const auto& c : colours) ++tones[(c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16];
        std::size_t many = 0, most = 0;
        for (const auto& [tone, n] : tones) {
            // A tone counts once it covers at least half a percent of the pixels, which keeps
            // stray edge colours from passing for shading. Multiplying instead of dividing avoids
            // integer rounding.
            if (n * 200 >= colours.size()) ++many;
            most = std::max(most, n);
        }
        // At least 12 such tones, and the largest at most 40 percent. For 10000 pixels a tone
        // needs 50 to count and the largest may hold 4000. An empty list has to be refused
        // explicitly, though the tone count would fail it as well.
        return !colours.empty() && many >= 12 && most * 10 <= colours.size() * 4;
    }

    void TearDown() override {
        // TearDown also runs for a skipped test; with no window open there is nothing to finish
        // here. The models go first, while the base fixture still stands.
        if (window.isOpen()) {
            jingyanlunmodel::instance().fini();
            AnQiModel::instance().fini();
            ShenLuoModel::instance().fini();
            // The divine web test writes stages straight into this model, so it is finished along
            // with the models that have windows here.
            MountModel::instance().fini();
            JianqiaoModel::instance().fini();
            GodSpellModel::instance().fini();
            HolySpiritModel::instance().fini();
            LingBaoModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }
};

TEST_F(GrowthShots, TheExperienceWheelWithAClaimDue) {
    jingyanlunmodel::instance().initJingyanlunProtocol();
    ASSERT_TRUE(heroInTheVillage());
    // The command changes the server's state before the request below, so that the answer already
    // carries a claim that is due.
    ASSERT_TRUE(world.gm("@growth wheel", 1, items));
    jingyanlunmodel::instance().enterBack = 0;
    // The test opens no window itself: the wait ends when the window exists, which the answer
    // brings about.
    fromTheWorld(35, 1, {}, [] { return JingyanlunWin::find() != nullptr; });
    auto* win = JingyanlunWin::find();
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    auto time = text(*win, "Text_time");
    auto number = text(*win, "Text_number");
    ASSERT_TRUE(time && number);
    EXPECT_EQ(time->getString(), "可领取");
    const RgbaImage shot = window.shoot("jingyanlun_claimable", 3);
    expectText(shot, *time, "可领取");
    expectDrawn(shot, *number, "the claims");
    expectDrawn(shot, *text(*win, "Text_nextTiojian"), "the next level's condition");
    // The full gauge is round: water at its middle, none in the corners of its slot outside the ring.
    const auto isWater = [](int r, int g, int b) { return b > 180 && g > 100 && r < 110; };
    // Box in screenshot coordinates, so the probes below follow the slot wherever the layout puts
    // it.
    const Rect slot = testsupport::windowBox(*win->seekWidgetByName("Image_solt"));
    const float m = 6;
    // A square of 12 by 12 around the centre, m to each side.
    EXPECT_TRUE(testsupport::colourIn(shot, Rect(slot.getMidX() - m, slot.getMidY() - m, 2 * m, 2 * m), isWater));
    // Squares of 6 by 6, set 1 in from both edges. The far ones subtract m as well, because a Rect
    // starts at its low corner: in a slot 100 wide the right one spans 93 to 99.
    for (const Vec2 corner : {Vec2(slot.getMinX() + 1, slot.getMinY() + 1), Vec2(slot.getMaxX() - 1 - m, slot.getMinY() + 1),
                              Vec2(slot.getMinX() + 1, slot.getMaxY() - 1 - m),
                              Vec2(slot.getMaxX() - 1 - m, slot.getMaxY() - 1 - m)}) {
        EXPECT_FALSE(testsupport::colourIn(shot, Rect(corner.x, corner.y, m, m), isWater))
            << corner.x << "," << corner.y;
    }
}

TEST_F(GrowthShots, TheHiddenWeaponsFillRisesInsideItsRoundSlot) {
    AnQiModel::instance().init_protocol();
    ASSERT_TRUE(heroInTheVillage());
    ASSERT_TRUE(world.gm("@growth items", 1, items));
    UIManager::instance().showWindow(AnQiWin::kWindowName);
    auto* win = AnQiWin::find();
    ASSERT_NE(win, nullptr);
    // The data is an optional that stays empty until the first answer; the training wait below
    // dereferences it, so this order matters.
    fromTheWorld(26, 142, {}, [] { return AnQiModel::instance().getAnQiData().has_value(); });
    // One train, shown at once: the first position holds 2 of its 5, so its fill stands below the middle.
    AnQiModel::instance().setTiaoGuoTag(true);
    fromTheWorld(26, 143, {}, [] { return (*AnQiModel::instance().getAnQiData())[0].exp > 0; });
    window.runFrames(3);
    const RgbaImage shot = window.shoot("anqi_first_fill", 3);
    auto face = win->seekWidgetByName("Image_slot1")->getChildByName("slot_bg");
    ASSERT_NE(face, nullptr);
    const Rect box = testsupport::windowBox(*face);
    const auto isFill = [](int r, int g, int b) { return b > 150 && g > 120 && r < 120; };
    const float m = 8;
    // Y grows upward here, so getMinY is the bottom edge. The probe is 16 wide and covers heights
    // 12 to 20 above it, well within a fill of 2 / 5 = 40 percent.
    EXPECT_TRUE(testsupport::colourIn(shot, Rect(box.getMidX() - m, box.getMinY() + 12, 2 * m, m), isFill))
        << "the fill at the bottom of the slot";
    // The matching strip near the top, from 14 to 6 below the upper edge, must stay free of the
    // fill colour. A gauge drawn full whatever the experience would pass the check above and fail
    // here.
    EXPECT_FALSE(testsupport::colourIn(shot, Rect(box.getMidX() - m, box.getMaxY() - 14, 2 * m, m), isFill))
        << "nothing above the fill's level";
    // These squares span heights 5 to 13, a level the fill has reached in the middle. Fill colour
    // here would mean that it is drawn as a rectangle and not cut to the round slot.
    for (const float x : {box.getMinX() + 5, box.getMaxX() - 5 - m}) {
        EXPECT_FALSE(testsupport::colourIn(shot, Rect(x, box.getMinY() + 5, m, m), isFill))
            << "a bottom corner, outside the rim";
    }
    expectDrawn(shot, *text(*win, "exp_1"), "the first position's experience");
}

TEST_F(GrowthShots, TheDivineWebsLineTabsReadOnTheirPlates) {
    ShenLuoModel::instance().init_protocol();
    ASSERT_TRUE(heroInTheVillage());
    // The stages of the first three entries are set directly, with no server answer involved,
    // before the window is entered.
    for (std::size_t line : {0u, 1u, 2u}) MountModel::instance().getSysModel()[line].stage = 10;
    ShenLuoModel::instance().enterShenLuoWin(1);
    auto* win = ShenLuoWin::find();
    ASSERT_NE(win, nullptr);
    // The wait looks at the window's own state, not the model's: kind() has no value until the
    // answer has reached the window.
    fromTheWorld(19, 200, testsupport::Body().u8(6), [win] { return win->kind().has_value(); });
    window.runFrames(3);
    const RgbaImage shot = window.shoot("shenluo_tabs", 3);
    for (const char* name : {"tab_1", "tab_2", "tab_3"}) {
        auto tab = win->seekWidgetByName(name);
        ASSERT_NE(tab, nullptr) << name;
        // The button is sought inside its own tab because the three tabs use the same child name;
        // a search from the window could not tell them apart.
        auto button = engine::seekWidgetByName<Button>(tab.get(), "tabButton");
        ASSERT_NE(button, nullptr);
        expectDrawn(shot, button, std::string(name) + "'s plate and label");
    }
}

TEST_F(GrowthShots, TheSwordSheathAtItsFirstLevel) {
    JianqiaoModel::instance().init_protocol();
    ASSERT_TRUE(heroInTheVillage());
    // A model id of 0 means that no state has arrived yet. This answer comes before the window is
    // opened, the attributes after it.
    fromTheWorld(67, 35, {}, [] { return JianqiaoModel::instance().state().currentModelId != 0; });
    auto win = UIManager::instance().showWindowAs<JianqiaoWin>(JianqiaoWin::kWindowName);
    ASSERT_NE(win, nullptr);
    fromTheWorld(67, 37, {}, [] { return !JianqiaoModel::instance().state().attArray.empty(); });
    window.runFrames(3);
    auto start = win->seekWidgetByName<Button>("startUpStepBtn");
    auto stage = text(*win, "stageNum");
    ASSERT_TRUE(start && stage);
    EXPECT_EQ(start->getTitleText(), "修炼");
    // Only the stage's unit is looked for, so the check does not depend on how the number before
    // it is written.
    EXPECT_NE(stage->getString().find("阶"), std::string::npos);
    const RgbaImage shot = window.shoot("jianqiao_first", 3);
    expectDrawn(shot, *stage, "the stage");
    expectText(shot, start, "修炼");
    expectDrawn(shot, *text(*win, "avatarName"), "the look's name");
    expectDrawn(shot, *text(*win, "attName1"), "the first attribute");
}

TEST_F(GrowthShots, TheStartlingGodArrayAtItsFirstStar) {
    GodSpellModel::instance().init_protocol_cc();
    ASSERT_TRUE(heroInTheVillage());
    auto win = UIManager::instance().showWindowAs<GodSpellWin>(GodSpellWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // The items are in the server's bag before the request that should bring the first star.
    items.give(1, 50040, 5);
    fromTheWorld(26, 152, {}, [] { return GodSpellModel::instance().getStarNum() == 1; });
    window.runFrames(3);
    auto stage = text(*win, "stageNum");
    ASSERT_TRUE(stage);
    EXPECT_NE(stage->getString().find("阶"), std::string::npos);
    const RgbaImage shot = window.shoot("god_spell_first", 3);
    expectDrawn(shot, *stage, "the stage");
    expectDrawn(shot, *text(*win, "text_cur_ack"), "the attack power");
    expectDrawn(shot, *text(*win, "item_need_count"), "the training need");
    // The array's seal fills the model's place, its spirit standing large in its heart.
    auto seal = win->seekWidgetByName<Widget>("Image_emblem");
    ASSERT_NE(seal, nullptr) << "the window shows the array's seal";
    testsupport::expectPictureShows(window, *seal, "ui/god_spell/emblem.png", "the array's seal", 0.6);
    // The search starts at the model's panel, so pictures elsewhere in the window cannot be taken
    // for the spirit.
    auto* spirit = firstSprite(*win->seekWidgetByName<Widget>("panel_model"));
    ASSERT_NE(spirit, nullptr);
    const Rect figure = testsupport::windowBox(*spirit);
    const Rect sealBox = testsupport::windowBox(*seal);
    // Compared with the seal and not with a fixed size: for a seal 300 tall the figure must reach
    // 120.
    EXPECT_GE(figure.size.height, sealBox.size.height * 0.4f) << "the spirit stands large";
    // Size alone would also accept a figure standing beside the seal, so its centre must lie
    // within the seal's box.
    EXPECT_TRUE(sealBox.containsPoint({figure.getMidX(), figure.getMidY()})) << "over the seal";
}

TEST_F(GrowthShots, TheHolySpiritAndItsTraining) {
    HolySpiritModel::instance().init_protocol_cc();
    ASSERT_TRUE(heroInTheVillage());
    auto win = UIManager::instance().showWindowAs<HolySpiritWin>(HolySpiritWin::kWindowName);
    ASSERT_NE(win, nullptr);
    items.give(1, 50047, 3);
    fromTheWorld(26, 149, {}, [] { return HolySpiritModel::instance().record(1) != nullptr; });
    // The first answer must have created record 1 before it is trained. The record is looked up
    // afresh at each poll and checked for null, and starData.at(1) would throw if that star were
    // absent.
    fromTheWorld(26, 150, testsupport::Body().u8(1), [] {
        const auto* r = HolySpiritModel::instance().record(1);
        return r && r->starData.at(1).grade == 1;
    });
    window.runFrames(3);
    auto name = text(*win, "text_model_name");
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->getString().empty());
    const RgbaImage shot = window.shoot("holy_spirit_main", 3);
    expectDrawn(shot, *name, "the spirit's name");
    expectDrawn(shot, *text(*win, "atlas_fight_value"), "the fight value");
    expectDrawn(shot, *text(*win, "text_attr_value_1"), "the first attribute");
    // The spirit is a drawing with form and shading, not a flat silhouette.
    auto* spirit = firstSprite(*win->seekWidgetByName<Widget>("panel_model"));
    ASSERT_NE(spirit, nullptr);
    // Matching part of the path leaves the resource root open. It also makes sure that the shading
    // below is judged on the spirit's own picture and not on another sprite.
    EXPECT_NE(spirit->getTexture()->getPath().find("frame_res/uishow/shengshou/1.png"), std::string::npos);
    EXPECT_TRUE(shaded(testsupport::pictureColours(window, *spirit))) << "the spirit's figure is shaded";
    // The argument 1 is the spirit trained above, so the grade read below comes from that
    // training.
    auto train = UIManager::instance().showWindowAs<HolySpiritTrainWin>(HolySpiritTrainWin::kWindowName, 1);
    ASSERT_NE(train, nullptr);
    window.runFrames(3);
    auto grade = text(*train, "text_cur_grade_name");
    ASSERT_TRUE(grade);
    // The first grade, in agreement with the grade == 1 awaited above.
    EXPECT_NE(grade->getString().find("一段"), std::string::npos);
    const RgbaImage trainShot = window.shoot("holy_spirit_train", 3);
    expectDrawn(trainShot, *grade, "the grade name");
    // Looked up under the training window, not the main one: both have a text_attr_value_1, so the
    // root decides which is checked.
    expectDrawn(trainShot, *text(*train, "text_next_grade_name"), "the next grade name");
    expectDrawn(trainShot, *text(*train, "text_attr_value_1"), "the first attribute");
}

TEST_F(GrowthShots, TheSpiritTreasuresAndTheFirstOnesLevelUp) {
    LingBaoModel::instance().init_protocol();
    ASSERT_TRUE(heroInTheVillage());
    auto win = UIManager::instance().showWindowAs<LingBaoWin>(LingBaoWin::kWindowName);
    ASSERT_NE(win, nullptr);
    items.give(1, 50045, 5);
    fromTheWorld(26, 144, {}, [] { return LingBaoModel::instance().getLingBaoData().has_value(); });
    // The request names the treasure by its id, 101, and the wait ends once that entry has gained
    // experience. The list has to be there first.
    fromTheWorld(26, 145, testsupport::Body().i16(101), [] {
        const auto e = LingBaoModel::instance().getLingBaoDataById(101);
        return e && e->exp > 0;
    });
    window.runFrames(3);
    auto stage = text(*win, "Text_stage1");
    ASSERT_TRUE(stage);
    // The training added experience but no stage, so the label still reads zero.
    EXPECT_EQ(stage->getString(), "0阶");
    const RgbaImage shot = window.shoot("lingbao_main", 3);
    expectText(shot, *stage, "0阶");
    expectDrawn(shot, *text(*win, "Text_name1"), "the first treasure's name");
    expectDrawn(shot, *text(*win, "Text_skill"), "the class skill's condition");
    // The window is opened through the model, which takes 1 here and not the id 101. The call's
    // result is not used, so the window is fetched with find() and checked before use.
    LingBaoModel::instance().openLevelUpWin(1);
    auto* up = LingBaoLevelUpWin::find();
    ASSERT_NE(up, nullptr);
    window.runFrames(3);
    const RgbaImage upShot = window.shoot("lingbao_level_up", 3);
    expectDrawn(upShot, *text(*up, "Text_progress"), "the progress");
    expectDrawn(upShot, *text(*up, "Text_need_count"), "the cost");
    expectDrawn(upShot, *text(*up, "Text_stage"), "the stage");
}

}  // namespace
