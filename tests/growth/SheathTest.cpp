// The sword sheath: the accessor's rules and fallbacks, the system-67 replies,
// the window's pages with their lazy looks, the advance checks and the
// automatic advance that a new stage stops.
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/jianqiao/config/JianqiaoConfig.h"
#include "gamecore/systems/jianqiao/model/JianqiaoModel.h"
#include "gamecore/systems/jianqiao/view/JianqiaoWin.h"
#include "tests/growth/GrowthTest.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/BagItems.h"
#include "tests/support/ScreenBox.h"

namespace growthtest {
namespace {

using Config = JianqiaoConfig;

// These rules are read through static functions, so no window, peer or model reset is needed.
// Known rows are checked first, then levels that have no row: there look 1000 and stage 1 are the
// answers, and the rest comes back zero, false or empty.
TEST(SheathRules, TheAccessorAnswersTheTableAndFallsBack) {
    ASSERT_GE(Config::getStateUpMaxLv(), 4);
    EXPECT_EQ(Config::changeToshowLv(1), 1);
    EXPECT_FALSE(Config::getJinjieStateByLv(1));
    // Two levels share a stage. Level 2 is the breakthrough level of stage 1, and level 3 is the
    // first of stage 2.
    EXPECT_TRUE(Config::getJinjieStateByLv(2));
    EXPECT_EQ(Config::getShowNameByLv(1), "青壶");
    EXPECT_EQ(Config::getModelIdByLv(1), 1000);
    // The pair holds the item ids first and the count second: one 50030 at level 1, one 50031 at
    // level 2.
    EXPECT_EQ(Config::getStateUpNeed(1), (std::pair<std::vector<int>, int>{{50030}, 1}));
    EXPECT_EQ(Config::getStateUpNeed(2), (std::pair<std::vector<int>, int>{{50031}, 1}));
    // Levels without a row.
    for (int lv : {0, -3, Config::getStateUpMaxLv() + 1}) {
        // The same checks run for 0, -3 and the level after the last, so a failure has to name the
        // level it came from.
        SCOPED_TRACE(lv);
        EXPECT_EQ(Config::getModelIdByLv(lv), 1000);
        EXPECT_EQ(Config::changeToshowLv(lv), 1);
        EXPECT_FALSE(Config::getJinjieStateByLv(lv));
        EXPECT_EQ(Config::getNeedMoney(lv), (std::pair<int, int>{0, 0}));
        // A missing attribute row is told by nullopt, while the blessing's extra attributes come
        // back as an empty list. Callers have to test the two differently.
        EXPECT_EQ(Config::getLvAttrs(lv), std::nullopt);
        EXPECT_TRUE(Config::getBlessAddAtt(lv).empty());
    }
    // The need past the table is 0, so a caller that divides progress by it must handle that value
    // first.
    EXPECT_EQ(Config::getStateNeedBless(Config::getStateUpMaxLv() + 5), 0);
    EXPECT_EQ(Config::getShowNameByLv(99), "");
    EXPECT_GT(Config::lookCount(), 0u);
}

TEST(SheathRules, PagesAreTheReachedStagesAndTheNextOne) {
    // Ten levels over five stages, each stage's look 1000 to 1004.
    const int max = Config::getStateUpMaxLv();
    // The lists below are written out for ten levels. If the table grows or shrinks, the test
    // stops here instead of failing at each list.
    ASSERT_EQ(max, 10);
    // Level 1 is in stage 1, so it shows look 1000 and the preview 1001. Level 3 is in stage 2, so
    // it shows two reached looks and the preview 1002.
    EXPECT_EQ(Config::getShowModelsByLv(1), (std::vector<int>{1000, 1001}));
    EXPECT_EQ(Config::getShowModelsByLv(3), (std::vector<int>{1000, 1001, 1002}));
    EXPECT_EQ(Config::changeToshowLv(max), 5);
    EXPECT_EQ(Config::getShowModelsByLv(max), (std::vector<int>{1000, 1001, 1002, 1003, 1004}))
        << "no preview at the last stage";
}

// Each pair is an attribute type and its gain. The types come in the order 5, 3, 7, 9, the same
// order the model keeps for its attribute lines, and a list sorted by type would fail.
TEST(SheathRules, TheNextGainFollowsTheLineOrder) {
    // Level 3's lines less level 2's: 600 - 300, 4000 - 2000, 200 - 100 and 40 - 20.
    EXPECT_EQ(Config::getNextStateAddAtt(2), (AttributeList{{5, 300}, {3, 2000}, {7, 100}, {9, 20}}));
    // The last level has no following row to subtract from, so the gain is empty.
    EXPECT_TRUE(Config::getNextStateAddAtt(Config::getStateUpMaxLv()).empty());
    EXPECT_EQ(Config::getLingDanUseOpenLv(), 3);
}

// Drives the sheath through server replies given as bytes, so that parsing, model and window are
// tested together. The model is a singleton and would carry its level and look into the next test,
// which is why it is reset on both sides.
class SheathTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        JianqiaoModel::instance().fini();
    }
    // The model is reset before the base class tears down, the reverse of the order in SetUp.
    void TearDown() override {
        JianqiaoModel::instance().fini();
        GrowthTest::TearDown();
    }
    static const JianqiaoModel::State& st() { return JianqiaoModel::instance().state(); }
    // Sets the level and the worn look through reply 67/1. Most tests start here, because the
    // pages, the needs and the stage all follow from the level.
    void info(int level, int look) { deliver(67, 1, Body().i32(level).i32(look).u8(0).bytes()); }
    // Answers an advance request. Code 1 is a pass, 0 is a failure that still brings the new
    // blessing, and 2 means the conditions are not met. The fields after the blessing stay the
    // same in every test.
    void result(int r, int bless = 0) {
        deliver(67, 36, Body().i8(static_cast<std::int8_t>(r)).i32(bless).i32(60).i32(10).i32(0).u8(1).bytes());
    }
    // Holding the returned raw pointer does not keep the window alive.
    JianqiaoWin* open() {
        UIManager::instance().showWindow(JianqiaoWin::kWindowName);
        return JianqiaoWin::find();
    }
};

// The 36 reply built here carries no level, so the expected 2 comes from the model adding one to
// the 1 that info() set.
TEST_F(SheathTest, APassRaisesTheLevelAndWearsItsLookAndAsksTheAttributes) {
    info(1, 0);
    // Drops the frames captured so far, so the exact comparison below sees only what the pass
    // makes the client send.
    forget();
    result(1, 5);
    EXPECT_EQ(st().currentLv, 2);
    EXPECT_EQ(st().currentModelId, 1000) << "level 2's look, after the 0 of the info";
    EXPECT_EQ(st().currentProgress, 5);
    EXPECT_EQ(sentOf(67), (std::vector<SentFrame>{{67, 37, {}}}));
    result(0, 9);
    EXPECT_EQ(st().currentLv, 2) << "a failure keeps the level";
    EXPECT_EQ(st().currentProgress, 9) << "but takes the blessing";
    result(2);
    EXPECT_EQ(st().currentLv, 2);
}

TEST_F(SheathTest, AttributesAreOrderedAttackLifeDefenceCriticalWithZeros) {
    // The reply has a fight value of 1234 and no pairs at all. The four entries checked below are
    // filled in by the model.
    deliver(67, 37, Body().i32(1234).u8(0).bytes());
    // An assertion, because the loop indexes the list.
    ASSERT_EQ(st().attArray.size(), 4u);
    const std::vector<int> order = {5, 3, 7, 9};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(st().attArray[i].type, order[i]);
        EXPECT_EQ(st().attArray[i].value, 0);
    }
    EXPECT_EQ(st().allFightValue, 1234);
    // After the fight value 9 come four pairs: 9 gives 4, 11 gives 8, 3 gives 100, then 3 gives
    // 250. That makes three distinct types; 5 and 7 are missing and are filled with zero, so the
    // list has five entries.
    deliver(67, 37, Body().i32(9).u8(4).u8(9).i32(4).u8(11).i32(8).u8(3).i32(100).u8(3).i32(250).bytes());
    ASSERT_EQ(st().attArray.size(), 5u);
    EXPECT_EQ(st().attArray[0], (Attribute{5, 0}));
    EXPECT_EQ(st().attArray[1], (Attribute{3, 250})) << "the later pair of a type counts";
    EXPECT_EQ(st().attArray[3], (Attribute{9, 4}));
    EXPECT_EQ(st().attArray[4], (Attribute{11, 8})) << "types outside the order come after";
}

TEST_F(SheathTest, AForgedAttributeCountGetsTheBannerAndKeepsTheList) {
    deliver(67, 37, Body().i32(1).u8(0).bytes());
    // The count promises 200 pairs and the body ends there. The list may only be replaced once the
    // whole reply has been read, so the four entries of the first reply must still stand.
    deliver(67, 37, Body().i32(5).u8(200).bytes());
    EXPECT_GE(errorBanners(67), 1u);
    EXPECT_EQ(st().attArray.size(), 4u);
}

TEST_F(SheathTest, TheWindowAsksAndShowsItsPagesWithLazyLooks) {
    // Level 3 is in stage 2 and gives three pages. The worn look 1001 is the second of them, index
    // 1.
    info(3, 1001);
    forget();
    auto* win = open();
    ASSERT_NE(win, nullptr);
    // The comparison covers the order too: attributes (37) are asked before the advance state
    // (35).
    EXPECT_EQ(sentOf(67), (std::vector<SentFrame>{{67, 37, {}}, {67, 35, {}}}));
    EXPECT_EQ(win->pages(), (std::vector<int>{1000, 1001, 1002}));
    EXPECT_EQ(win->shownPage(), 1) << "the worn look's page";
    // Page 1 is in front with 0 and 2 beside it, so all three have their look by now.
    for (int p : {0, 1, 2}) EXPECT_TRUE(win->pageHasLook(p)) << p;
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("changeBtn")->getTitleText(), "已幻化");
    // turnPage() takes a step, not an index: 1 + 1 reaches page 2, and the -2 further down goes
    // back to page 0.
    win->turnPage(1);
    EXPECT_FALSE(win->seekWidgetByName("changeBtn")->isVisible()) << "the preview page";
    EXPECT_TRUE(win->seekWidgetByName("notActive")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("rightArrow")->isVisible());
    win->turnPage(-2);
    EXPECT_FALSE(win->seekWidgetByName("leftArrow")->isVisible());
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("changeBtn")->getTitleText(), "幻化");
    forget();
    win->onChangeLook();
    // The request carries the look of the page in front, 1000, and not the worn 1001.
    EXPECT_EQ(sentOf(67), (std::vector<SentFrame>{{67, 4, Body().i32(1000).bytes()}}));
}

TEST_F(SheathTest, AnEmptyAttributesReplyShowsFourZeroLines) {
    auto* win = open();
    deliver(67, 37, Body().i32(0).u8(0).bytes());
    // The widget names count from 1, while the model's list counts from 0.
    for (int i = 1; i <= 4; ++i) {
        auto v = win->seekWidgetByName<engine::Text>("attValue" + std::to_string(i));
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(v->getString(), "+0");
    }
}

TEST_F(SheathTest, AdvanceChecksMaterialUnlessAutoBuyIsTicked) {
    info(1, 1000);
    auto* win = open();
    forget();
    // Level 1 needs one 50030 and none is held. The client refuses by itself, so no request goes
    // out.
    win->onUpStep();
    EXPECT_TRUE(sentOf(67).empty());
    EXPECT_EQ(shown("材料不足"), 1u);
    testsupport::holdItems(50030, 1);
    // The reply comes after the change in the bag and before forget(), so nothing it may cause is
    // counted as part of the press.
    deliver(67, 35, Body().i32(0).i32(0).i32(0).i32(0).u8(0).bytes());
    forget();
    win->onUpStep();
    // The byte in the request tells the server whether to buy what is missing: 0 with the box
    // clear, 1 with it ticked.
    EXPECT_EQ(sentOf(67), (std::vector<SentFrame>{{67, 36, Body().i8(0).bytes()}})) << "owned equal to the need";
    testsupport::holdItems(50030, 0);
    deliver(67, 35, Body().i32(0).i32(0).i32(0).i32(0).u8(0).bytes());
    win->seekWidgetByName<engine::CheckBox>("checkBox_autoBuy")->setSelected(true);
    forget();
    win->onUpStep();
    EXPECT_EQ(sentOf(67), (std::vector<SentFrame>{{67, 36, Body().i8(1).bytes()}}));
}

TEST_F(SheathTest, AStageRiseStopsTheAutoAdvanceAndTurnsToTheNewPage) {
    info(1, 1000);
    auto* win = open();
    // With auto buy ticked, missing material cannot end the run, so the stops below are caused by
    // the replies.
    win->seekWidgetByName<engine::CheckBox>("checkBox_autoBuy")->setSelected(true);
    forget();
    win->onAutoUpStep();
    EXPECT_TRUE(win->autoRunning());
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("autoUpStepBtn")->getTitleText(), "取消自动");
    // The press sends the first request and one tick falls within 0.45 s. No reply is needed for
    // the second request.
    run(0.45f);
    EXPECT_EQ(sentOf(67).size(), 2u) << "one at once, one a tick later";
    result(1);  // into the stage's breakthrough level: the same stage
    EXPECT_TRUE(win->autoRunning());
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("startUpStepBtn")->getTitleText(), "突破");
    result(1);  // a new stage
    // Two passes lead from level 1 over 2 to 3. Only the step from 2 to 3 changes the stage, and
    // level 3 has three pages with its own look at index 1.
    EXPECT_FALSE(win->autoRunning());
    EXPECT_EQ(win->shownPage(), 1);
    EXPECT_EQ(win->pages().size(), 3u);
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("autoUpStepBtn")->getTitleText(), "自动修炼");
    // A second run is started because the new stage has already ended the first.
    win->onAutoUpStep();
    result(2);
    EXPECT_FALSE(win->autoRunning()) << "unmet conditions stop it";
}

TEST_F(SheathTest, TheHighestLevelDimsBothButtonsAndRefuses) {
    info(Config::getStateUpMaxLv(), 1000);
    auto* win = open();
    auto start = win->seekWidgetByName<engine::Button>("startUpStepBtn");
    // At the top the title is the plain 修炼, not the 突破 that level 2 shows.
    EXPECT_EQ(start->getTitleText(), "修炼");
    EXPECT_FALSE(start->isTouchEnabled());
    forget();
    // Called directly, since the button no longer takes touches. The handler has to refuse on its
    // own as well.
    win->onUpStep();
    EXPECT_TRUE(sentOf(67).empty());
    EXPECT_EQ(shown("已达到最高阶"), 1u);
}

TEST_F(SheathTest, APillBeforeItsLevelShowsItsOpeningStage) {
    testsupport::StandInNotes notes;
    info(1, 1000);
    auto* win = open();
    win->onLingdan();
    // The notice names the stage, not the level: pills open at level 3, which is stage 2, so the
    // text reads 剑鞘2阶开启.
    EXPECT_EQ(shown("剑鞘" + std::to_string(Config::changeToshowLv(Config::getLingDanUseOpenLv())) + "阶开启"), 1u);
    info(Config::getLingDanUseOpenLv(), 1001);
    deliver(67, 40, Body().i32(2).bytes());
    win->onLingdan();
    // Once the opening level is reached, the same press asks for the pill's tip instead of showing
    // a notice.
    EXPECT_EQ(notes.calls("LingdanWin::createTipWin"), 1u);
}

TEST_F(SheathTest, TheBlessingBarLeavesThePillsInView) {
    info(1, 1000);
    auto* win = open();
    ASSERT_NE(win, nullptr);
    auto bar = win->seekWidgetByName("bar_bg");
    ASSERT_TRUE(bar);
    for (const char* pill : {"lingDan", "xiandan"}) {
        auto slot = win->seekWidgetByName(pill);
        ASSERT_TRUE(slot) << pill;
        // Boxes on screen are compared, because positions inside different parents could not be
        // set against each other.
        EXPECT_FALSE(testsupport::covers(testsupport::screenBox(*bar), testsupport::screenBox(*slot))) << pill;
    }
}

TEST_F(SheathTest, FiniPutsTheDefaultsBack) {
    // Level, look and used count are all moved off their defaults first; otherwise the checks
    // would pass without a reset.
    info(4, 1002);
    deliver(67, 41, Body().i32(3).bytes());
    JianqiaoModel::instance().fini();
    EXPECT_EQ(st().currentLv, 1);
    EXPECT_EQ(st().currentModelId, 0);
    EXPECT_EQ(st().xiandanUsedCount, 0);
}

}  // namespace
}  // namespace growthtest
