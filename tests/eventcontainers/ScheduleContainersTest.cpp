// The containers that open their tabs by the stored times (the daily and
// server-merge containers), and the time service under them: the records,
// their spans, the announcements at a record's start and end, the
// development schedule.
#include <fstream>

#include <nlohmann/json.hpp>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/input/Event.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "tests/eventcontainers/EventContainerTest.h"
#include "tests/support/ResourceOverlay.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"

namespace eventtest {
namespace {

// Drives the daily model with the inherited helpers. The last two arguments of record are the
// start and end in seconds from the current clock, so -kDay and 0 mean started a day ago and
// ending now, and run moves that clock on. window() gives null while the window is closed, which
// the tests use as their check for closing.
class Daily : public EventContainerTest {
protected:
    static DailyActivityModel& daily() { return DailyActivityModel::instance(); }
    static DailyActivityWin* window() { return win<DailyActivityWin>(DailyActivityModel::kWindowName); }
};

// The record ends exactly at the current clock, so the first check passes only if the end is
// compared inclusively. Running 1.5 seconds then puts the clock past the end.
TEST_F(Daily, APageIsOpenFromItsStartToItsEndBothIncluded) {
    record(16, 1, -kDay, 0);
    EXPECT_EQ(daily().checkOpenMenu().size(), 1u) << "open at its end time";
    run(1.5f);
    EXPECT_TRUE(daily().checkOpenMenu().empty()) << "closed a second later";
}

// Record id 22 gives menu id 6, so the two numberings must not be mixed. The record's times are
// the same in both checks, and the flag on YunYingModel alone turns the page on.
TEST_F(Daily, TheHundredFoldPageNeedsItsCondition) {
    record(22, 1);
    EXPECT_TRUE(daily().checkOpenMenu().empty()) << "inside its times but isShowHundred is false";
    YunYingModel::instance().setShowHundred(true);
    ASSERT_EQ(daily().checkOpenMenu().size(), 1u);
    EXPECT_EQ(daily().checkOpenMenu()[0].id, 6);
}

// The opening step runs once per session of the model: checkIsOpen can be called on each level
// change, and openStepDone remembers that the button and the requests are dealt with until fini
// clears it.
TEST_F(Daily, TheFirstLevelUpAtTheOpenLevelAddsTheButtonAndTheTwoRequestsOnce) {
    testsupport::StandInNotes notes;
    record(16, 1);
    heroLevel(29);
    daily().checkIsOpen();
    EXPECT_FALSE(onSecondRow(OperationalActivitiesConfig::DAILY_ACTIVITY)) << "feature 175 opens at level 30";
    heroLevel(30);
    // The second call at level 30 is the point of the test: without the guard each request would
    // be counted twice below.
    daily().checkIsOpen();
    daily().checkIsOpen();
    EXPECT_TRUE(onSecondRow(OperationalActivitiesConfig::DAILY_ACTIVITY));
    EXPECT_EQ(notes.count("YunYingModel::requestHappyCharge"), 1u);
    EXPECT_EQ(notes.count("YunYingModel::requestConsumeRound"), 1u);
    auto button = daily().hudButton().widget();
    ASSERT_TRUE(button);
    testsupport::tap(*button);
    ASSERT_NE(window(), nullptr);
    // fini has to undo everything at once: the open window, the button on the second row, the step
    // flag and the stored times. The open call afterwards therefore finds no page and only toasts.
    daily().fini();
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(onSecondRow(OperationalActivitiesConfig::DAILY_ACTIVITY));
    EXPECT_FALSE(daily().openStepDone());
    daily().openDailyActivityWin();
    EXPECT_EQ(toasts("没有每日活动"), 1u) << "the times are forgotten";
}

// The window is closed for the first claim message, so the button's dot has to follow from the
// message itself and not from a page being built. The second message arrives with the window open
// and must clear the dot on both the button and the menu item.
TEST_F(Daily, AdvancementReturnClaimsLightTheButtonsRedDotAsTheyArrive) {
    OpenServerActivityModel::instance().init_fuli_cc();
    record(2, 1);
    heroLevel(30);
    daily().checkIsOpen();
    auto button = daily().hudButton().widget();
    ASSERT_TRUE(button) << "the advancement return is open";
    EXPECT_FALSE(button->getNoticeVisibleState());
    // The claim states of the advancement return: the second stage claimable, no tiers.
    deliver(151, 6, testsupport::Body().u8(2).u8(0).u8(1).u8(0).bytes());
    EXPECT_TRUE(button->getNoticeVisibleState()) << "a claim is due";
    daily().openDailyActivityWin();
    ASSERT_NE(window(), nullptr);
    // Only the third byte differs from the earlier message: 1 there lit the dot as claimable, 2
    // here stands for claimed and puts it out.
    deliver(151, 6, testsupport::Body().u8(2).u8(0).u8(2).u8(0).bytes());
    EXPECT_FALSE(button->getNoticeVisibleState()) << "claimed";
    ASSERT_FALSE(window()->tabs().items().empty());
    EXPECT_FALSE(window()->tabs().items()[0]->getNoticeVisibleState()) << "nor on its menu item";
}

// The index is the number of whole days since the start, plus one. One second short of 24 hours
// still gives 1, exactly 24 hours gives 2, 48 hours gives 3, and the last jump of five days makes
// seven whole days, so 8. The record runs for ten days so that the page stays open through all of
// these steps.
TEST_F(Daily, TheDayIndexCountsFromTheStartAndNamesTheAdvancementReturn) {
    recordPages();
    record(2, 1, 0, 10 * kDay);
    EXPECT_EQ(daily().getConfigIndex(2), std::optional<int>(1));
    EXPECT_EQ(daily().getConfigIndex(3), std::nullopt) << "a page without times";
    daily().openDailyActivityWin();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getMenuList()[0].text, "坐骑返还") << "day 1";
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->args.winName, "dailyActivityWin");
    EXPECT_EQ(pages[0]->args.day, std::optional<int>(1));
    // The window is hidden before the clock moves and opened again afterwards, so each menu text
    // is read from a fresh opening with the index of that day.
    UIManager::instance().hide_window(DailyActivityModel::kWindowName);
    GameModel::instance().setServerTime(now() + kDay - 1);
    EXPECT_EQ(daily().getConfigIndex(2), std::optional<int>(1)) << "day 1 lasts 24 hours";
    GameModel::instance().setServerTime(now() + 1);
    EXPECT_EQ(daily().getConfigIndex(2), std::optional<int>(2));
    GameModel::instance().setServerTime(now() + kDay);
    daily().openDailyActivityWin();
    EXPECT_EQ(window()->getMenuList()[0].text, "神兵返还") << "day 3";
    UIManager::instance().hide_window(DailyActivityModel::kWindowName);
    GameModel::instance().setServerTime(now() + 5 * kDay);
    // Day 8 gets the same general text that upstepReturnText gives for a missing index.
    daily().openDailyActivityWin();
    EXPECT_EQ(window()->getMenuList()[0].text, "进阶返还") << "day 8";
    EXPECT_STREQ(DailyActivityModel::upstepReturnText(std::nullopt), "进阶返还") << "no times";
}

// From 19:00 the record has 34 hours left, yet the clock part expected is 05:00:00, which equals
// the time left until midnight, and not the ten hours beyond a whole day. The third argument of
// showLeftTime selects the form without the day count.
TEST_F(Daily, TheCountdownShowsTheDaysOutsideTheDailyWindowOnly) {
    clockAt(19, 0, 0);
    record(16, 1, -60, kDay + 10 * 3600);
    auto outside = engine::Text::create("");
    daily().showLeftTime(outside, 1);
    EXPECT_EQ(outside->getString(), "1天 05:00:00");
    auto inside = engine::Text::create("");
    daily().showLeftTime(inside, 1, true);
    EXPECT_EQ(inside->getString(), "05:00:00");
}

// The page ends at 23:59:59.5, just before midnight, and the two-second run carries the clock over
// the change of day while the window is open. The single toast shows that the closing is reported
// once.
TEST_F(Daily, TheChangeOfDayClosesTheWindowOnAnEndedPage) {
    recordPages();
    clockAt(23, 59, 59);
    record(16, 1, -60, 0.5);
    daily().openDailyActivityWin();
    auto label = engine::Text::create("");
    daily().showLeftTime(label, 1, true);
    run(2.0f);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(toasts("活动已经结束！"), 1u);
}

// Same pattern as the daily fixture, for the server-merge model and its window.
class HeFu : public EventContainerTest {
protected:
    static HeFuActivityModel& hefu() { return HeFuActivityModel::instance(); }
    static HefuActivityWin* window() { return win<HefuActivityWin>(HeFuActivityModel::kWindowName); }
};

// Both boundaries are hit exactly: the runs stop at 1 second, the start, and at 3 seconds, the
// end, so an exclusive comparison on either side fails. Index 7 is there to show that the index
// plays no part in the decision.
TEST_F(HeFu, ARowIsOpenFromItsStartToItsEndWhateverItsIndex) {
    record(48, 7, 1, 3);
    EXPECT_TRUE(hefu().checkOpenMenu().empty()) << "a second before its start";
    run(1.0f);
    EXPECT_EQ(hefu().checkOpenMenu().size(), 1u) << "at its start";
    run(2.0f);
    EXPECT_EQ(hefu().checkOpenMenu().size(), 1u) << "at its end";
    run(1.5f);
    EXPECT_TRUE(hefu().checkOpenMenu().empty());
}

// Removing the button is the job of fini alone. Once both rows have ended, addHeFuActivityBtn
// leaves the existing button in place, and a tap on it then has no tab to open and answers with a
// toast.
TEST_F(HeFu, TheButtonStaysAfterTheLastRowEndsAndThenOnlyToasts) {
    recordPages();
    record(48, 4, -60, 2);
    record(12, 4, -60, 2);
    heroLevel(36);
    hefu().addHeFuActivityBtn();
    EXPECT_FALSE(onThirdRow(OperationalActivitiesConfig::HEFU)) << "feature 199 opens at level 37";
    heroLevel(37);
    hefu().addHeFuActivityBtn();
    ASSERT_TRUE(onThirdRow(OperationalActivitiesConfig::HEFU));
    testsupport::tap(*hefu().hudButton().widget());
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(menuIds(*window()), (std::vector<int>{2, 5}));
    EXPECT_EQ(window()->getCurrentId(), std::optional<int>(2)) << "the territory contest first";
    hefu().openYunYingWin(2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]->args.winName, "HefuActivityWin") << "the class name, not the window name";
    UIManager::instance().hide_window(HeFuActivityModel::kWindowName);
    // Both records end 2 seconds after they were set, so 3 seconds leave no row open.
    run(3.0f);
    hefu().addHeFuActivityBtn();
    EXPECT_TRUE(onThirdRow(OperationalActivitiesConfig::HEFU)) << "the button stays until the reset";
    testsupport::tap(*hefu().hudButton().widget());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(toasts("没有合服活动了"), 1u);
    EXPECT_FALSE(hefu().hudButton().widget()->getNoticeVisibleState()) << "never a red dot";
    hefu().fini();
    EXPECT_FALSE(onThirdRow(OperationalActivitiesConfig::HEFU));
}

// Works on the time service directly; the container models appear in these tests only to show that
// its records and announcements reach them.
class TimeService : public EventContainerTest {
protected:
    static yunyingtimemodel& service() { return yunyingtimemodel::instance(); }
};

// endTime is left unset, which means the record has no end. Such a record must count as running
// after its start, although endOrZero gives 0: a span test that took this 0 as a real end would
// see it as long over. The three lookups must return the same pointer.
TEST_F(TimeService, ARecordAnswersWhileTheClockLiesInItsSpanAndStaysReadOnly) {
    YunyingRecord r;
    r.id = 59;
    r.index = 5;
    r.startTime = now() + 2;
    service().setRecord(r);
    EXPECT_EQ(service().getYunyingById(59), nullptr) << "before its start";
    run(2.5f);
    const auto* running = service().getYunyingById(59);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running, service().getTimeById(59)) << "one record per id";
    EXPECT_EQ(running, service().YunyingTimeData(59));
    EXPECT_EQ(running->endOrZero(), 0.0) << "a missing end reads as 0";
    EXPECT_FALSE(running->endTime) << "and is never written into the record";
    EXPECT_TRUE(FestivalActivityModel::instance().row(2)->startTime) << "the record reached the festival's row";
}

// The two payloads differ in type: the opening carries the whole YunyingRecord, the closing only
// an int with the id. A listener that asks for the wrong one has to expect null, which is logged
// here as -1.
TEST_F(TimeService, AStartAndAnEndAreAnnouncedAndRunTheEventsOwnOperations) {
    std::vector<std::string> events;
    auto opened = CustomEventHelper::listenEvent(CustomEvent::ActivityOpen, [&](engine::EventCustom* e) {
        const auto* r = e->getUserDataAs<YunyingRecord>();
        events.push_back("open " + std::to_string(r ? r->id : -1));
    });
    auto closed = CustomEventHelper::listenEvent(CustomEvent::ActivityClose, [&](engine::EventCustom* e) {
        const auto* id = e->getUserDataAs<int>();
        events.push_back("close " + std::to_string(id ? *id : -1));
    });
    heroLevel(45);
    // The span runs from 1.5 to 4 seconds. The first run stops at 2, inside it, and the second at
    // 6, beyond it, so one crossing falls into each run.
    record(59, 5, 1.5, 4);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(onThirdRow(OperationalActivitiesConfig::FESTIVAL));
    run(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"open 59"}));
    EXPECT_TRUE(onThirdRow(OperationalActivitiesConfig::FESTIVAL)) << "the festival's open check ran";
    run(4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"open 59", "close 59"})) << "the end once";
    EXPECT_FALSE(onThirdRow(OperationalActivitiesConfig::FESTIVAL)) << "the festival's last tab ended: its reset ran";
    // Entering the game announces only records that are running at that moment; 59 has ended, so
    // the log stays at two entries.
    service().onEnterGame();
    EXPECT_EQ(events.size(), 2u) << "nothing runs at entry";
    record(27, 0);
    service().onEnterGame();
    EXPECT_EQ(events.back(), "open 27") << "a running activity is announced again at game entry";
    // Removing a running record announces its close at once, without waiting for its end time. A
    // container therefore closes the same way whether the time ran out or the record was
    // withdrawn.
    service().removeRecord(27);
    EXPECT_EQ(events.back(), "close 27");
}

TEST_F(TimeService, TheDevelopmentScheduleIsAPlainFileUnderItsFolder) {
    EXPECT_EQ(yunyingtimemodel::devScheduleFile("events.json"), std::optional<std::string>("res/dev/events.json"));
    // The name must be a plain file name ending in .json. Parent folders, subfolders and absolute
    // paths are refused, as is another extension; ..json has the right ending and no slash but is
    // refused too.
    for (const char* bad : {"", "../app_config.json", "sub/events.json", "/etc/passwd", "events.txt", "..json"}) {
        EXPECT_EQ(yunyingtimemodel::devScheduleFile(bad), std::nullopt) << bad;
    }
    const double base = now();
    // One event of each container and the events that run on their own: every row of the file.
    std::ifstream file("res/dev/events.json");
    // With false as the last argument the parser returns a discarded value instead of throwing, so
    // a file that is absent or malformed is caught by the is_object check. That check must come
    // before the records are indexed.
    const auto shipped = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(shipped.is_object());
    // The return value is the number of rows taken, so equality with the array's size proves that
    // not one shipped row was skipped.
    EXPECT_EQ(service().loadDevSchedule("res/dev/events.json", base), static_cast<int>(shipped["records"].size()));
    EXPECT_NE(service().getYunyingById(59), nullptr);
    EXPECT_NE(service().getYunyingById(112), nullptr);
    EXPECT_EQ(FestivalActivityModel::instance().checkOpenMenu().size(), 10u)
        << "double experience, four boss pages, sign-in, lucky number, exchange, fireworks and envelopes";
    // The daily container also shows the dungeon feast and the national day's recharge pages by their times.
    EXPECT_GE(DailyActivityModel::instance().checkOpenMenu().size(), 2u);
    // The dungeon feast is a page of the server-merge container too, beside the overlord, the contest,
    // the exchange and the server-opening fight-power ranking: all five tabs.
    EXPECT_EQ(HeFuActivityModel::instance().checkOpenMenu().size(), 5u);
}

// The file is valid JSON, so the skipping is done row by row: id 0, a row without an id, one
// without a start and a bare string are dropped, and the last row still loads, giving 1. An absent
// file gives 0 rather than an error.
TEST_F(TimeService, BadScheduleRowsAreSkipped) {
    testsupport::ResourceOverlay overlay;
    overlay.write("res/dev/broken.json", R"({"records": [{"id": 0, "start": 0}, {"start": 5}, {"id": 16}, "x",
                                           {"id": 16, "index": 1, "start": 0, "end": 60}]})");
    overlay.use();
    EXPECT_EQ(service().loadDevSchedule("res/dev/broken.json", now()), 1);
    EXPECT_EQ(service().loadDevSchedule("res/dev/absent.json", now()), 0);
}

}  // namespace
}  // namespace eventtest
