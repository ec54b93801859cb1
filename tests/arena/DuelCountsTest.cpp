// The count-down window and the duel HUD: counts on the game clock, their
// ends at the first tick at 0 or less, the fight timer's restart, the round
// banner and the bars.
#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "gamecore/systems/jingjichang/view/CountDownWin.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/arena/ArenaFixture.h"

namespace {

using namespace arenatest;

// Drives the count-down window and the duel HUD through the model, the HUD's own methods and peer
// messages, then compares label texts after moving the game clock. The countDown() helper samples
// once a second, so the length of its result tells when the window closed. Offsets such as 1.05 s
// put a reading just past a tick instead of on it.
class DuelCounts : public ArenaTest {
protected:
    // The texts the count-down shows, one per second, until it closes (at most `limit`).
    std::vector<std::string> countDown(double start, int limit) {
        JingjichangModel::instance().ShowCountdown(start);
        std::vector<std::string> shown;
        // A window gone before the limit ends the sampling, so a result shorter than the limit
        // proves the close; one of exactly limit entries would not.
        for (int i = 0; i < limit; ++i) {
            auto win = CountDownWin::find();
            if (!win) break;
            shown.push_back(win->timeText());
            seconds(1.0);
        }
        return shown;
    }
};

TEST_F(DuelCounts, SixtySecondsCountToZeroAndCloseATickLater) {
    const auto shown = countDown(60, 70);
    ASSERT_EQ(shown.size(), 61u) << "01:00 to 00:00, closed a second after 00:00";
    EXPECT_EQ(shown.front(), "01:00");
    EXPECT_EQ(shown[1], "00:59");
    EXPECT_EQ(shown[59], "00:01");
    EXPECT_EQ(shown[60], "00:00");
}

TEST_F(DuelCounts, AFractionalStartShowsZeroTwiceThenCloses) {
    const auto shown = countDown(10.5, 20);
    // The remainders are 10.5, 9.5 and so on, shown rounded down: index 10 is 0.5 and index 11 is
    // -0.5, and both read 00:00.
    ASSERT_EQ(shown.size(), 12u) << "10.5 down to -0.5";
    EXPECT_EQ(shown.front(), "00:10");
    EXPECT_EQ(shown[9], "00:01");
    EXPECT_EQ(shown[10], "00:00");
    EXPECT_EQ(shown[11], "00:00");
    EXPECT_EQ(CountDownWin::find(), nullptr);
}

TEST_F(DuelCounts, ZeroClosesAtTheFirstTickAndHoursAreNotShown) {
    EXPECT_EQ(countDown(0, 5), (std::vector<std::string>{"00:00"}));
    JingjichangModel::instance().ShowCountdown(3725);
    // 3725 s is 1 h 2 min 5 s; the label keeps the 2 and the 5 and drops the hour.
    EXPECT_EQ(CountDownWin::find()->timeText(), "02:05");
}

TEST_F(DuelCounts, ASecondCountKeepsTheRunningOneAndAResyncMovesIt) {
    JingjichangModel::instance().ShowCountdown(120);
    seconds(1.05);
    JingjichangModel::instance().ShowCountdown(30);
    seconds(1.0);
    // 120 less two ticks is 118, so the start with 30 was ignored.
    EXPECT_EQ(CountDownWin::find()->timeText(), "01:58");
    GameModel::instance().setServerTime(GameModel::instance().getServerTimeStamp() + 60);
    seconds(1.0);
    // Three ticks and the 60 s jump leave 120 - 3 - 60 = 57.
    EXPECT_EQ(CountDownWin::find()->timeText(), "00:57");
}

TEST_F(DuelCounts, TheFightTimerRestartsAndEndsAtZeroOrLess) {
    auto win = UIManager::instance().showWindowAs<PkWin>(PkWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->ShowUpdateTimeValue(30);
    seconds(2.05);
    win->ShowUpdateTimeValue(10);
    EXPECT_EQ(win->timeText(), "00:10");
    seconds(1.0);
    EXPECT_EQ(win->timeText(), "00:09");
    // A remainder that skips 0 (a resync) still ends the timer.
    GameModel::instance().setServerTime(GameModel::instance().getServerTimeStamp() + 9.5);
    // The 9 s left less the 9.5 s jump is already -0.5, so no tick reads exactly 0 and a test for
    // equality would count on.
    seconds(1.0);
    seconds(1.0);
    EXPECT_FALSE(win->fightCounting());
    EXPECT_TRUE(capture->sentOf(26, 33).empty()) << "an arena duel's end sends nothing";
}

TEST_F(DuelCounts, BannersThreeSecondsApartStayFiveSecondsAfterTheSecond) {
    auto win = UIManager::instance().showWindowAs<PkWin>(PkWin::kWindowName);
    win->ShowCurHuiHeText(1);
    seconds(3.0);
    win->ShowCurHuiHeText(2);
    EXPECT_EQ(win->banner()->getRenderFile(), "ui/jingjichang/huihe_2.png");
    // This is 7.8 s after the first banner but 4.8 s after the second, so a five-second hide still
    // pending from the first would have cleared it by now.
    seconds(4.8);
    EXPECT_TRUE(win->banner()->isVisible());
    seconds(0.4);
    EXPECT_FALSE(win->banner()->isVisible());
}

TEST_F(DuelCounts, TheOpponentFillsTheHudAndAnEmptyBarShowsZero) {
    MainPanel::open();
    capture->peer.send(39, 16, Body().i32(45).str("敌手").i32(0).i32(0).i32(1).i32(12345).i32(2).bytes());
    settle();
    auto win = PkWin::find();
    ASSERT_NE(win, nullptr);
    // Both hit point figures in the message are 0, so the percentage must not be a plain division
    // by the maximum.
    EXPECT_FLOAT_EQ(win->bar(false)->getPercent(), 0.0f);
    EXPECT_FLOAT_EQ(PkWin::hpPercent(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(PkWin::hpPercent(50, 200), 25.0f);
    capture->peer.send(39, 16, Body().i32(45).str("敌手").i32(800).i32(800).i32(1).i32(12345).i32(2).bytes());
    settle();
    capture->peer.send(39, 17, Body().u32(200).bytes());
    settle();
    EXPECT_FLOAT_EQ(win->bar(false)->getPercent(), 25.0f);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("rightName")->getString(), "敌手");
    // Back in the field the HUD goes.
    enter(0, kVillage);
    EXPECT_EQ(PkWin::find(), nullptr);
}

TEST_F(DuelCounts, AShortOpponentRecordIsAnErrorThatLosesNothing) {
    capture->peer.send(39, 16, Body().i32(45).str("敌手").i32(800).i32(800).i32(1).i32(12345).i32(2).bytes());
    settle();
    // The record stops after its level, 46. Level and name must both stay as they were, so a
    // record has to be read in full before any of it is stored.
    capture->peer.send(39, 16, Body().i32(46).bytes());
    settle();
    EXPECT_EQ(pkModel::instance().opponent.level, 45);
    EXPECT_EQ(pkModel::instance().opponent.name, "敌手");
}

}  // namespace
