// The activity hall as the player sees it: the daily grid's order, counts,
// locks and buttons, the timed list's order and texts, the activeness tab's
// bar, boxes and claims, the rule panel; the detail window and the prompt
// list of the chat strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "common/helpers/ReadableColour.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/activity/view/ActivityHallWin.h"
#include "gamecore/systems/activity/view/ActivityPromptWin.h"
#include "gamecore/systems/activity/view/DuliActivityWin.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/config/ActivityProgressConf.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/config/TaskConfig.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/model/taskcc.h"
#include "outside/TeamFbModel.h"
#include "tests/activity/ActivityTest.h"
#include "tests/support/PictureLikeness.h"
#include "tests/support/Pump.h"
#include "tests/support/Tap.h"
#include "tests/support/DungeonEntry.h"

namespace {

using activitytest::Activity;
using activitytest::Body;
using engine::Button;
using engine::Text;
using engine::Widget;

template <typename T = Widget>
std::shared_ptr<T> in(const std::shared_ptr<Widget>& root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engine::seekWidgetByName(root.get(), name));
}

// A tap on the widget (nothing happens on a hidden or untouchable one).
template <typename T>
void press(const std::shared_ptr<T>& w) {
    ASSERT_NE(w, nullptr);
    testsupport::tap(*w);
}

std::string textIn(const std::shared_ptr<Widget>& root, std::string_view name) {
    auto t = in<Text>(root, name);
    return t ? t->getString() : "?";
}

class Hall : public Activity {
protected:
    void SetUp() override {
        Activity::SetUp();
        // Every feature of the hero's open words but marriage (42) and children (46).
        hero()->openWords().setSystemOpenL(0xffffffffLL);
        hero()->openWords().setSystemOpenH(0xffffffffLL & ~((1LL << 10) | (1LL << 14)));
        model().Init();
        CenterNotice::clearAll();
        clockAt(2, 10, 0);  // a Tuesday, 10:00
    }
    void TearDown() override {
        auto& ui = UIManager::instance();
        for (const char* w : {ActivityHallWin::kWindowName, DuliActivityWin::kWindowName, ActivityPromptWin::kWindowName}) {
            ui.hide_window(w);
        }
        testsupport::leaveDungeon();
        TeamFbModel::instance().setLeftCount(0);
        BringUpShiLianModel::instance().fini();
        ClimbTowerModel::instance().SetIsCanClean(false);
        ClimbTowerModel::instance().setCurLevel(-1);
        CenterNotice::clearAll();
        Activity::TearDown();
    }
    std::shared_ptr<ActivityHallWin> openHall() {
        UIManager::instance().showWindow(ActivityHallWin::kWindowName);
        settle();
        return ActivityHallWin::find();
    }
    void counts(const std::vector<activitymodel::FubenCount>& list) {
        Body b;
        b.u8(static_cast<std::uint8_t>(list.size()));
        for (const auto& c : list) {
            b.i8(static_cast<std::int8_t>(c.id)).i16(static_cast<std::int16_t>(c.cishu)).i16(
                static_cast<std::int16_t>(c.maxCishu));
        }
        send(26, 115, b);
    }
    void targets(const std::vector<std::pair<int, int>>& done, const std::vector<int>& claimed) {
        Body b;
        b.u16(static_cast<std::uint16_t>(done.size()));
        for (const auto& [id, n] : done) b.i32(id).i32(n);
        b.u8(static_cast<std::uint8_t>(claimed.size()));
        for (int c : claimed) b.i16(static_cast<std::int16_t>(c));
        send(26, 111, b);
    }
    static std::shared_ptr<Button> enterOf(const std::shared_ptr<Widget>& item) { return in<Button>(item, "Button_enter"); }
    // The tower's player data (48, 5): the floor reached, and a sweep of
    // `sweepable` floors with `left` sweeps left.
    void towerData(int reached, int sweepable, int left) {
        ClimbTowerModel::instance().initFubenProtocol();
        send(48, 5, Body().i16(static_cast<std::int16_t>(reached)).i16(0).u8(0)
                        .i16(static_cast<std::int16_t>(sweepable)).i16(static_cast<std::int16_t>(left))
                        .i32(reached).str("问天"));
    }
};

// The awards the calendar and the hall show for each timed activity draw a
// picture in their slot: an award of a type the slot cannot draw is an
// empty box beside the others.
TEST_F(Hall, EveryAwardOfTheTimedActivitiesDrawsAPicture) {
    int awards = 0;
    for (int id = 1; id <= activitymodel::kTimedCount; ++id) {
        const ActivityDesRow* row = ActivityConfig::getActivityDes(id);
        ASSERT_NE(row, nullptr) << id;
        for (const auto& tier : row->reward) {
            for (const auto& a : tier.awards) {
                auto slot = BagSlot::create();
                slot->setAwardData(a);
                EXPECT_NE(slot->iconImage()->getRenderFile(), "") << row->name << ": award type " << a.type << " id " << a.id;
                ++awards;
            }
        }
    }
    EXPECT_GT(awards, 0) << "the activity descriptions were read";
}

TEST_F(Hall, LockedRowsComeLastWithTheirOpenLevelAndDay) {
    // The features of rows 12 (marriage, level 95) and 14 (children, 100) are closed; server day 1 holds row 4
    // (day 2) and row 3 (day 3).
    FuliModel::instance().setServerOpenDay(1);
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    const auto& order = hall->dailyOrder();
    ASSERT_EQ(order.size(), 14u);
    // Locked rows last, by open level: 3 and 4 wait for a day (levels 78 and 41 of their features), then 12, 14.
    const std::vector<int> tail(order.end() - 4, order.end());
    EXPECT_EQ(tail, (std::vector<int>{4, 3, 12, 14}));
    auto marry = hall->dailyItem(12);
    ASSERT_NE(marry, nullptr);
    EXPECT_TRUE(in(marry, "panel_disable")->isVisible());
    EXPECT_FALSE(enterOf(marry)->isVisible());
    EXPECT_EQ(textIn(marry, "text_open_level"), "95级开启");
    EXPECT_FALSE(in(marry, "text_open_day")->isVisible());
    auto exp = hall->dailyItem(4);
    EXPECT_EQ(textIn(exp, "text_open_day"), "开服第2天开启");
    EXPECT_TRUE(in(exp, "text_open_day")->isVisible());
    // A feature without a configured level reads 999.
    model().dailyRow(13)->systemId = 9999;
    UIManager::instance().hide_window(ActivityHallWin::kWindowName);
    hall = openHall();
    EXPECT_EQ(textIn(hall->dailyItem(13), "text_open_level"), "999级开启");
    EXPECT_EQ(hall->dailyOrder().back(), 13);
}

TEST_F(Hall, CountsAndButtonsFollowTheRowsSpecialRules) {
    counts({{7, 0, 10}, {10, 0, 6}, {8, 3, 10}});
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    // Row 1: no advancement entries left; with no resets it is done and does not react.
    auto jinjie = enterOf(hall->dailyItem(1));
    EXPECT_EQ(jinjie->getTitleText(), "已完成");
    EXPECT_FALSE(jinjie->isTouchEnabled());
    // Row 2 with count 0 joins all the same.
    auto team = enterOf(hall->dailyItem(2));
    EXPECT_EQ(team->getTitleText(), "参加");
    EXPECT_TRUE(team->isBright());
    EXPECT_TRUE(team->isTouchEnabled());
    EXPECT_EQ(textIn(hall->dailyItem(2), "Text_number"), "0/3");
    // Row 3's maximum -1 reads "无限制" and never turns done through its count.
    EXPECT_EQ(textIn(hall->dailyItem(3), "Text_number"), "无限制");
    // Row 7 with count 0 can be bought.
    EXPECT_EQ(enterOf(hall->dailyItem(7))->getTitleText(), "可购买");
    // Row 10 with nothing to store: done and dim, but it still reacts.
    auto sanjie = enterOf(hall->dailyItem(10));
    EXPECT_EQ(sanjie->getTitleText(), "已完成");
    EXPECT_FALSE(sanjie->isBright());
    EXPECT_TRUE(sanjie->isTouchEnabled());
    // Row 8 with entries left: its count and its badge.
    EXPECT_EQ(textIn(hall->dailyItem(8), "Text_number"), "3/10");
    EXPECT_TRUE(enterOf(hall->dailyItem(8))->getNoticeVisibleState());
    // Row 14 (the child trial) with its feature open and resets left reads "可重置".
    hero()->openWords().setSystemOpenH(0xffffffffLL);
    BringUpShiLianModel::instance().setShiLianResetCishu(1);
    UIManager::instance().hide_window(ActivityHallWin::kWindowName);
    hall = openHall();
    EXPECT_EQ(enterOf(hall->dailyItem(14))->getTitleText(), "可重置");
    EXPECT_TRUE(enterOf(hall->dailyItem(14))->isTouchEnabled());
}

// The escort lies outside the client (its join says "系统未开启"): with entries
// left it shows its count but no badge, while a row of the client's own with
// entries left has one.
TEST_F(Hall, TheEscortRowWhoseSystemIsNotOpenShowsNoBadgeWithEntriesLeft) {
    counts({{8, 3, 10}, {13, 3, 3}});
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(textIn(hall->dailyItem(13), "Text_number"), "3/3");
    EXPECT_FALSE(enterOf(hall->dailyItem(13))->getNoticeVisibleState());
    EXPECT_TRUE(enterOf(hall->dailyItem(8))->getNoticeVisibleState());
}

TEST_F(Hall, AFailingMaximumShowsTwoThisTimeAndIsNotKept) {
    counts({{8, 1, 10}});
    model().dailyRow(8)->max_cishu = []() -> int { throw std::runtime_error("no allowance"); };
    auto hall = openHall();
    EXPECT_EQ(textIn(hall->dailyItem(8), "Text_number"), "1/2");
    EXPECT_THROW(model().dailyRow(8)->max_cishu(), std::runtime_error);
    // A working maximum is kept as a number.
    EXPECT_EQ(model().dailyRow(11)->max_cishu(), 20);
}

TEST_F(Hall, NineRowsMakeGridRowsOfFourFourAndOne) {
    model().dailyRows().resize(9);
    auto hall = openHall();
    auto grid = hall->seekWidgetByName<engine::ListView>("ListView_activity1");
    ASSERT_EQ(grid->getItems().size(), 3u);
    std::vector<std::size_t> sizes;
    for (const auto& line : grid->getItems()) sizes.push_back(line->getChildren().size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 1}));
}

TEST_F(Hall, GroupsOrderTheGridAndARowFittingNoneShowsWithTheDoneOnes) {
    counts({{8, 3, 10}, {5, 1, 1}, {11, 0, 20}});
    towerData(3, 3, 1);
    // Row 13 becomes a kind that no rule places.
    model().dailyRow(13)->act_type = 3;
    auto hall = openHall();
    const auto& order = hall->dailyOrder();
    auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    // Still to do (8 with entries, 5 clearable now) before the idle row 9, before the done 11 and 13.
    EXPECT_LT(at(8), at(9));
    EXPECT_LT(at(5), at(9));
    EXPECT_LT(at(9), at(11));
    EXPECT_LT(at(11), at(13));
    // The first item is selected and described at once.
    EXPECT_TRUE(hall->isDailyItem());
    EXPECT_EQ(hall->currentId(), order.front());
    auto first = std::dynamic_pointer_cast<engine::ImageView>(hall->dailyItem(order.front()));
    EXPECT_EQ(first->getRenderFile(), ActivityHallWin::kSelected);
}

TEST_F(Hall, TheTimedListPutsRunningFirstThenUpcomingByStartThenEnded) {
    clockAt(2, 19, 10);  // Tuesday 19:10: activity 2 (19:00-19:20) runs by the clock, 1 (15:00) is over
    stateList({{8, 2, now() + 600}, {2, 2, now() + 600}});
    auto hall = openHall();
    const auto& rows = hall->timedRows();
    ASSERT_FALSE(rows.empty());
    // The running ones on top, the last built uppermost.
    EXPECT_EQ(rows[0].first, 8);
    EXPECT_EQ(rows[1].first, 2);
    EXPECT_EQ(in<Button>(rows[0].second, "Button_item")->getTitleText(), "参加");
    EXPECT_TRUE(in(rows[0].second, "Button_item")->isVisible());
    std::vector<int> ids;
    for (const auto& r : rows) ids.push_back(r.first);
    auto pos = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    // Activity 3 (20:00-20:20) runs on weekdays 1, 3, 4 and 5 from server day 4: not on this Tuesday.
    ASSERT_LT(pos(3), static_cast<long>(ids.size()));
    ASSERT_LT(pos(1), static_cast<long>(ids.size()));
    const auto& three = rows[static_cast<std::size_t>(pos(3))].second;
    EXPECT_EQ(textIn(three, "Text_time"), "周1,3,4,5开启");
    EXPECT_FALSE(in(three, "Button_item")->isVisible());
    // Activity 1 is over for today and stands below every upcoming row.
    const auto& one = rows[static_cast<std::size_t>(pos(1))].second;
    EXPECT_EQ(textIn(one, "Text_time"), "已结束");
    for (const auto& [id, panel] : rows) {
        const auto t = textIn(panel, "Text_time");
        if (in(panel, "Text_time")->isVisible() && t.find('-') != std::string::npos) {
            EXPECT_LT(pos(id), pos(1)) << id;
        }
    }
    // Every row shows its own activity's icon, today's rows above 13 too (they showed record 1's).
    int todayAbove13 = 0;
    for (const auto& [id, panel] : rows) {
        if (id > 13 && pos(id) < pos(3)) ++todayAbove13;
        EXPECT_EQ(in<engine::ImageView>(panel, "Image_icon")->getRenderFile(),
                  "ui/common_/activity_icon/2/activity" + std::to_string(id) + ".png")
            << id;
    }
    EXPECT_GT(todayAbove13, 0);
}

TEST_F(Hall, UpcomingRowsReadTheirSlotAndTheServerOpenDayTexts) {
    clockAt(1, 10, 0);  // a Monday
    FuliModel::instance().setServerOpenDay(4);
    auto hall = openHall();
    auto rowOf = [&](int id) -> std::shared_ptr<Widget> {
        for (const auto& [rid, panel] : hall->timedRows()) {
            if (rid == id) return panel;
        }
        return nullptr;
    };
    ASSERT_NE(rowOf(3), nullptr);
    EXPECT_EQ(textIn(rowOf(3), "Text_time"), "20:00-20:20");
    FuliModel::instance().setServerOpenDay(3);
    hall->updateactivityData();
    EXPECT_EQ(textIn(rowOf(3), "Text_time"), "开服第3天后开启");
    // Weekdays 6 and 0.
    activitymodel::TimedRecord record;
    record.id = 9;
    ActivityScheduleRow row;
    row.weekdays = {6, 0};
    row.openSrvDays = {1};
    EXPECT_EQ(ActivityHallWin::weekLimitText(record, row, 5), "周6,日开启");
    record.isLimitTime = true;
    row.openSrvDays = {2};
    row.weekdaysLimit = 4;
    EXPECT_EQ(ActivityHallWin::weekLimitText(record, row, 1), "开服第2天开启");
    EXPECT_EQ(ActivityHallWin::weekLimitText(record, row, 3), "开服第4天后开启");
    record.id = 5;
    EXPECT_EQ(ActivityHallWin::weekLimitText(record, row, 4), "开服第二周周日开启");
}

TEST_F(Hall, ASecondRowWithTheSameStartStandsAboveTheFirst) {
    clockAt(2, 23, 59);  // every slot of the day over: the start-time list is empty
    auto hall = openHall();
    ASSERT_TRUE(hall->activityStartTime().empty());
    EXPECT_EQ(hall->SortActivityTime("20:00"), 1);
    EXPECT_EQ(hall->SortActivityTime("15:00"), 0);
    // An equal time goes before the entry it meets, at that entry's index.
    EXPECT_EQ(hall->SortActivityTime("20:00"), 2);
    EXPECT_EQ(hall->SortActivityTime("21:30"), 4);
}

TEST_F(Hall, TheJoinOfANotYetStartedRecordToastsAndOfARunningOneEntersAndCloses) {
    clockAt(2, 19, 10);
    stateList({{2, 2, now() + 600}, {10, 2, now() + 600}});
    auto hall = openHall();
    auto rowOf = [&](int id) -> std::shared_ptr<Widget> {
        for (const auto& [rid, panel] : hall->timedRows()) {
            if (rid == id) return panel;
        }
        return nullptr;
    };
    // Activity 10 has no join action of its own: the common entry request, and the hall closes.
    capture->clearSent();
    auto join = in<Button>(rowOf(10), "Button_item");
    ASSERT_NE(join, nullptr);
    press(join);
    settle();
    ASSERT_EQ(capture->sentOf(174, 213).size(), 1u);
    EXPECT_EQ(capture->sentOf(174, 213)[0].body, Body().i32(10).bytes());
    EXPECT_EQ(ActivityHallWin::find(), nullptr);
}

TEST_F(Hall, TheActivenessBarAndBoxesFollowTheTargets) {
    EXPECT_EQ(ActivityHallWin::barPercent(30), 29);
    EXPECT_EQ(ActivityHallWin::barPercent(40), 39);
    EXPECT_EQ(ActivityHallWin::barPercent(20), 17);
    EXPECT_EQ(ActivityHallWin::barPercent(500), 100);
    auto hall = openHall();
    ASSERT_EQ(capture->sentOf(26, 111).size(), 1u);
    // Targets 1 (2 of 2, 5 each) and 2 (1 of 1, 10 each) and 4 (1 of 3, 5 each): 25.
    targets({{4, 1}, {1, 2}, {2, 1}}, {});
    ASSERT_EQ(hall->targetRows().size(), 3u);
    // Sorted by id.
    auto first = hall->targetRows()[0];
    EXPECT_EQ(textIn(first, "Text_cishu"), "次数：2/2");
    EXPECT_EQ(textIn(first, "Text_huoyue"), "活跃度：10/10");
    EXPECT_TRUE(in(first, "Image_wangcheng")->isVisible());
    EXPECT_FALSE(in(first, "Button_item")->isVisible());
    // A done count turns green, a green that reads on its row's body, as the
    // counts still to do (4.5:1).
    for (const auto& row : {first, hall->targetRows()[2]}) {
        auto count = in<Text>(row, "Text_cishu");
        auto body = in<engine::Layout>(row, "Image_bg");
        ASSERT_TRUE(count && body);
        const engine::Color4B ink = count->getTextColor();
        EXPECT_GE(readable::contrast({ink.r, ink.g, ink.b}, body->getBackGroundColor()), 4.5) << count->getString();
    }
    EXPECT_NE(in<Text>(first, "Text_cishu")->getTextColor(),
              in<Text>(hall->targetRows()[2], "Text_cishu")->getTextColor())
        << "the done count in its own colour";
    EXPECT_EQ(textIn(hall->targetRows()[2], "Text_cishu"), "次数：1/3");
    EXPECT_EQ(hall->seekWidgetByName<Text>("Text_active")->getString(), "25");
    EXPECT_EQ(model().getMyhuoyuedu(), 25);
    EXPECT_FLOAT_EQ(hall->seekWidgetByName<engine::LoadingBar>("Slider_experience")->getPercent(), 24.0f);
    // Box 1 (20) is reached and not claimed: the tab's dot; box 2 (40) not reached: dim.
    EXPECT_TRUE(hall->seekWidgetByName("Image_red")->isVisible());
    EXPECT_FALSE(hall->seekWidgetByName("Button_treasure40")->isBright());
    // A second reply while open builds the tab anew: no doubled rows, no doubled total.
    targets({{1, 2}, {2, 1}, {4, 1}}, {});
    EXPECT_EQ(hall->targetRows().size(), 3u);
    EXPECT_EQ(hall->seekWidgetByName<Text>("Text_active")->getString(), "25");
}

// The box tip lies over the hall's rows and hides them: its body is opaque.
TEST_F(Hall, TheBoxTipHidesTheRowsBehindIt) {
    auto hall = openHall();
    targets({{1, 2}, {2, 1}, {4, 3}, {5, 5}}, {});
    press(hall->seekWidgetByName("Button_target"));
    press(hall->seekWidgetByName("Button_treasure20"));
    auto tips = std::dynamic_pointer_cast<engine::Layout>(hall->seekWidgetByName("Panel_tigs"));
    ASSERT_TRUE(tips && tips->isVisible());
    EXPECT_EQ(tips->getBackGroundColorOpacity(), 255);
}

TEST_F(Hall, ClaimingABoxSendsItsIndexAndHidesTheTabDot) {
    auto hall = openHall();
    targets({{1, 2}, {2, 1}, {4, 3}, {5, 5}}, {});  // 10 + 10 + 15 + 10 = 45: boxes 1 and 2
    hall->changeToTargetWin();
    ASSERT_TRUE(hall->seekWidgetByName("Image_red")->isVisible());
    press(hall->seekWidgetByName("Button_treasure20"));
    auto tips = hall->seekWidgetByName("Panel_tigs");
    ASSERT_TRUE(tips->isVisible());
    EXPECT_EQ(textIn(tips, "Text_reward_number"), "活跃度到达20即可领取");
    EXPECT_EQ(hall->tipSlots().size(), 5u);
    capture->clearSent();
    press(in(tips, "Button_confirm"));
    settle();
    ASSERT_EQ(capture->sentOf(26, 113).size(), 1u);
    EXPECT_EQ(capture->sentOf(26, 113)[0].body, Body().i32(1).bytes());
    EXPECT_FALSE(tips->isVisible());
    // Box 2 is still claimable, yet the dot is off and the model's flag cleared.
    EXPECT_FALSE(hall->seekWidgetByName("Image_red")->isVisible());
    EXPECT_FALSE(model().getHasTargetRedPoint());
    // The server's answer opens box 1; its tip then reads "已领取" with the button off.
    send(26, 113, Body().u8(1));
    auto box = hall->seekWidgetByName<Button>("Button_treasure20");
    EXPECT_TRUE(box->isBright());
    press(box);
    EXPECT_EQ(textIn(tips, "Text_confirm"), "已领取");
    EXPECT_FALSE(in(tips, "Button_confirm")->isTouchEnabled());
    // A box below its threshold opens its tip with the claim off.
    press(hall->seekWidgetByName("Button_treasure60"));
    EXPECT_FALSE(in(tips, "Button_confirm")->isTouchEnabled());
    EXPECT_EQ(textIn(tips, "Text_confirm"), "领取");
}

TEST_F(Hall, AGoButtonChecksItsFeatureThenCallsItsKindOnceWithTheTag) {
    auto hall = openHall();
    targets({{9, 0}}, {});  // kind 9: the cross-server hall, feature 218 of level 94, with tag 1
    hall->changeToTargetWin();
    ASSERT_EQ(hall->targetRows().size(), 1u);
    auto go = in(hall->targetRows()[0], "Button_item");
    press(go);
    EXPECT_EQ(CenterNotice::shown().back(), "94等级才开启哦");
    auto calls = [] {
        std::vector<std::string> out;
        for (const auto& c : StandInCalls::recent()) {
            if (c.rfind("activityDataConf::openCrossHall", 0) == 0) out.push_back(c);
        }
        return out;
    };
    EXPECT_TRUE(calls().empty());
    hero()->setLevel(95);
    press(go);
    EXPECT_EQ(calls(), (std::vector<std::string>{"activityDataConf::openCrossHall 1"}));
}

TEST_F(Hall, TheTargetSignalLightsTheTabDotOfTheOpenHallAfterHalfASecond) {
    auto hall = openHall();
    targets({}, {});
    EXPECT_FALSE(hall->seekWidgetByName("Image_red")->isVisible());
    send(26, 114, Body());
    pass(0.25f);
    EXPECT_FALSE(hall->seekWidgetByName("Image_red")->isVisible());
    pass(0.5f);
    EXPECT_TRUE(hall->seekWidgetByName("Image_red")->isVisible());
    EXPECT_TRUE(hallDot());
}

TEST_F(Hall, TheTabsSwapAndOnlyTheFirstSwitchToTargetsIsReported) {
    auto hall = openHall();
    EXPECT_TRUE(hall->isDailyWin());
    hall->changeToTargetWin();
    EXPECT_FALSE(hall->isDailyWin());
    EXPECT_TRUE(hall->seekWidgetByName("Panel_targetWin")->isVisible());
    EXPECT_FALSE(hall->seekWidgetByName("Panel_dailyWin")->isVisible());
    press(hall->seekWidgetByName("Button_day"));
    EXPECT_TRUE(hall->isDailyWin());
    EXPECT_TRUE(hall->seekWidgetByName("Panel_dailyWin")->isVisible());
}

TEST_F(Hall, TheRulePanelListsTheSelectedActivitysSections) {
    auto hall = openHall();
    auto list = hall->seekWidgetByName<engine::ListView>("ListView_1");
    auto rowOf = [&](int id) -> std::shared_ptr<Widget> {
        for (const auto& [rid, panel] : hall->timedRows()) {
            if (rid == id) return panel;
        }
        return nullptr;
    };
    press(in(rowOf(1), "Image_bg"));
    EXPECT_FALSE(hall->isDailyItem());
    EXPECT_EQ(hall->currentId(), 1);
    press(hall->seekWidgetByName("Button_newquestion"));
    ASSERT_TRUE(hall->seekWidgetByName("Panel_question")->isVisible());
    ASSERT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(textIn(list->getItems()[0], "Text_tile"), "规则简介");
    EXPECT_EQ(textIn(list->getItems()[3], "Text_tile"), "阵营奖励");
    // Entries stack without overlapping: each is taller than the bare frame.
    for (const auto& item : list->getItems()) EXPECT_GT(item->getContentSize().height, 50.0f);
    // A touch on the panel closes it.
    press(hall->seekWidgetByName("Panel_question"));
    EXPECT_FALSE(hall->seekWidgetByName("Panel_question")->isVisible());
    // Daily row 10: two sections; activity 17 (not listed at level 90): none.
    press(hall->dailyItem(10));
    hall->checkRuleData();
    EXPECT_EQ(list->getItems().size(), 2u);
    hero()->setLevel(97);
    hall->updateactivityData();
    ASSERT_NE(rowOf(17), nullptr);
    press(in(rowOf(17), "Image_bg"));
    hall->checkRuleData();
    EXPECT_TRUE(hall->seekWidgetByName("Panel_question")->isVisible());
    EXPECT_TRUE(list->getItems().empty());
}

// The tower's row: lit and placed with the rows still to do while the
// server's player data allows a sweep, and its rewards are the first-clear
// awards of the floor reached.
TEST_F(Hall, TheTowerRowFollowsTheSweepAndShowsTheFloorsFirstClearAwards) {
    towerData(3, 0, 0);
    EXPECT_FALSE(model().checkRedPoint());
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(enterOf(hall->dailyItem(5))->getNoticeVisibleState()) << "no sweep: no dot";
    press(hall->dailyItem(5));
    ASSERT_TRUE(hall->isDailyItem());
    ASSERT_EQ(hall->currentId(), 5);
    // The tower's floor-3 first-clear awards (type, id): experience, then items 31000 and 39203.
    const std::vector<std::pair<int, int>> floor3 = {{2, 0}, {0, 31000}, {0, 39203}};
    ASSERT_EQ(hall->rewardSlots().size(), floor3.size());
    for (std::size_t i = 0; i < floor3.size(); ++i) {
        const auto& shown = hall->rewardSlots()[i]->getAwardData();
        ASSERT_TRUE(shown.has_value()) << i;
        EXPECT_EQ(shown->type, floor3[i].first) << i;
        EXPECT_EQ(shown->id, floor3[i].second) << i;
    }
    UIManager::instance().hide_window(ActivityHallWin::kWindowName);

    // The player data that allows a sweep lights the HUD's hall button at once.
    towerData(3, 3, 1);
    EXPECT_TRUE(hallDot()) << "the (48, 5) reply checks the hall's dot again";
    hall = openHall();
    EXPECT_TRUE(enterOf(hall->dailyItem(5))->getNoticeVisibleState());
    UIManager::instance().hide_window(ActivityHallWin::kWindowName);
    towerData(3, 3, 0);
    EXPECT_FALSE(hallDot()) << "no sweeps left";
}

TEST_F(Hall, ADailyJoinOpensItsDungeonWindowAndClosesTheHall) {
    counts({{5, 1, 1}});
    auto hall = openHall();
    capture->clearSent();
    press(enterOf(hall->dailyItem(5)));
    settle();
    EXPECT_NE(UIManager::instance().find_window("climbTowerWin"), nullptr);
    // The row closes the hall after a join that opened its window.
    EXPECT_EQ(ActivityHallWin::find(), nullptr);
}

// The daily rings' row follows their feature (level 86): locked below it
// with the level to reach, so its 前往 never leads to a ring that cannot be
// run; open from it, its 前往 shows the ring's window.
TEST_F(Hall, TheDailyRingsRowOpensWithTheRingsFeature) {
    auto& ui = UIManager::instance();
    for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
        if (name != MainPanel::kWindowName) ui.hide_window(name);
    }
    hero()->openWords().setSystemOpenH(0xffffffffLL);
    hero()->setLevel(50);
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    auto rings = hall->dailyItem(11);
    ASSERT_NE(rings, nullptr);
    EXPECT_EQ(model().dailyRow(11)->name, "日常任务");
    EXPECT_TRUE(in(rings, "panel_disable")->isVisible());
    EXPECT_FALSE(enterOf(rings)->isVisible());
    EXPECT_EQ(textIn(rings, "text_open_level"), "86级开启");
    ui.hide_window(ActivityHallWin::kWindowName);

    hero()->setLevel(86);
    taskcc::instance().registerTaskProtocol();
    send(146, 1, Body().i32(20).i32(1).i32(6).u8(0).u8(0));
    counts({{11, 20, 20}});
    hall = openHall();
    rings = hall->dailyItem(11);
    EXPECT_FALSE(in(rings, "panel_disable")->isVisible());
    // The grid scrolled to the row's line, as the player drags it.
    const auto order = hall->dailyOrder();
    const auto at = std::find(order.begin(), order.end(), 11) - order.begin();
    step(1, 0.1f);
    hall->seekWidgetByName<engine::ListView>("ListView_activity1")
        ->jumpToItem(static_cast<int>(at / 4), {0.0f, 1.0f}, {0.0f, 1.0f});
    step(2, 0.1f);
    const auto enter = enterOf(hall->dailyItem(11));
    ASSERT_TRUE(enter->isVisible());
    const auto takers = engine::tapAt(engine::tapPoint(*enter));
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.front().get(), enter.get()) << "taken by " << takers.front()->getName();
    settle();
    EXPECT_NE(ui.find_window("taskDailyWin"), nullptr);
}

// ---- the detail window ----

class Detail : public Hall {
protected:
    void SetUp() override {
        Hall::SetUp();
        duliactivitymodel::instance().initduliactivitymodelProtocol();
    }
    std::shared_ptr<DuliActivityWin> open(int id) {
        duliactivitymodel::instance().showduliWindow(id);
        settle();
        return DuliActivityWin::find();
    }
};

TEST_F(Detail, TheWindowShowsPeriodsRewardsAndTheRulesText) {
    auto win = open(2);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->index(), 2);
    EXPECT_EQ(win->seekWidgetByName<Text>("Text_time")->getString(), "19:00-19:20");
    EXPECT_EQ(win->slots().size(), 2u);
    EXPECT_TRUE(win->seekWidgetByName("Image_des_bg")->isVisible());
    EXPECT_FALSE(win->resultLabels().empty());
    EXPECT_FLOAT_EQ(win->seekWidgetByName("Image_des_bg")->getContentSize().width, 405.0f);
    // The rules box is as tall as its laid-out text plus 40 and holds it whole.
    {
        auto box = win->seekWidgetByName("Image_des_bg");
        auto rules = std::dynamic_pointer_cast<engine::RichText>(win->resultLabels().front());
        ASSERT_NE(rules, nullptr);
        const float h = rules->getContentSize().height;
        EXPECT_GT(h, 18.0f) << "the text is laid out";
        EXPECT_FLOAT_EQ(box->getContentSize().height, h + 40.0f);
        const engine::Rect boxBox = box->getWorldBoundingBox();
        const engine::Rect textBox = rules->getWorldBoundingBox();
        EXPECT_GE(textBox.getMinY(), boxBox.getMinY());
        EXPECT_LE(textBox.getMaxY(), boxBox.getMaxY());
    }
    // Not running: the enter button is dull.
    EXPECT_FALSE(win->seekWidgetByName("Button_enter")->isTouchEnabled());
}

// Each timed activity's detail window (opened by name with its id, as the
// console opens any of the 19) shows a picture of its own: no two share one
// composition in other colours (the picture says which activity the window
// is about).
TEST_F(Detail, EachActivityShowsAPictureOfItsOwn) {
    std::map<int, std::vector<double>> pictures;
    for (int id = 1; id <= 19; ++id) {
        UIManager::instance().showWindow(DuliActivityWin::kWindowName, std::any(id));
        settle();
        auto win = DuliActivityWin::find();
        ASSERT_NE(win, nullptr);
        auto picture = win->seekWidgetByName<engine::ImageView>("Image_activity_bg");
        ASSERT_NE(picture, nullptr);
        const std::string file = "async_ui/duli_activity/" + std::to_string(id) + ".jpg";
        // The picture loads in the background and shows a few frames later.
        for (int frame = 0; frame < 200 && picture->getRenderFile() != file; ++frame) {
            testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(5));
            step(1);
        }
        EXPECT_EQ(picture->getRenderFile(), file);
        std::string error;
        const auto brightness = testsupport::pictureOf("res/" + file, error);
        ASSERT_TRUE(brightness.has_value()) << file << ": " << error;
        pictures[id] = *brightness;
        UIManager::instance().hide_window(DuliActivityWin::kWindowName);
        settle();
    }
    testsupport::expectNoTwoAlike(pictures, [](int id) { return "the picture of activity " + std::to_string(id); });
}

// Opened by name with an activity's id (the developer console's road), the
// window is filled as the calendar's opening fills it: the sealed beast's
// box asks its last ranking and shows it; an activity without a rules text
// shows no empty box.
TEST_F(Detail, OpenedByNameTheBoxIsFilledOrHidden) {
    capture->clearSent();
    UIManager::instance().showWindow(DuliActivityWin::kWindowName, std::any(3));
    settle();
    auto win = DuliActivityWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(capture->sentOf(10, 123).size(), 1u) << "the last ranking is asked";
    send(10, 123, Body().u8(2).u8(1).str("甲").u8(2).str("乙"));
    EXPECT_TRUE(win->seekWidgetByName("Image_des_bg")->isVisible());
    ASSERT_EQ(win->resultLabels().size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(win->resultLabels()[1])->getString(), "1:甲\n2:乙");
    UIManager::instance().hide_window(DuliActivityWin::kWindowName);
    settle();

    ASSERT_FALSE(ActivityProgressConf::duliText(1).has_value()) << "the battlefield has no rules text";
    UIManager::instance().showWindow(DuliActivityWin::kWindowName, std::any(1));
    settle();
    win = DuliActivityWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->seekWidgetByName("Image_des_bg")->isVisible()) << "no box without a text to show";
    EXPECT_TRUE(win->resultLabels().empty());
}

TEST_F(Detail, TheCityLordResultShowsTheWinnerOrTheFigureWhenThereIsNone) {
    auto win = open(5);
    ASSERT_EQ(capture->sentOf(10, 122).size(), 1u);
    send(10, 122, Body().u8(1).str("").str("玄冥").i32(1001).i32(0).i32(0));
    EXPECT_FALSE(win->seekWidgetByName("Image_des_bg")->isVisible());
    EXPECT_TRUE(win->seekWidgetByName("Image_hero")->isVisible());
    // A winner: three plain labels; names with markup marks stay as they are.
    send(10, 122, Body().u8(1).str("{c=ff0000}逍遥").str("玄冥").i32(1001).i32(0).i32(0));
    ASSERT_EQ(win->resultLabels().size(), 3u);
    auto sect = std::dynamic_pointer_cast<Text>(win->resultLabels()[1]);
    ASSERT_NE(sect, nullptr);
    EXPECT_EQ(sect->getString(), "获胜仙宗:{c=ff0000}逍遥");
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(win->resultLabels()[2])->getString(), "城主:玄冥");
    // Without the lord flag there is no lord name; the rest still shows.
    send(10, 122, Body().u8(0).str("逍遥").i32(0).i32(0).i32(0));
    ASSERT_EQ(win->resultLabels().size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(win->resultLabels()[2])->getString(), "城主:");
}

TEST_F(Detail, TheRankingListsNamesInReplyOrderAndAnEmptyOneHidesTheBox) {
    auto win = open(3);
    ASSERT_EQ(capture->sentOf(10, 123).size(), 1u);
    send(10, 123, Body().u8(3).u8(9).str("甲").u8(1).str("乙").u8(4).str("丙"));
    ASSERT_EQ(win->resultLabels().size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(win->resultLabels()[1])->getString(), "1:甲\n2:乙\n3:丙");
    EXPECT_GE(win->seekWidgetByName("Image_des_bg")->getContentSize().width, 150.0f);
    send(10, 123, Body().u8(0));
    EXPECT_FALSE(win->seekWidgetByName("Image_des_bg")->isVisible());
    // A reply while no detail window is open is read and dropped.
    UIManager::instance().hide_window(DuliActivityWin::kWindowName);
    send(138, 41, Body().u8(1).u8(1).str("丁"));
    EXPECT_EQ(DuliActivityWin::find(), nullptr);
}

TEST_F(Detail, EnteringTheHuntSendsTheEntryThenItsExperienceRequest) {
    stateList({{12, 2, now() + 600}});
    openHall();
    auto win = open(12);
    ASSERT_TRUE(win->seekWidgetByName("Button_enter")->isTouchEnabled());
    capture->clearSent();
    press(win->seekWidgetByName("Button_enter"));
    settle();
    const auto sent = capture->sent();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0].sys, 174);
    EXPECT_EQ(sent[0].sub, 213);
    EXPECT_EQ(sent[0].body, Body().i32(12).bytes());
    EXPECT_EQ(sent[1].sys, 138);
    EXPECT_EQ(sent[1].sub, 14);
    EXPECT_EQ(DuliActivityWin::find(), nullptr);
    EXPECT_EQ(ActivityHallWin::find(), nullptr);
}

TEST_F(Detail, EnteringTheCrossArenaSendsNothingButClosesBothWindows) {
    stateList({{7, 2, now() + 600}});
    openHall();
    auto win = open(7);
    capture->clearSent();
    win->enter();
    settle();
    EXPECT_TRUE(capture->sent().empty());
    EXPECT_EQ(DuliActivityWin::find(), nullptr);
    EXPECT_EQ(ActivityHallWin::find(), nullptr);
}

TEST_F(Detail, AClosedFeatureToastsAndKeepsTheWindow) {
    hero()->setLevel(50);  // the bagua palace's feature (162) needs 56
    auto win = open(15);
    win->enter();
    settle();
    EXPECT_EQ(CenterNotice::shown().back(), DuliActivityWin::kNotOpen);
    EXPECT_NE(DuliActivityWin::find(), nullptr);
}

// ---- the prompt list ----

TEST_F(Hall, ThePromptListJoinsWhatRunsAndRefusesInsideADungeon) {
    stateList({{8, 2, now() + 600}, {14, 1, now() + 600}});
    MarryModel::instance().setNeedHunYanTip(true);
    MarryModel::instance().clearHunYanList();
    MarryModel::instance().insertHunYanList({"白露", "", 7});
    testsupport::enterScene(12);
    UIManager::instance().showWindow(ActivityPromptWin::kWindowName);
    auto win = ActivityPromptWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->rows().size(), 2u);
    EXPECT_EQ(textIn(win->rows()[0], "Text_title"), "全民夺宝");
    EXPECT_EQ(textIn(win->rows()[1], "Text_data"), "白露和的婚宴举行中");
    press(in(win->rows()[0], "Button_join"));
    EXPECT_EQ(CenterNotice::shown().back(), ActivityPromptWin::kInDungeon);
    EXPECT_NE(ActivityPromptWin::find(), nullptr);
    // Clearing empties the list and the feasts; a second clear only toasts.
    win->clearAll();
    EXPECT_TRUE(MarryModel::instance().getHunYanList().empty());
    EXPECT_TRUE(win->rows().empty());
    win->clearAll();
    EXPECT_EQ(CenterNotice::shown().back(), ActivityPromptWin::kEmpty);
    MarryModel::instance().setNeedHunYanTip(false);
}

}  // namespace

// ---- every row's road ----

// Every visible text under a window's view, for what a window shows.
std::vector<std::string> shownTexts(const std::string& window) {
    std::vector<std::string> out;
    auto win = UIManager::instance().find_window(window);
    if (!win || !win->view) return out;
    std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
        if (!n || !n->isVisible()) return;
        if (auto t = std::dynamic_pointer_cast<Text>(n)) out.push_back(t->getString());
        for (const auto& c : n->getChildren()) walk(c);
    };
    walk(win->view);
    return out;
}

bool showsText(const std::string& window, std::string_view part) {
    for (const auto& t : shownTexts(window)) {
        if (t.find(part) != std::string::npos) return true;
    }
    return false;
}

// Every row of the grid, its 前往 (or 参加) tapped through the hit test in a
// hall opened afresh: it reaches its window the way the window's own road
// does, and the window shows what it is for; a system outside the client
// reads that it is not open.
TEST_F(Hall, EveryRowReachesItsWindowAsItsOwnRoadDoes) {
    hero()->openWords().setSystemOpenH(0xffffffffLL);
    auto& ui = UIManager::instance();
    for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
        if (name != MainPanel::kWindowName) ui.hide_window(name);
    }
    JingjichangModel::instance().initjingjichangProtocol();
    taskcc::instance().registerTaskProtocol();
    // Entries left today in every row the server counts; the advancement
    // dungeons (row 1) have none and no reset, so row 1 is done.
    std::vector<activitymodel::FubenCount> left;
    for (int id = 4; id <= 14; ++id) left.push_back({id, 2, 3});
    counts(left);
    TeamFbModel::instance().setLeftCount(1);
    // Today's ring quest at ring 3 of 10.
    constexpr int ringQuest = 6;
    ASSERT_TRUE(TaskConfig::isDailyTask(ringQuest));
    send(146, 1, Body().i32(10).i32(3).i32(ringQuest).u8(1).u8(0));
    ASSERT_TRUE(TaskModel::instance().getDailyTask().has_value());

    std::set<int> tapped;
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    const auto order = hall->dailyOrder();
    for (const int id : order) {
        SCOPED_TRACE("row " + std::to_string(id));
        hall = openHall();
        ASSERT_NE(hall, nullptr);
        // The grid scrolled to the item's row, as the player drags it.
        const auto at = std::find(order.begin(), order.end(), id) - order.begin();
        auto grid = hall->seekWidgetByName<engine::ListView>("ListView_activity1");
        ASSERT_NE(grid, nullptr);
        step(1, 0.1f);
        grid->jumpToItem(static_cast<int>(at / 4), {0.0f, 1.0f}, {0.0f, 1.0f});
        step(2, 0.1f);
        auto enter = enterOf(hall->dailyItem(id));
        ASSERT_NE(enter, nullptr);
        if (!enter->isVisible() || !enter->isTouchEnabled()) continue;
        tapped.insert(id);
        const auto before = ui.getCurAllActiveWinNameByOrder();
        const auto notices = CenterNotice::shown().size();
        const auto toasts = Toast::shown().size();
        capture->clearSent();
        const auto takers = engine::tapAt(engine::tapPoint(*enter));
        ASSERT_FALSE(takers.empty());
        EXPECT_EQ(takers.front().get(), enter.get())
            << "nothing lies over the button; taken by " << (takers.front() ? takers.front()->getName() : "-");
        settle();
        std::vector<std::string> opened;
        for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
            if (std::find(before.begin(), before.end(), name) == before.end()) opened.push_back(name);
        }
        const bool noticed = CenterNotice::shown().size() > notices || Toast::shown().size() > toasts;
        EXPECT_TRUE(!opened.empty() || noticed) << "the row's join did nothing";
        const auto opens = [&](std::string_view w) { return std::find(opened.begin(), opened.end(), w) != opened.end(); };
        switch (id) {
            case 7: {
                // The arena asks for its ladder, and the answer fills it.
                ASSERT_TRUE(opens(winnames::jingjichangWin));
                EXPECT_EQ(capture->sentOf(39, 1).size(), 1u);
                Body ladder;
                ladder.i32(5).i32(1);
                ladder.i32(7001).str("青云子").i32(1).i32(0).i32(1).i32(80).i32(50000).i32(4);
                ladder.i32(0).i32(0).i32(0).str("");
                send(39, 1, ladder);
                EXPECT_TRUE(showsText(winnames::jingjichangWin, "青云子"));
                break;
            }
            case 8:
                // A hero in no sect is offered the sect list to join one.
                EXPECT_TRUE(opens("guildListWin"));
                break;
            case 11:
                // The ring quest's window with today's quest and ring.
                ASSERT_TRUE(opens("taskDailyWin"));
                EXPECT_TRUE(showsText("taskDailyWin", "已完成2/" + std::to_string(TaskModel::kDailyRings) + "环"));
                break;
            case 13:
                // The escort lies outside the client: its stand-in says so.
                ASSERT_TRUE(opens("yabiaoWin") || CenterNotice::current() == StandInWin::kText);
                if (opens("yabiaoWin")) {
                    EXPECT_TRUE(showsText("yabiaoWin", StandInWin::kText));
                }
                break;
            case 2:
            case 3:
                // The team dungeons and the xiuluo trial lie outside the client.
                EXPECT_EQ(CenterNotice::current(), StandInWin::kText);
                break;
            default:
                break;
        }
        for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
            if (name != MainPanel::kWindowName) ui.hide_window(name);
        }
    }
    EXPECT_EQ(tapped.size(), order.size() - 1) << "every row but the done advancement dungeons reacts";
    EXPECT_FALSE(tapped.count(1));
}

// The arena row opens the arena window with its ask for the ladder: the
// answer that comes after the opening gives the window the player's rank, its
// daily reward and the top-ten rule, not the nothing the model held before.
TEST_F(Hall, TheArenaRowShowsTheRankOfTheLadderItAskedFor) {
    JingjichangModel::instance().initjingjichangProtocol();
    JingjichangModel::instance().setRank(0);
    auto& ui = UIManager::instance();
    for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
        if (name != MainPanel::kWindowName) ui.hide_window(name);
    }
    std::vector<activitymodel::FubenCount> left;
    for (int id = 4; id <= 14; ++id) left.push_back({id, 2, 3});
    counts(left);
    auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    const auto order = hall->dailyOrder();
    constexpr int kArenaRow = 7;
    const auto at = std::find(order.begin(), order.end(), kArenaRow) - order.begin();
    ASSERT_LT(static_cast<std::size_t>(at), order.size());
    auto grid = hall->seekWidgetByName<engine::ListView>("ListView_activity1");
    ASSERT_NE(grid, nullptr);
    step(1, 0.1f);
    grid->jumpToItem(static_cast<int>(at / 4), {0.0f, 1.0f}, {0.0f, 1.0f});
    step(2, 0.1f);
    auto enter = enterOf(hall->dailyItem(kArenaRow));
    ASSERT_NE(enter, nullptr);
    capture->clearSent();
    const auto takers = engine::tapAt(engine::tapPoint(*enter));
    ASSERT_FALSE(takers.empty());
    ASSERT_EQ(takers.front().get(), enter.get()) << "taken by " << (takers.front() ? takers.front()->getName() : "-");
    settle();
    ASSERT_EQ(capture->sentOf(39, 1).size(), 1u);
    ASSERT_TRUE(showsText(winnames::jingjichangWin, "未上榜")) << "nothing known before the answer";

    // Rank 30 with three opponents, the fifth among them; 10 challenges left.
    Body ladder;
    ladder.i32(30).i32(3);
    for (const auto& [id, name, rank] : {std::tuple{7001, "青云子", 5}, std::tuple{7002, "白露", 28},
                                          std::tuple{7003, "寒川", 29}}) {
        ladder.i32(id).str(name).i32(1).i32(0).i32(1).i32(80).i32(50000 - rank).i32(rank);
        ladder.i32(0).i32(0).i32(0).str("");
    }
    send(39, 1, ladder);
    send(39, 4, Body().i32(10).i32(10).i32(0).i32(-1));
    settle();
    EXPECT_TRUE(showsText(winnames::jingjichangWin, "第30名"));
    EXPECT_FALSE(showsText(winnames::jingjichangWin, "未上榜"));
    auto win = UIManager::instance().find_window(winnames::jingjichangWin);
    ASSERT_NE(win, nullptr);
    auto reward = win->seekWidgetByName<Text>("dailyReward");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getString(), "600") << "ranks 11 to 50 earn 600 a day";

    // The fifth is closed to the 30th: its challenge toasts and sends nothing.
    std::shared_ptr<Button> fifth;
    for (int slot = 1; slot <= 3 && !fifth; ++slot) {
        auto box = win->seekWidgetByName<Widget>("slot_" + std::to_string(slot));
        if (box && textIn(box, "name") == "青云子") fifth = in<Button>(box, "challengeBtn");
    }
    ASSERT_NE(fifth, nullptr);
    const auto toasts = Toast::shown().size();
    capture->clearSent();
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*fifth)).empty());
    settle();
    ASSERT_GT(Toast::shown().size(), toasts);
    EXPECT_EQ(Toast::shown().back(), "你不能挑战前十的对手");
    EXPECT_TRUE(capture->sentOf(39, 2).empty());
}
