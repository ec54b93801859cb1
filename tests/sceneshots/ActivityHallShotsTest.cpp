// The activity hall's two tabs and the detail window of a timed activity
// drawn by the desktop backend over the village with a hero of level 90,
// each text compared with a fresh drawing of its expected string
// (expectDrawn). The screenshots go into sceneshots/ of the build folder.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/activity/view/ActivityHallWin.h"
#include "gamecore/systems/activity/view/DuliActivityWin.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Fills the activity singletons by hand, opens a window and checks it twice: by the strings its
// widgets hold, then by the pixels of a single screenshot per test. The fixture brings up the
// village HUD before a test and clears the shared models after it, so one test's data does not
// reach the next. The daily tab gets its data before its window opens; the target tab gets it
// afterwards and is then filled and switched to by explicit calls. The detail window is opened
// through its own model instead of the UI manager.
class ActivityHallShots : public testsupport::ShotWorldTest {
protected:
    ActivityHallShots() : ShotWorldTest("sceneshots", "activity hall screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip inside the base SetUp only ends that call, so it is tested again here; otherwise
        // the lines below would go on to use the capture without a display.
        if (IsSkipped()) return;
        // The model is a singleton that outlives a test, so leftovers are dropped first. Init
        // comes last, once the opening day and the hero are in place.
        activitymodel::instance().fini();
        FuliModel::instance().setServerOpenDay(10);
        hud_ = sceneshots::hudWithHeroInTheVillage(*capture, window, 1, "青云子", 90);
        activitymodel::instance().Init();
    }
    void TearDown() override {
        // gtest calls TearDown after a skipped SetUp too, hence the check. The windows are hidden
        // before the models behind them are cleared.
        if (window.isOpen()) {
            for (const char* w : {ActivityHallWin::kWindowName, DuliActivityWin::kWindowName}) {
                UIManager::instance().hide_window(w);
            }
            activitymodel::instance().fini();
            FuliModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }
    // Gives null when the widget found is not a Text. The search starts at one row's root because
    // the rows reuse names such as "Text_name".
    static std::shared_ptr<Text> textIn(const std::shared_ptr<Widget>& root, std::string_view name) {
        return std::dynamic_pointer_cast<Text>(engine::seekWidgetByName(root.get(), name));
    }
    std::shared_ptr<MainPanel> hud_;
};

TEST_F(ActivityHallShots, TheDailyTabShowsTheGridTheTimedListAndTheDescription) {
    ASSERT_NE(hud_, nullptr);
    auto& model = activitymodel::instance();
    // Each entry starts with the item's id: {8, 6, 10} is what item 8 shows as "6/10" below.
    model.setFubenCountData({{8, 6, 10}, {5, 1, 1}, {11, 12, 20}});
    const auto now = static_cast<std::int64_t>(GameModel::instance().getServerTimeStamp());
    // The time is set 1200 seconds ahead of the game's own server clock, so the result does not
    // depend on when the test runs. This id 8 is separate from daily item 8: the two rows carry
    // different names.
    model.setActivityData({{8, 2, now + 1200}});
    UIManager::instance().showWindow(ActivityHallWin::kWindowName);
    auto hall = ActivityHallWin::find();
    ASSERT_NE(hall, nullptr);
    const RgbaImage shot = window.shoot("activity_hall_daily", 10);
    auto sect = hall->dailyItem(8);
    ASSERT_NE(sect, nullptr);
    auto name = textIn(sect, "Text_name");
    EXPECT_EQ(name->getString(), "仙宗任务");
    expectText(shot, *name, "仙宗任务");
    auto count = textIn(sect, "Text_number");
    EXPECT_EQ(count->getString(), "6/10");
    expectText(shot, *count, "6/10");
    // front() on an empty list is undefined, so the test stops here if there is no timed row.
    ASSERT_FALSE(hall->timedRows().empty());
    const auto& top = hall->timedRows().front();
    EXPECT_EQ(top.first, 8);
    auto topName = textIn(top.second, "Text_name");
    EXPECT_EQ(topName->getString(), "全民夺宝");
    expectText(shot, *topName, "全民夺宝");
    auto join = std::dynamic_pointer_cast<Button>(engine::seekWidgetByName(top.second.get(), "Button_item"));
    ASSERT_TRUE(join->isVisible());
    EXPECT_EQ(join->getTitleText(), "参加");
    auto title = hall->seekWidgetByName<Text>("title");
    expectText(shot, *title, "活动大厅");
}

TEST_F(ActivityHallShots, TheTargetTabShowsTheTargetsTheTotalAndTheBoxes) {
    ASSERT_NE(hud_, nullptr);
    auto& model = activitymodel::instance();
    UIManager::instance().showWindow(ActivityHallWin::kWindowName);
    auto hall = ActivityHallWin::find();
    ASSERT_NE(hall, nullptr);
    // The third entry, {3, 0}, is the one read back below as row [2] with "0/1".
    model.setTargetData({{1, 2}, {2, 1}, {3, 0}, {4, 3}});
    model.setWangchengData({1});
    hall->showTargetWin();
    hall->changeToTargetWin();
    const RgbaImage shot = window.shoot("activity_hall_target", 10);
    auto total = hall->seekWidgetByName<Text>("Text_active");
    EXPECT_EQ(total->getString(), "35");
    expectText(shot, *total, "35");
    // A fatal check, because the rows are indexed right after it.
    ASSERT_EQ(hall->targetRows().size(), 4u);
    auto first = textIn(hall->targetRows()[0], "Text_name");
    EXPECT_EQ(first->getString(), "进阶副本");
    expectText(shot, *first, "进阶副本");
    auto times = textIn(hall->targetRows()[2], "Text_cishu");
    EXPECT_EQ(times->getString(), "次数：0/1");
    expectText(shot, *times, "次数：0/1");
    expectDrawn(shot, *hall->seekWidgetByName<Text>("Text_40"), "box threshold");
}

TEST_F(ActivityHallShots, TheDetailWindowShowsPeriodsAndTheRulesText) {
    ASSERT_NE(hud_, nullptr);
    duliactivitymodel::instance().showduliWindow(2);
    auto win = DuliActivityWin::find();
    ASSERT_NE(win, nullptr);
    const RgbaImage shot = window.shoot("activity_detail", 10);
    auto time = win->seekWidgetByName<Text>("Text_time");
    EXPECT_EQ(time->getString(), "19:00-19:20");
    expectText(shot, *time, "19:00-19:20");
    auto des = win->seekWidgetByName<Text>("Text_activity_des");
    // The wording is left open: the text only has to be non-empty and drawn, so editing the
    // description does not break the test.
    EXPECT_FALSE(des->getString().empty());
    expectDrawn(shot, *des, "description");
    ASSERT_FALSE(win->resultLabels().empty());
    expectDrawn(shot, *win->resultLabels().front(), "rules text");
}

}  // namespace
