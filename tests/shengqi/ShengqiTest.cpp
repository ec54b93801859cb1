// The holy artifact table rules (levels, shown stars, the special-attribute walks, the checked lookups), the
// model fed by the server's system-145 messages, its reset on leaving the scene, and the window.
// The shipped table: artifacts 1 (轩辕圣器, soul binding at 4 totems, raises at levels 2, 4 and 6), 2 (at 2
// totems), 3 (open level 30) and 4 (open level 10); 5 stars a level, stars 0 to 30.
#include <gtest/gtest.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "gamecore/systems/shengqi/config/ShengqiConfig.h"
#include "gamecore/systems/shengqi/model/ShengqiModel.h"
#include "gamecore/systems/shengqi/view/ShengqiWin.h"
#include "tests/control/ControlTest.h"

namespace shengqitest {
namespace {

using testsupport::Body;
using testsupport::SentFrame;
using Info = ShengqiModel::Info;

// Fixture over the control-test base. Each test starts with the shipped layouts, a freshly read
// table and an empty model. The tests then deliver system-145 messages and compare the frames that
// come back out.
class ShengqiTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/shengqi", "res/ui/role"}) useShippedLayouts(folder);
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        // The table and the model are shared between tests. The reload drops rows another test put
        // in through useTestTables, and fini drops its records.
        ShengqiConfig::reload();
        ShengqiModel::instance().fini();
    }
    void TearDown() override {
        // The UI manager was handed the scene as a raw pointer, so it is reset before the base
        // fixture that supplies the scene is torn down.
        UIManager::instance().reset();
        ShengqiModel::instance().fini();
        ShengqiConfig::reload();
        ControlTest::TearDown();
    }
    static ShengqiModel& model() { return ShengqiModel::instance(); }
    // Message 1 carries the whole record: id, activated byte, totems, stars. The activated value
    // is an int here so a test can send something other than 0 or 1.
    void sendInfo(int id, int activated, int totems, int stars) {
        deliver(145, 1, Body().i16(static_cast<std::int16_t>(id)).u8(static_cast<std::uint8_t>(activated))
                            .i16(static_cast<std::int16_t>(totems)).i16(static_cast<std::int16_t>(stars)).bytes());
    }
    std::vector<SentFrame> sent145() { return capture->sentOf(145); }
    static SentFrame request(int sub, int id) { return {145, sub, Body().i16(static_cast<std::int16_t>(id)).bytes()}; }
    // Sets the level through the server's property message. The row byte sent is one less than the
    // row that rowOf gives.
    void heroAt(int level) {
        auto h = heroFigure();
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, Body().u8(1).u8(row).i32(level).bytes());
    }
    // Forgets the earlier frames first, so a later sent145() lists what opening the window sent
    // and nothing before it.
    std::shared_ptr<ShengqiWin> open() {
        forget();
        return UIManager::instance().showWindowAs<ShengqiWin>(ShengqiWin::kWindowName);
    }
    template <typename T = engine::Text>
    static std::shared_ptr<T> widget(ShengqiWin& w, std::string_view name) {
        return w.seekWidgetByName<T>(name);
    }
};

TEST_F(ShengqiTest, StarCountsGroupIntoLevelsOfTheFirstRowsSize) {
    struct Case {
        int stars, level, shown;
    };
    // At five stars a level, 13 stars make level 2 with 3 left to show. Exactly 5 make level 1 and
    // show none, so the shown number runs from 0 to 4.
    for (const Case c : {Case{0, 0, 0}, Case{4, 0, 4}, Case{5, 1, 0}, Case{13, 2, 3}}) {
        SCOPED_TRACE(c.stars);
        EXPECT_EQ(ShengqiConfig::getStarNumToLv(c.stars), c.level);
        EXPECT_EQ(ShengqiConfig::getShowStarNum(c.stars), c.shown);
    }
}

TEST_F(ShengqiTest, TheSpecialAttributeWalksSkipEmptyLevelRows) {
    // Level rows 0 to 20, raises only at 5, 10 and 15; one star a level.
    std::string levels;
    for (int lv = 0; lv <= 20; ++lv) {
        const std::string prop = lv == 5 ? "[1, 500]" : lv == 10 ? "[2, 1000]" : lv == 15 ? "[1, 1500]" : "[]";
        // The comma goes in front of each row but the first, because JSON allows none after the
        // last.
        levels += (lv ? "," : "") + std::string(R"({"level": )") + std::to_string(lv) + R"(, "addAttrsProp": )" + prop + "}";
    }
    useTestTables(ShengqiConfig::kFile, R"([{"id": 1, "name": "甲", "needStarOneLevel": 1, "fuhunConf": [)" + levels +
                                            R"(]}, {"id": 2, "name": "乙"}])");
    ShengqiConfig::reload();
    struct Case {
        int level;
        std::optional<ShengqiConfig::Special> now;
        int nowLevel;
        std::optional<ShengqiConfig::Special> next;
        int nextLevel;
    };
    // From level 12 the downward walk passes the empty rows 12 and 11 and stops at 10, while the
    // upward one passes 13 and 14 and stops at 15. A walk that finds nothing leaves its special
    // empty and its level at -1, as below level 5 and above 15.
    for (const Case c : {Case{12, {{2, 1000}}, 10, {{1, 1500}}, 15}, Case{3, {}, -1, {{1, 500}}, 5},
                         Case{20, {{1, 1500}}, 15, {}, -1}}) {
        SCOPED_TRACE(c.level);
        const auto s = ShengqiConfig::getfuhunSpecialAtt(1, c.level);
        EXPECT_EQ(s.now, c.now);
        EXPECT_EQ(s.nowLevel, c.nowLevel);
        EXPECT_EQ(s.next, c.next);
        EXPECT_EQ(s.nextLevel, c.nextLevel);
    }
    // Artifact 7 is not in the test table. An unknown id answers like an artifact without raises,
    // so callers need no check beforehand.
    const auto none = ShengqiConfig::getfuhunSpecialAtt(7, 3);
    EXPECT_FALSE(none.now || none.next);
    EXPECT_EQ(none.nowLevel, -1);
    EXPECT_EQ(ShengqiConfig::getOpenFuhunNeedTutengNum(7), ShengqiConfig::kNoFuhun);
    EXPECT_EQ(ShengqiConfig::getOpenFuhunNeedTutengNum(2), ShengqiConfig::kNoFuhun) << "a row without the field";
}

TEST_F(ShengqiTest, LookupsOfTheShippedTable) {
    EXPECT_TRUE(ShengqiConfig::getShowShengqiCfgByLv(0).empty());
    // Artifacts 1, 2 and 4 are open at level 10, while 3 between them waits for level 30. A scan
    // that stopped at the first closed row would return two.
    const auto at10 = ShengqiConfig::getShowShengqiCfgByLv(10);
    ASSERT_EQ(at10.size(), 3u);
    EXPECT_EQ(at10[2]->id, 4) << "listed by open level, past a later-opening row";
    // Four totems and 30 stars are the last steps of artifact 1. Past them the lookups answer
    // nullopt and not a zero cost, so a caller has to test the result before reading it.
    EXPECT_EQ(ShengqiConfig::getShengqiTutengUpNeedInfo(1, 4), std::nullopt) << "every totem active";
    EXPECT_EQ(ShengqiConfig::getfuhunStarUpNeed(1, 30), std::nullopt) << "soul binding full";
    EXPECT_EQ(ShengqiConfig::getShengqiTutengUpNeedInfo(1, 0), (ShengqiConfig::Cost{50231, 1}));
    EXPECT_EQ(ShengqiConfig::displayOf(4)->modelId, 1009);
    EXPECT_EQ(ShengqiConfig::displayOf(10), std::nullopt);
}

TEST_F(ShengqiTest, RepliesKeepOneRecordPerArtifactAndIgnoreThoseWithoutOne) {
    sendInfo(1, 2, 1, 3);
    ASSERT_NE(model().getShengqiInfoById(1), nullptr);
    EXPECT_EQ(*model().getShengqiInfoById(1), (Info{1, false, 1, 3})) << "byte 2 is not activated";
    // These three replies each change one field of the held record: message 2 activates it, 4 sets
    // the totems to 3 and 3 sets the stars to 9.
    deliver(145, 2, Body().i16(1).bytes());
    deliver(145, 4, Body().i16(1).i16(3).bytes());
    deliver(145, 3, Body().i16(1).i16(9).bytes());
    EXPECT_EQ(*model().getShengqiInfoById(1), (Info{1, true, 3, 9}));
    deliver(145, 3, Body().i16(2).i16(9).bytes());
    EXPECT_EQ(model().getShengqiInfoById(2), nullptr) << "no record is made from a star reply";
    sendInfo(1, 0, 0, 0);
    EXPECT_EQ(*model().getShengqiInfoById(1), (Info{1, false, 0, 0})) << "replaced whole";
}

TEST_F(ShengqiTest, LeavingTheSceneEmptiesTheRecords) {
    sendInfo(1, 1, 1, 3);
    // Goes through the shared reset and not the model's own fini, so the test also covers the
    // model being part of that reset.
    ModelFini::allModelFini();
    EXPECT_EQ(model().getShengqiInfoById(1), nullptr);
}

TEST_F(ShengqiTest, TheWindowAsksOnlyForArtifactsWithoutARecordAndShowsTheSelectedOne) {
    // The level has to be set before the window opens, since the tabs follow it: 20 opens
    // artifacts 1, 2 and 4.
    heroAt(20);
    sendInfo(2, 1, 0, 0);
    auto w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tabCount(), 3u);
    // Artifact 4 has no record either, yet the one request is for artifact 1, whose tab is
    // selected.
    EXPECT_EQ(sent145(), (std::vector<SentFrame>{request(1, 1)}));
    EXPECT_EQ(widget(*w, "attName1")->getString(), "") << "nothing shown before the reply";
    sendInfo(1, 0, 0, 0);
    EXPECT_EQ(widget(*w, "jihuoText")->getString(), ShengqiWin::kActivate);
    EXPECT_EQ(widget(*w, "attValue1")->getString(), "0");
    EXPECT_EQ(widget(*w, "nextValue1")->getString(), "10000") << "the base attributes as the gain";
    EXPECT_EQ(w->modelShown(), 1);
    forget();
    w->clickJihuo();
    EXPECT_EQ(sent145(), (std::vector<SentFrame>{request(2, 1)}));

    sendInfo(2, 1, 2, 10);  // another artifact: the window stays on artifact 1
    EXPECT_EQ(w->modelShown(), 1);
    forget();
    // Tabs count from 0, so this is the second tab, artifact 2. Its record came in while artifact
    // 1 was shown.
    w->selectTab(1);
    EXPECT_TRUE(sent145().empty()) << "the record is held";
    EXPECT_EQ(widget(*w, "jihuoText")->getString(), ShengqiWin::kTotem);
    EXPECT_TRUE(w->seekWidgetByName("changeBtn")->isVisible()) << "two totems open soul binding of artifact 2";
    w->clickChange();
    // The button names the side it leads to: with soul binding shown it offers the way back to the
    // artifact.
    EXPECT_EQ(widget(*w, "changeText")->getString(), "圣器");
    // Ten stars are level 2, so the next raise, at level 3, is still announced as a condition.
    EXPECT_EQ(widget(*w, "conditionText")->getString(), "附魂等级达到3级时激活");
    EXPECT_TRUE(w->seekWidgetByName("image_age_2")->isVisible());
    EXPECT_FALSE(w->seekWidgetByName("image_age_3")->isVisible()) << "level 2 has one digit";
    forget();
    w->clickFuhun();
    EXPECT_EQ(sent145(), (std::vector<SentFrame>{request(3, 2)}));

    // One totem is below the two artifact 2 needs. The reply alone takes the open window back to
    // the artifact side, without a click.
    sendInfo(2, 1, 1, 10);
    EXPECT_FALSE(w->seekWidgetByName("changeBtn")->isVisible());
    EXPECT_TRUE(w->seekWidgetByName("shengqiPanel")->isVisible());
    EXPECT_EQ(widget(*w, "changeText")->getString(), "附魂");
}

TEST_F(ShengqiTest, ARaiseOf550ShowsFivePerCent) {
    heroAt(20);
    sendInfo(1, 1, 4, 10);  // level 2
    auto w = open();
    // The raise of 550 is in hundredths of a per cent. 5.5 is cut to 5, not rounded to 6.
    EXPECT_EQ(widget(*w, "specialAttText")->getString(), "轩辕圣器全属性+5%");
    EXPECT_EQ(widget(*w, "specialAttNextText")->getString(), "(+10%)");
}

TEST_F(ShengqiTest, NoArtifactOpenAtTheHerosLevelGivesNoTabAndNoRequest) {
    heroAt(0);
    auto w = open();
    EXPECT_EQ(w->tabCount(), 0u);
    // The window still opens without tabs, so code using selected() has to expect an empty answer.
    EXPECT_EQ(w->selected(), std::nullopt);
    EXPECT_TRUE(sent145().empty());
}

}  // namespace
}  // namespace shengqitest
