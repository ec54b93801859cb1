// The dungeon count-down window "FbCountTimeWin": its first tick at once,
// one count-down at a time, the stop at 0 and at the window's end.
#include <gtest/gtest.h>

#include <memory>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/FbCountTimeWin.h"
#include "tests/state/StateTest.h"

namespace {

// Tests set a time through one win() call and read the label through another, so showing the
// window again must hand back the open one.
class FbCountTime : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
    }
    static std::shared_ptr<FbCountTimeWin> win() {
        return UIManager::instance().showWindowAs<FbCountTimeWin>(FbCountTimeWin::kWindowName);
    }
    std::string shown() { return win()->label()->getString(); }
    // Four steps of 0.25 s make one second.
    void seconds(int s) { step(s * 4, 0.25f); }
};

TEST_F(FbCountTime, ItShowsTheFirstTickAtOnceAndStopsAtZero) {
    win()->upDateInfo(300);
    EXPECT_EQ(shown(), "04:59");
    EXPECT_TRUE(win()->isCounting());
    seconds(1);
    EXPECT_EQ(shown(), "04:58");
    // The first tick left 299. One second and these 298 bring it to 0.
    seconds(298);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_FALSE(win()->isCounting());
    seconds(3);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_EQ(win()->value(), 0);
}

TEST_F(FbCountTime, ASecondTimeDuringACountDownKeepsTheFirst) {
    win()->upDateInfo(300);
    seconds(2);
    win()->upDateInfo(100);
    // 299 less two seconds is 297, or 04:57. A restart with 100 would read 01:39.
    EXPECT_EQ(shown(), "04:57");
    seconds(1);
    EXPECT_EQ(shown(), "04:56");
}

TEST_F(FbCountTime, ShortOrMissingTimes) {
    struct Case {
        std::int64_t time;
        const char* text;
    };
    for (const Case& c : {Case{1, "00:00"}, Case{0, "00:00"}, Case{-5, "00:00"}}) {
        // Hiding the window ends the former case, so a running count-down can't make the window
        // ignore the next time.
        UIManager::instance().hide_window(FbCountTimeWin::kWindowName);
        win()->upDateInfo(c.time);
        EXPECT_EQ(shown(), c.text) << c.time;
        EXPECT_FALSE(win()->isCounting()) << c.time << " starts no timer";
    }
    UIManager::instance().hide_window(FbCountTimeWin::kWindowName);
    win()->upDateInfo(3700);
    // 3700 less the first tick is 3699 s: 1 h, 1 min and 39 s, of which only 01:39 appears.
    EXPECT_EQ(shown(), "01:39") << "the hours are not shown";

    UIManager::instance().hide_window(FbCountTimeWin::kWindowName);
    const std::string before = shown();
    win()->upDateInfo(std::nullopt);
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(win()->isCounting());
    EXPECT_TRUE(log->contains("FbCountTimeWin:upDateInfo, fubenTime"));
}

TEST_F(FbCountTime, TheEndStopsTheCountDown) {
    // The held pointer keeps the hidden window readable; win() would show it again.
    auto first = win();
    first->upDateInfo(60);
    UIManager::instance().hide_window(FbCountTimeWin::kWindowName);
    EXPECT_FALSE(first->isCounting());
    seconds(2);
    EXPECT_EQ(first->label()->getString(), "00:59");
}

}  // namespace
