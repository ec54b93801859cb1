// The calendar half of the activity model: the opening rule, the time slots,
// the state list with its hooks, the HUD's running or next activity with its
// countdown, the end hooks at the next scene entry, the return from the
// background, the two-weekday phase time and the entry request.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "tests/activity/ActivityTest.h"

namespace {

using activitytest::Activity;
using activitytest::Body;
using Kind = activitymodel::SlotPosition::Kind;

// Row 3 has three phases by open day: days 1 and 2 are open on every weekday, day 3 is held back,
// and from day 4 the listed weekdays decide. Weekday 0 is Sunday.
TEST(ActivityRule, RowThreeOverOpenDaysAndWeekdays) {
    const auto* row = ActivityConfig::getRow(3);
    ASSERT_NE(row, nullptr);
    for (int day = 1; day <= 5; ++day) {
        for (int weekday = 0; weekday <= 6; ++weekday) {
            SCOPED_TRACE("day " + std::to_string(day) + " weekday " + std::to_string(weekday));
            const auto r = activitymodel::isActivityOpen(*row, day, weekday);
            if (day <= 2) {
                EXPECT_TRUE(r.open);
            } else if (day == 3) {
                // Closed even on a listed weekday; heldBack tells this day from an ordinary day
                // off, where it stays false.
                EXPECT_FALSE(r.open);
                EXPECT_TRUE(r.heldBack);
            } else {
                // Monday, Wednesday, Thursday and Friday.
                const bool listed = weekday == 1 || weekday == 3 || weekday == 4 || weekday == 5;
                EXPECT_EQ(r.open, listed);
                EXPECT_FALSE(r.heldBack);
            }
        }
    }
    for (int id = 1; id <= 2; ++id) {
        const auto* everyDay = ActivityConfig::getRow(id);
        ASSERT_NE(everyDay, nullptr);
        // Day 9 lies beyond the opening phases tried above, so these rows must be open by their
        // weekdays alone.
        for (int weekday = 0; weekday <= 6; ++weekday) EXPECT_TRUE(activitymodel::isActivityOpen(*everyDay, 9, weekday).open);
    }
}

TEST(ActivityRule, EveryTimedActivityHasAScheduleAndTexts) {
    // Ids run from 1 without gaps, so a missing row stops the test here, with its id in the trace.
    for (int id = 1; id <= activitymodel::kTimedCount; ++id) {
        SCOPED_TRACE(id);
        const auto* row = ActivityConfig::getRow(id);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->starttimes.empty());
        EXPECT_NE(ActivityConfig::getActivityDes(id), nullptr);
    }
    for (int id = 1; id <= activitymodel::kDailyCount; ++id) EXPECT_NE(ActivityConfig::getFubenDes(id), nullptr) << id;
    EXPECT_EQ(ActivityConfig::getRow(1)->name, "仙魔战场");
    EXPECT_EQ(ActivityConfig::getActivityDes(3)->typeName, "仙\n宗");
}

// The hall's line of each activity and dungeon says what it is about: no two
// share the text after the name.
TEST(ActivityRule, EachDescriptionTellsItsOwnActivity) {
    // One set serves both lists, so a dungeon may not repeat an activity's text either.
    std::set<std::string> seen;
    const auto check = [&](const ActivityDesRow* des, int id) {
        ASSERT_NE(des, nullptr) << id;
        const std::string prefix = des->name + "：";
        // The name is cut off first; otherwise two equal texts under different names would pass as
        // different.
        const std::string body = des->desc.rfind(prefix, 0) == 0 ? des->desc.substr(prefix.size()) : des->desc;
        // The size is in bytes: at three bytes for a Chinese character in UTF-8, more than 20
        // means at least seven of them.
        EXPECT_GT(body.size(), 20u) << id << ": " << des->desc;
        EXPECT_TRUE(seen.insert(body).second) << id << " repeats: " << body;
    };
    for (int id = 1; id <= activitymodel::kTimedCount; ++id) check(ActivityConfig::getActivityDes(id), id);
    // The 100 only keeps dungeon ids apart from activity ids in a failure's message.
    for (int id = 1; id <= activitymodel::kDailyCount; ++id) check(ActivityConfig::getFubenDes(id), 100 + id);
}

TEST(ActivityRule, TimeSlotsAgainstTheClock) {
    ActivityScheduleRow row;
    row.starttimes = {"11:00", "17:00"};
    row.endtimes = {"11:20", "17:20"};
    // A slot includes its start minute and excludes its end: 11:00 runs, 11:20 already waits for
    // 17:00. The start text is filled only for Later, so Running and Over expect it empty.
    struct Case {
        int hour, minute;
        Kind kind;
        const char* start;
    } cases[] = {
        {10, 59, Kind::Later, "11:00"}, {11, 0, Kind::Running, ""}, {11, 19, Kind::Running, ""},
        {11, 20, Kind::Later, "17:00"}, {17, 0, Kind::Running, ""}, {17, 20, Kind::Over, ""},
        {23, 59, Kind::Over, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        const auto r = activitymodel::findCanPlayTime(row, c.hour, c.minute);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.start, c.start);
    }
    // A slot past midnight counts as over once its start has passed.
    ActivityScheduleRow late;
    late.starttimes = {"23:30"};
    late.endtimes = {"00:30"};
    EXPECT_EQ(activitymodel::findCanPlayTime(late, 23, 40).kind, Kind::Over);

    // The answer is the earlier time and whether it is the second argument; equal times count as
    // the second.
    EXPECT_EQ(activitymodel::Sort_ActivityTime("15:00", "12:30"), std::make_pair(std::string("12:30"), true));
    EXPECT_EQ(activitymodel::Sort_ActivityTime("09:00", "12:30"), std::make_pair(std::string("09:00"), false));
    EXPECT_EQ(activitymodel::Sort_ActivityTime("12:30", "12:30").second, true);
}

TEST_F(Activity, AStateListRunsTheHooksOfItsEntries) {
    clockAt(2, 10, 0);
    // Lit beforehand, so that the dot being off below shows the list's work and not a starting
    // value.
    KuaFuLeiTaiModel::instance().SetRedPointState(true);
    // Each entry is an id, a state (1 ready, 2 running, 3 ended) and a time.
    stateList({{8, 2, now() + 600}, {2, 3, now() - 60}, {7, 1, now() + 60}, {17, 2, now() + 900}, {13, 3, 0}});
    EXPECT_TRUE(noted("XianZongModel::onFireActivityEnd"));
    EXPECT_FALSE(ActivityExModel::instance().isShowBossPanel()) << "the treasure hunt's start alone shows nothing";
    EXPECT_FALSE(KuaFuLeiTaiModel::instance().CheckRedPoint()) << "the running ring contest's dot goes off";
    EXPECT_TRUE(model().getActivityStateById(8));
    EXPECT_FALSE(model().getActivityStateById(2));
    EXPECT_EQ(model().getActivityTimeById(8), now() + 600);
    // The list gave id 7 a time, but it is only ready, so its time reads 0.
    EXPECT_EQ(model().getActivityTimeById(7), 0);
    // Ended entries stay in the data; all five are counted.
    EXPECT_EQ(model().getActivityData().size(), 5u);
    EXPECT_TRUE(model().getneedNotice());
}

TEST_F(Activity, TheHudCountsDownTheRunningActivityOnTheGameClock) {
    clockAt(2, 10, 0);
    // Activity 14 ends sooner, yet 8 shows: the id decides, not the time left.
    stateList({{8, 2, now() + 600}, {14, 2, now() + 300}});
    ASSERT_TRUE(hudShown());
    // Of several running, the lowest id shows.
    EXPECT_EQ(hudName(), "全民夺宝");
    EXPECT_EQ(hudTime(), "00:10:00");
    EXPECT_TRUE(hud("Image_activity_tig")->isVisible());
    ASSERT_TRUE(model().downCountTimer);
    // Three seconds of game time bring 600 down to 597, which reads 00:09:57.
    pass(3.0f);
    EXPECT_EQ(hudTime(), "00:09:57");
    // More than a day left: the hours modulo 24.
    stateList({{8, 2, now() + 25 * 3600 + 5}});
    // 90005 seconds are 25 hours and 5 seconds; the day is dropped and hour 1 remains.
    EXPECT_EQ(hudTime(), "01:00:05");
}

TEST_F(Activity, ARunningActivityWhoseFeatureIsClosedShowsTheNextStart) {
    clockAt(2, 10, 0);
    // The cross-server beasts (feature 223) open at a level above the hero's.
    stateList({{18, 2, now() + 600}});
    ASSERT_TRUE(hudShown());
    // The hidden image is what tells a coming start from a running activity, since the name alone
    // could be either.
    EXPECT_FALSE(hud("Image_activity_tig")->isVisible());
    EXPECT_EQ(hudName(), "全民夺宝");
    EXPECT_EQ(hudTime(), "今天11:00");
}

TEST_F(Activity, NothingRunningShowsTodaysNextStartAndAllOverTomorrows) {
    clockAt(2, 10, 40);  // a Tuesday
    // State 0 runs nothing. The list must still hold an entry, as an empty one leaves the HUD's
    // state as it was.
    stateList({{1, 0, 0}});
    ASSERT_TRUE(hudShown());
    EXPECT_FALSE(hud("Image_activity_tig")->isVisible());
    EXPECT_EQ(hudName(), "全民夺宝");
    EXPECT_EQ(hudTime(), "今天11:00");

    clockAt(2, 23, 0);
    // The clock moved without a new list, so a scene entry is used to work the HUD out again.
    model().enterScene();
    // At 23:00 every start of today has passed, so the earliest start of tomorrow is shown.
    EXPECT_EQ(hudTime(), "明天00:00");
    EXPECT_EQ(hudName(), "真仙之路");
}

TEST_F(Activity, AnEmptyListChangesNothingOutsideADungeon) {
    clockAt(2, 10, 0);
    stateList({{8, 2, now() + 600}});
    // An empty list does not mean that nothing runs: activity 8 from the list before must survive
    // it.
    stateList({});
    EXPECT_TRUE(model().getActivityStateById(8));
    EXPECT_TRUE(hudShown());
}

TEST_F(Activity, EndHooksRunOnceAtTheNextSceneEntry) {
    int runs = 0;
    // A counting hook takes the place of the record's own, so the runs can be told apart from
    // other effects.
    model().getTimedRecord(3)->endFun = [&runs](int id) {
        EXPECT_EQ(id, 3);
        ++runs;
        return false;
    };
    stateList({{3, 3, 0}});
    stateList({{3, 3, 0}});
    // Two lists have reported the end, but the hook waits for a scene entry; both reports together
    // then make one run.
    EXPECT_EQ(runs, 0);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    EXPECT_EQ(runs, 1);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    // The first entry used up the pending end, so another entry without a new list runs nothing.
    EXPECT_EQ(runs, 1);
}

TEST_F(Activity, AfterTheBackgroundNothingRunsUntilTheNextList) {
    clockAt(2, 10, 0);
    stateList({{8, 2, now() + 600}});
    // The flag goes up before the call, as for a client that has really been in the background;
    // the server-time message below must take it down.
    model().setEnterBackground(true);
    model().EnterBackgroundActivity();
    for (int id = 1; id <= activitymodel::kTimedCount; ++id) EXPECT_FALSE(model().getActivityStateById(id)) << id;
    EXPECT_FALSE(model().downCountTimer);
    // rfind from position 0 matches only at the start, so this asks whether the text begins with
    // "today".
    EXPECT_NE(hudTime().rfind("今天", 0), std::string::npos);
    // The server time and an empty list: still nothing running.
    MailModel::instance().registerProtocol();
    send(26, 8, Body().i32(now()).i32(0).i32(10).i32(0));
    EXPECT_FALSE(model().isEnterBackground());
    // With the flag down, an empty list still brings nothing back: activity 8 needs a list that
    // names it.
    stateList({});
    EXPECT_FALSE(model().getActivityStateById(8));
}

TEST_F(Activity, ThePhaseTimeCountsDaysToTheNextWeekdayModuloSeven) {
    // Activity 16 runs on Tuesday and Friday, 20:00 to 20:30.
    struct Case {
        // Flag 1 counts to today's start: 19:00 to 20:00 is 3600. Flag 2 counts to the midnight
        // that begins the next listed day, not to 20:00: Tuesday 21:00 to Friday is 3 days less 21
        // hours, 183600 seconds. Friday to Tuesday is (2 - 5 + 7) mod 7, 4 days.
        int weekday, hour, minute;
        std::int64_t seconds;
        int flag;
    } cases[] = {
        {2, 19, 0, 3600, 1},                         // Tuesday before the start
        {2, 21, 0, 3 * 86400 - 21 * 3600, 2},        // Tuesday over: to Friday
        {3, 12, 0, 2 * 86400 - 12 * 3600, 2},        // Wednesday: to Friday
        {5, 21, 0, 4 * 86400 - 21 * 3600, 2},        // Friday over: to Tuesday
        {6, 8, 0, 3 * 86400 - 8 * 3600, 2},          // Saturday: to Tuesday
        {0, 8, 0, 2 * 86400 - 8 * 3600, 2},          // Sunday: to Tuesday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weekday);
        clockAt(c.weekday, c.hour, c.minute);
        const auto r = model().getOpenDayTime(16);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->seconds, c.seconds);
        EXPECT_EQ(r->flag, c.flag);
    }
    clockAt(2, 20, 10);
    stateList({{16, 2, now() + 1200}});
    // Flag 3 is the running phase, which counts to the end: from 20:10 to 20:30 are 20 minutes.
    EXPECT_EQ(model().getOpenDayTime(16)->flag, 3);
    EXPECT_EQ(model().getOpenDayTime(16)->seconds, 20 * 60);
    // The running war reaches the territory model (an open map recomputes its
    // countdown, tests/territory); the ready state sets its ready flag.
    LingdiModel::instance().reset();
    // The territory model was reset just before, so the ready flag can only come from this list.
    stateList({{16, 1, now() + 600}});
    EXPECT_TRUE(LingdiModel::instance().getReadyFlag());
    // The model is a singleton that outlives the test; a flag left set would reach the next one.
    LingdiModel::instance().reset();
    // Activity 1 has no such phase time, so the answer is empty rather than zero.
    EXPECT_FALSE(model().getOpenDayTime(1));
}

TEST_F(Activity, TheEntryRequestCarriesTheSceneOnlyWhenGiven) {
    // Without an activity nothing may be sent: three calls, two messages.
    model().reqEnterActivity(std::nullopt);
    model().reqEnterActivity(12);
    model().reqEnterActivity(16, 3001);
    const auto sent = capture->sentOf(174, 213);
    ASSERT_EQ(sent.size(), 2u);
    // The body ends after the id; no zero stands in for the scene that was not given.
    EXPECT_EQ(sent[0].body, Body().i32(12).bytes());
    EXPECT_EQ(sent[1].body, Body().i32(16).i32(3001).bytes());
}

}  // namespace
