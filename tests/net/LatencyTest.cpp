// The connection delay the latency check measures: the time a heartbeat's
// reply took on the monotonic clock, averaged with the earlier delay.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/helpers/Timer.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/scene/GameSceneModel.h"
#include "native/time/Clock.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/SentCapture.h"

namespace {

class Latency : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        capture = std::make_unique<testsupport::SentCapture>();
    }
    void TearDown() override {
        WholeModel::instance().fini();
        capture.reset();
        EXPECT_EQ(Timer::runningCount(), 0u);
        EngineTest::TearDown();
    }
    // The heartbeats (0, 2) the client has sent so far.
    std::size_t heartbeats() { return capture->sentOf(0, 2).size(); }
    // Virtual frame time (the timers) and the clocks move together.
    void pass(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.25 + 0.5); ++i) {
            clock.advance(0.25);
            step(1, 0.25f);
        }
    }

    native::ScopedFakeClock clock;
    std::unique_ptr<testsupport::SentCapture> capture;
};

TEST_F(Latency, EachReplyWeighsOneHalf) {
    auto& model = WholeModel::instance();
    const std::vector<double> expected = {100.0, 150.0, 175.0};
    for (double delay : expected) {
        model.begin_check_delay();  // the check starts now
        clock.advance(0.2);
        model.result_check_delay();
        EXPECT_NEAR(model.get_net_delay(), delay, 1e-6);
        EXPECT_FALSE(model.isCheckPending());
    }
}

TEST_F(Latency, APendingHeartbeatShowsHowLongItHasBeenPendingAndNoSecondIsSent) {
    auto& model = WholeModel::instance();
    model.begin_check_delay();
    pass(5.0);
    EXPECT_EQ(heartbeats(), 1u);
    EXPECT_TRUE(model.isCheckPending());
    pass(5.0);  // check and display steps again; no reply meanwhile
    EXPECT_EQ(heartbeats(), 1u) << "a second heartbeat while one is pending";
    EXPECT_NEAR(model.get_net_delay(), 5000.0, 1e-6);
    clock.advance(1.5);
    model.display_callback();
    EXPECT_NEAR(model.get_net_delay(), 6500.0, 1e-6);

    model.result_check_delay();
    EXPECT_FALSE(model.isCheckPending());
    pass(5.0);
    EXPECT_EQ(heartbeats(), 2u);
}

TEST_F(Latency, FiniStopsTheChecksAndClearsTheDelay) {
    auto& model = WholeModel::instance();
    model.begin_check_delay();
    pass(5.0);
    clock.advance(0.5);
    model.result_check_delay();
    ASSERT_GT(model.get_net_delay(), 0.0);
    model.fini();
    EXPECT_EQ(model.get_net_delay(), 0.0);
    EXPECT_FALSE(model.isChecking());
    pass(10.0);
    EXPECT_EQ(heartbeats(), 1u);
}

}  // namespace
