// The HUD's status refresh and the shown connection delay: the wait for the
// first clock sync, the minute refresh of the clock, one refresh at most,
// nothing shown without the HUD, and the signal indicator. Virtual time: the
// fake clock and the headless frames move together.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/utils/Utils.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/time/Clock.h"
#include "tests/engine/EngineTest.h"

namespace {

// WholeModel and GameModel are singletons that outlive a test, so SetUp starts without a sync and
// TearDown stops what the test started. Tests move time through pass(), which keeps the fake clock
// and the frames in step.
class Status : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A sync left by an earlier test would end the wait for the clock at once.
        GameModel::instance().reset();
    }
    void TearDown() override {
        WholeModel::instance().fini();
        GameModel::instance().reset();
        MainPanel::close();
        PacketDispatcher::reset();
        // Counted only after both models have stopped, since a running refresh, delay check or
        // game clock each holds a timer.
        EXPECT_EQ(Timer::runningCount(), 0u);
        EngineTest::TearDown();
    }
    // Rounds to whole frames of 0.25 s, so pass(1.0) runs 4. The fake clock moves first, so the
    // timers fired by a frame already read the new time.
    void pass(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.25 + 0.5); ++i) {
            clock.advance(0.25);
            step(1, 0.25f);
        }
    }
    // Takes the same local conversion as the display, which keeps the expected text right in any
    // time zone.
    static std::string hhmm(double serverTime) {
        const auto d = Utils::format_time_to_info(serverTime);
        return MainPanel::clockText(d.hour, d.min);
    }

    native::ScopedFakeClock clock;
    WholeModel& model = WholeModel::instance();
};

// 2020-06-01 10:00 UTC as seconds since the game epoch; shown in local time.
constexpr double kMorning = 1590984000.0 - 1262275200.0;

TEST_F(Status, TheRefreshWaitsForTheFirstSyncThenShowsTheClockEveryMinute) {
    MainPanel::open();
    model.updateBatteryAndTime();
    pass(3.0);
    EXPECT_TRUE(model.isWaitingForClock());
    EXPECT_FALSE(MainPanel::shown().clock.has_value());

    GameModel::instance().setServerTime(kMorning);
    pass(1.0);
    EXPECT_FALSE(model.isWaitingForClock());
    EXPECT_TRUE(model.isStatusRefreshing());
    EXPECT_EQ(MainPanel::shown().clock, hhmm(kMorning)) << "the first status step runs at once";
    EXPECT_EQ(MainPanel::shown().battery, 100) << "a desktop keeps the full battery the HUD starts with";
    EXPECT_FALSE(model.showsBattery());

    // An hour's jump makes a stale reading visible: the old text must stay until the next minute
    // step reads the clock again.
    GameModel::instance().setServerTime(kMorning + 3600);
    pass(30.0);
    EXPECT_EQ(MainPanel::shown().clock, hhmm(kMorning)) << "the clock refreshes once a minute";
    pass(30.0);
    EXPECT_EQ(MainPanel::shown().clock, hhmm(kMorning + 3600));
}

TEST_F(Status, ASecondStartLeavesOneRefresh) {
    GameModel::instance().setServerTime(kMorning);
    // Taken after the sync, so the game clock's own timer is in the baseline and the difference is
    // the refresh alone.
    const auto before = Timer::runningCount();
    model.updateBatteryAndTime();
    model.updateBatteryAndTime();
    EXPECT_EQ(Timer::runningCount(), before + 1) << "one wait timer";
    // One second is enough for the wait to give way to the status timer, so the later calls meet a
    // running refresh instead of a wait.
    pass(1.0);
    model.updateBatteryAndTime();
    pass(1.0);
    model.updateBatteryAndTime();
    pass(1.0);
    EXPECT_EQ(Timer::runningCount(), before + 1) << "one status timer";
    EXPECT_TRUE(model.isStatusRefreshing());
}

TEST_F(Status, WithoutTheHudTheStepsShowNothing) {
    GameModel::instance().setServerTime(kMorning);
    model.updateBatteryAndTime();
    pass(1.0);
    EXPECT_TRUE(model.isStatusRefreshing());
    // No frame runs between opening and the check, so the text cannot come from a later minute
    // step.
    MainPanel::open();
    EXPECT_EQ(MainPanel::shown().clock, hhmm(kMorning)) << "a HUD that opens shows the clock at once";
    pass(60.0);
    EXPECT_EQ(MainPanel::shown().clock, hhmm(kMorning));
}

TEST_F(Status, TheIndicatorShowsThePendingHeartbeatsDelay) {
    MainPanel::open();
    model.begin_check_delay();
    pass(5.0);  // the heartbeat goes out; the display shows 0 ms
    EXPECT_TRUE(model.isCheckPending());
    EXPECT_EQ(MainPanel::shown().latencyBars, 4);
    // The unanswered time counts as the delay: 5000 ms lies above 1000 and not above 10000, which
    // gives 2 bars.
    pass(5.0);  // 5 s pending
    EXPECT_EQ(MainPanel::shown().latencyBars, 2);
    EXPECT_DOUBLE_EQ(MainPanel::shown().latencyFill, 0.5);
    EXPECT_EQ(MainPanel::shown().latencyHueShift, -90);
}

TEST_F(Status, TheIndicatorBars) {
    struct Case {
        double ms;
        int bars;
    };
    // Upper bounds are inclusive: 100 ms still has 4 bars and 100.5 has 3.
    for (const Case c :
         {Case{0, 4}, Case{100, 4}, Case{100.5, 3}, Case{1000, 3}, Case{1001, 2}, Case{10000, 2}, Case{10001, 1}}) {
        EXPECT_EQ(MainPanel::latencyLevel(c.ms), c.bars) << c.ms;
    }
}

// The heartbeat reply reaches the scene model's handler: it syncs the clock
// and closes the measurement.
TEST_F(Status, TheHeartbeatReplySyncsTheClockAndClosesTheMeasurement) {
    GameSceneModel::instance().InitGameSceneModel();
    model.begin_check_delay();
    pass(5.0);
    ASSERT_TRUE(model.isCheckPending());
    // Moves the time without a frame, so no timer runs before the reply. The round trip is 200 ms,
    // and the reported delay is half of it, 100 ms.
    clock.advance(0.2);
    const std::uint32_t t = 123456;
    PacketDispatcher::dispather(0, 10, ProtocolArgs({Value(t)}));
    EXPECT_FALSE(model.isCheckPending());
    EXPECT_NEAR(model.get_net_delay(), 100.0, 1e-6);
    EXPECT_DOUBLE_EQ(GameModel::instance().getServerTimeStamp(), 123456.0);
}

}  // namespace
