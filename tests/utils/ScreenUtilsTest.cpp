// Quitting, the loading overlay, first-time marks and the two count-downs,
// on virtual frames.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "UtilsTest.h"
#include "common/helpers/EngineGlobal.h"
#include "common/utils/ActivityTimeText.h"
#include "common/utils/Utils.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/ServerTime.h"

namespace {

using utilstest::UtilsTest;

// The subclasses add a suite name of their own to the shared fixture, so the groups can be run and
// reported apart.
class FirstTime : public UtilsTest {};
class ExitDialog : public UtilsTest {};
class CountDown : public UtilsTest {
protected:
    // Frames of 0.25 s for the given number of seconds.
    void pass(double seconds) { step(static_cast<int>(seconds * 4 + 0.5), 0.25f); }

    // The fixture object outlives TearDown, which expects no running timers. A test whose
    // count-down has not reached its end must therefore stop this timer itself.
    Timer timer;
    std::vector<std::string> texts;
    int ended = 0;
};

// The marks of a key are kept in one string, "xx" followed by the hero id for each mark, appended
// in the order they are set. Looking up a mark has to compare the whole id, because one id can be
// the beginning of another.
TEST_F(FirstTime, MarksMatchWholeIdsAndAreAddedOnce) {
    const std::string key = "caiShenJuBao";
    // The first call creates the hero; later calls in the same test change the id of that same
    // hero.
    heroWithId(1001);
    EXPECT_TRUE(Utils::isFirstTime(key)) << "nothing stored yet";
    Utils::setFirstTime(key);
    EXPECT_FALSE(Utils::isFirstTime(key));
    Utils::setFirstTime(key);
    EXPECT_EQ(sharedUserDefault().getStringForKey(key), "xx1001") << "a mark is added once";

    // The stored text is "xx1001", which contains "xx100". A plain substring search would take
    // hero 100 as marked.
    heroWithId(100);
    EXPECT_TRUE(Utils::isFirstTime(key)) << "hero 100 is not marked by the mark of hero 1001";
    heroWithId(2002);
    EXPECT_TRUE(Utils::isFirstTime(key));
    Utils::setFirstTime(key);
    EXPECT_EQ(sharedUserDefault().getStringForKey(key), "xx1001xx2002");
    heroWithId(1001);
    EXPECT_FALSE(Utils::isFirstTime(key));
    heroWithId(10);
    EXPECT_TRUE(Utils::isFirstTime(key)) << "a mark is matched whole, also at the end";
    heroWithId(1);
    EXPECT_TRUE(Utils::isFirstTime(key));
    EXPECT_TRUE(Utils::isFirstTime("jingjichang")) << "keys are apart";
}

TEST_F(FirstTime, MarksStoredByEarlierRunsAreRead) {
    // Writing the preference directly fixes the stored format: a change to it would lose the marks
    // that players already have on disk.
    ASSERT_TRUE(sharedUserDefault().setStringForKey("jingjichang", "xx1001xx1002"));
    heroWithId(1002);
    EXPECT_FALSE(Utils::isFirstTime("jingjichang"));
    heroWithId(100);
    EXPECT_TRUE(Utils::isFirstTime("jingjichang"));
    // Id 100 is the beginning of both stored ids and still gets a mark of its own, added behind
    // them.
    Utils::setFirstTime("jingjichang");
    EXPECT_EQ(sharedUserDefault().getStringForKey("jingjichang"), "xx1001xx1002xx100");
}

TEST_F(FirstTime, WithoutAHeroNothingIsMarked) {
    // No hero exists until heroWithId is called, and the rest of the test rests on that.
    ASSERT_EQ(EntityManager::instance().get_player_avatar(), nullptr);
    Utils::setFirstTime("caiShenJuBao");
    EXPECT_FALSE(sharedUserDefault().hasKey("caiShenJuBao"));
    ASSERT_TRUE(sharedUserDefault().setStringForKey("caiShenJuBao", "xx1001"));
    // Without a hero there is no id to look for, so the answer is "first time" even though the key
    // holds a mark.
    EXPECT_TRUE(Utils::isFirstTime("caiShenJuBao"));
}

TEST_F(ExitDialog, OnlyWithTheWindowManagerLoaded) {
    // The scene manager's start reaches the window manager; before it is
    // loaded the flag is off.
    Config::instance().showUi = false;
    native::ScopedLogCapture log;
    Utils::showExitGameDialog();
    EXPECT_TRUE(log.contains("Utils:showExitGameDialog()"));
    EXPECT_TRUE(Popup::openPopups().empty()) << "no window manager, no box";

    Config::instance().showUi = true;
    Utils::showExitGameDialog();
    Utils::showExitGameDialog();
    const auto boxes = Popup::openPopups();
    ASSERT_EQ(boxes.size(), 1u) << "the second request replaces the first box";
    const auto& box = boxes.front();
    EXPECT_EQ(box->content(), "{c=32373b}是否退出游戏？");
    EXPECT_EQ(box->buttonCount(), 2);
    EXPECT_FALSE(box->title().has_value());
    EXPECT_FALSE(box->contentSize().has_value());
    EXPECT_EQ(box->uniqueKey(), std::string("ExitGameConfirm"));

    box->clickCancel();
    EXPECT_TRUE(Popup::openPopups().empty());
    // A frame passes before the check, so that an end requested by the button would have had time
    // to take effect.
    step();
    EXPECT_FALSE(director().isEnded()) << "cancel only closes the box";
}

TEST_F(ExitDialog, ConfirmEndsTheApplication) {
    // The fixture's reset turns this flag off, so a test that expects the box has to turn it on.
    Config::instance().showUi = true;
    Utils::showExitGameDialog();
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    Popup::openPopups().front()->clickOk();
    step();
    EXPECT_TRUE(director().isEnded());
}

TEST_F(ExitDialog, TheLoadingBarIsTheOverlay) {
    Utils::showLoadingBar("正在重连", 155.0f, 25.0f, 0);
    EXPECT_TRUE(LoadingOverlay::isVisible());
    EXPECT_EQ(LoadingOverlay::text(), "正在重连");
    EXPECT_EQ(LoadingOverlay::x(), 155.0f);
    // An opacity of 0 is a real value and must not be taken for "not given", which would yield the
    // default instead.
    EXPECT_EQ(LoadingOverlay::opacity(), 0);
    // The omitted position and opacity go back to their defaults; the 155 and 0 of the call before
    // are not carried over.
    Utils::showLoadingBar("正在登录");
    EXPECT_EQ(LoadingOverlay::text(), "正在登录");
    EXPECT_FALSE(LoadingOverlay::x().has_value()) << "at the centre";
    EXPECT_EQ(LoadingOverlay::opacity(), LoadingOverlay::kDefaultOpacity);
    EXPECT_TRUE(LoadingOverlay::isVisible()) << "showing again only changes what it shows";
    // Showing is not counted: after two calls that show the overlay, one call hides it, and hiding
    // it again changes nothing.
    Utils::hideLoadingBar();
    EXPECT_FALSE(LoadingOverlay::isVisible());
    Utils::hideLoadingBar();
    EXPECT_FALSE(LoadingOverlay::isVisible());
}

TEST_F(CountDown, DownCounterOfZeroTicksOnceAndEnds) {
    std::vector<double> lefts;
    // The first tick runs inside this call, before any frame. With nothing left to count, the end
    // step follows at once and the timer is left idle.
    Utils::CreateDownCounter(
        timer, 0,
        [&](const std::string& text, double, double left) {
            texts.push_back(text);
            lefts.push_back(left);
        },
        [&] { ++ended; });
    EXPECT_EQ(texts, std::vector<std::string>{"0秒"});
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(timer.isIdle());
    // Twelve more frames show that neither the tick nor the end step stays scheduled.
    pass(3);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(ended, 1);
}

TEST_F(CountDown, DownCounterCountsThePassingSeconds) {
    Utils::CreateDownCounter(
        timer, 3725, [&](const std::string& text, double, double) { texts.push_back(text); }, [&] { ++ended; }, 1.0,
        true);
    ASSERT_EQ(texts.size(), 1u);
    // 3725 s is 1 hour, 2 minutes and 5 seconds; the text stops at the minutes.
    EXPECT_EQ(texts[0], "1小时2分");

    texts.clear();
    // The timer is still running the long count-down here. Starting another one on it drops the
    // first without its end step, which is why ended is 1 and not 2 below.
    Utils::CreateDownCounter(
        timer, 3, [&](const std::string& text, double, double) { texts.push_back(text); }, [&] { ++ended; });
    EXPECT_EQ(texts, std::vector<std::string>{"3秒"}) << "the new count-down replaces the old one";
    pass(1);
    EXPECT_EQ(texts.back(), "2秒");
    pass(2);
    // A count of 3 gives four texts, at 0, 1, 2 and 3 seconds, because both the start value and
    // the zero are shown.
    EXPECT_EQ(texts, (std::vector<std::string>{"3秒", "2秒", "1秒", "0秒"}));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(timer.isIdle());
}

TEST_F(CountDown, DownCounterMayCloseItsOwnerAtTheEnd) {
    // The timer is held by pointer so that the end step can destroy it from inside its own
    // callback. The count-down must not touch the timer once it has called that step.
    auto owned = Timer::create();
    Utils::CreateDownCounter(
        *owned, 1, [&](const std::string& text, double, double) { texts.push_back(text); },
        [&] {
            ++ended;
            owned.reset();  // the window that held the timer closes
        });
    // This runs one second past the end, so a tick still scheduled on the destroyed timer would
    // come up here.
    pass(2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(owned, nullptr);
}

// The server time whose local date is 2021-06-10 at the given time of day.
double serverTimeAt(int hour, int min, int sec) { return testsupport::serverTimeOf(2021, 6, 10, hour, min, sec); }

TEST_F(CountDown, ActivityTimeRunsToTheEndOfTheServerDay) {
    const double now = serverTimeAt(23, 59, 58);
    GameModel::instance().setServerTime(now);
    // The end lies half a day ahead, past midnight, yet the text counts to the end of the server
    // day: from 23:59:58 that is two seconds. The half day adds no whole day, so no day part is
    // shown.
    Utils::showActivityTime(
        timer, now + 0.5 * 86400, [&](const std::string& text) { texts.push_back(text); }, [&] { ++ended; });
    EXPECT_EQ(texts, std::vector<std::string>{"00:00:02"}) << "the first tick runs at once";
    pass(1);
    EXPECT_EQ(texts.back(), "00:00:01");
    EXPECT_EQ(ended, 0);
    pass(1);
    EXPECT_EQ(ended, 1);
    // The end step takes the place of a tick at zero: the texts are 00:00:02 and 00:00:01, and no
    // "00:00:00" follows.
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_TRUE(timer.isIdle());
}

TEST_F(CountDown, ActivityTimeShowsWholeDaysAhead) {
    const double now = serverTimeAt(22, 30, 0);
    GameModel::instance().setServerTime(now);
    // The text joins two separate figures: the whole days to the end time, 2.5 cut down to 2, and
    // the time left in the server day, 24:00:00 - 22:30:00 = 01:30:00. It is not the exact time
    // left until the end.
    Utils::showActivityTime(timer, now + 2.5 * 86400, [&](const std::string& text) { texts.push_back(text); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "2天 01:30:00");
    // This count-down has hours to go, so it is stopped by hand before TearDown counts the running
    // timers.
    timer.stop();

    texts.clear();
    Utils::showActivityTime(timer, std::nullopt, [&](const std::string& text) { texts.push_back(text); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "01:30:00") << "no end time counts as 0: no days";
    timer.stop();
}

TEST_F(CountDown, ActivityTimeTakesTheTimeOfDayFromTheAdvancingClock) {
    // The last sync was at 23:00:00; the clock has run on for 30 minutes since.
    GameModel::instance().setServerTime(serverTimeAt(23, 0, 0));
    // 1800 s at four frames a second are 7200 frames, which carry the clock from 23:00 to 23:30.
    pass(1800);
    Utils::showActivityTime(timer, std::nullopt, [&](const std::string& text) { texts.push_back(text); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "00:30:00") << "not 01:00:00, the time left at the last sync";
    timer.stop();
}

TEST_F(CountDown, EndTimeAndDateTexts) {
    struct Case {
        double remaining;
        const char* text;
    };
    // Unlike the activity text, this one shows the day part even when it is 0, and a negative
    // remainder is shown as zero time. The first case splits into 2 days of 86400 s and 5 hours of
    // 3600 s.
    for (const Case& c : {Case{2 * 86400 + 5 * 3600, "2天05:00:00"}, Case{59, "0天00:00:59"},
                          Case{86400, "1天00:00:00"}, Case{-5, "0天00:00:00"}}) {
        EXPECT_EQ(ActivityTimeText::endTimeText(c.remaining), c.text) << c.remaining;
    }
    // Starting at noon keeps both dates right even where a change of daylight saving moves the
    // local time by an hour within the span.
    const double start = serverTimeAt(12, 0, 0);  // 10 June 2021
    EXPECT_EQ(ActivityTimeText::monthDayText(start), "6月10日");
    // The span crosses a month end: 20 of the 25 days use up June and the other 5 run into July.
    // The second date therefore has to come from the calendar and not from adding to the day.
    EXPECT_EQ(ActivityTimeText::monthDaySpanText(start, start + 25 * 86400), "6月10日~7月5日");
}

TEST_F(CountDown, ActivityTimeNeedsTheGameClock) {
    native::ScopedLogCapture log;
    // The fixture has reset the game model and no server time is set here. The call then logs a
    // line and returns without the immediate first tick and without starting the timer.
    Utils::showActivityTime(timer, 0, [&](const std::string& text) { texts.push_back(text); });
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(timer.isIdle());
    EXPECT_TRUE(log.contains("showActivityTime"));
}

// A window-like owner of the timer a count-down runs on.
struct CountDownOwner {
    // The timer is held by value, so destroying the owner destroys the timer with it.
    Timer timer;
};

// A timer never moves, and neither does an owner that holds one, so a
// count-down's reference to its timer cannot be left on a moved-from one.
static_assert(!std::is_move_constructible_v<CountDownOwner> && !std::is_move_assignable_v<CountDownOwner>);

TEST_F(CountDown, ACountDownEndsWithTheOwnerOfItsTimer) {
    // At noon the activity count-down has twelve hours to run, so it cannot reach its own end
    // during the 13 seconds of a case.
    GameModel::instance().setServerTime(serverTimeAt(12, 0, 0));
    using Start = std::function<void(Timer&)>;
    struct Case {
        const char* name;
        Start start;
        bool closeInsideATick;  // the owner closes from the count-down's own tick
    };
    const auto tick = [this](const std::string& text) { texts.push_back(text); };
    const auto downTick = [this](const std::string& text, double, double) { texts.push_back(text); };
    const auto end = [this] { ++ended; };
    // The owner is declared outside the loop because closingTick refers to it and resets it from
    // within a tick.
    std::unique_ptr<CountDownOwner> owner;
    const auto closingTick = [&](const std::string& text) {
        texts.push_back(text);
        // The first text arrives while the starting call is still running with a reference to the
        // timer. Closing at the second text destroys the owner from a scheduled tick instead.
        if (texts.size() == 2) owner.reset();
    };
    const std::vector<Case> cases = {
        {"down counter, owner closed between ticks", [&](Timer& t) { Utils::CreateDownCounter(t, 10, downTick, end); },
         false},
        {"activity time, owner closed between ticks", [&](Timer& t) { Utils::showActivityTime(t, 0, tick, end); },
         false},
        {"down counter, owner closed by its tick",
         [&](Timer& t) {
             Utils::CreateDownCounter(
                 t, 10, [&](const std::string& text, double, double) { closingTick(text); }, end);
         },
         true},
        {"activity time, owner closed by its tick", [&](Timer& t) { Utils::showActivityTime(t, 0, closingTick, end); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        texts.clear();
        ended = 0;
        // The number is taken before the owner exists, so the check below compares against it and
        // does not assume that no other timer runs.
        const std::size_t othersRunning = Timer::runningCount();
        owner = std::make_unique<CountDownOwner>();
        c.start(owner->timer);
        pass(1);
        ASSERT_EQ(texts.size(), 2u) << "the first tick at once, the second a second later";
        // In the other two cases the tick has already closed the owner during pass(1).
        if (!c.closeInsideATick) owner.reset();
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(Timer::runningCount(), othersRunning);
        // Ticking on would touch the freed owner (AddressSanitizer).
        pass(12);
        // The 12 seconds reach past the full 10 of the down counter, so one that had survived
        // would have shown more texts and called its end step.
        EXPECT_EQ(texts.size(), 2u) << "no tick after the owner has gone";
        EXPECT_EQ(ended, 0) << "a count-down cut short does not end";
    }
}

}  // namespace
