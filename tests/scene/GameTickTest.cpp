// The scene model's game tick and its silence watch: a heartbeat after more
// than 30 s without a received message, the network-trouble popup when 60 s
// more pass without one. Frames are driven with fixed steps; the server's
// messages come from the loopback peer through the network session's
// receive path.
#include <gtest/gtest.h>

#include "gamecore/model/GameModel.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "native/net/ClientSocketProxy.h"
#include "tests/state/StateTest.h"

namespace {

class GameTick : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        bootToLogin();
        enterScene();
        // The latency check sends heartbeats of its own every 5 s.
        WholeModel::instance().fini();
        capture->clearSent();
        native::ClientSocketProxy::GetNetInstance().setCallback(
            [](int code, native::NetPacket* packet, int sysId, int subId, int size) {
                NetManager::on_connect_success(code, packet, sysId, subId, size);
            });
        PacketDispatcher::reset();
        model().InitGameSceneModel();
    }
    void TearDown() override {
        PacketDispatcher::reset();
        GameModel::instance().fini();
        StateTest::TearDown();
    }
    // The server's time reply arrives (any message would do for the watch).
    void receive(std::uint32_t serverTime = 90000) {
        ASSERT_GT(model().noPacketSeconds(), 0.0) << "a reset could not be told from none";
        capture->peer.send(0, 10, statetest::Body().u32(serverTime));
        ASSERT_TRUE(testsupport::pumpUntil([] { return model().noPacketSeconds() == 0.0; }));
    }
    // Seconds of frames of a quarter second each.
    void play(double seconds) { step(static_cast<int>(seconds * 4), 0.25f); }
    std::size_t heartbeats() { return capture->sentOf(0, 2).size(); }
    static bool troublePopup() { return Popup::findByKey(NetManager::kPopupKey) != nullptr; }
    static GameSceneModel& model() { return GameSceneModel::instance(); }
};

TEST_F(GameTick, MessagesAtLeastEvery30SecondsKeepTheWatchSilent) {
    for (int i = 0; i < 4; ++i) {
        play(30);
        receive();
    }
    EXPECT_EQ(heartbeats(), 0u);
    EXPECT_FALSE(troublePopup());
}

TEST_F(GameTick, AMessageWithinTheMinuteAfterTheHeartbeatKeepsThePopupAway) {
    play(31);
    EXPECT_EQ(heartbeats(), 1u);
    EXPECT_FALSE(model().isOnline());
    play(9);
    receive(123456);
    EXPECT_TRUE(model().isOnline());
    EXPECT_FALSE(model().isCheckingOnline()) << "the popup's wait is cancelled";
    EXPECT_DOUBLE_EQ(GameModel::instance().getServerTimeStamp(), 123456.0) << "the reply sets the game clock";
    play(25);
    EXPECT_EQ(heartbeats(), 1u);
    EXPECT_FALSE(troublePopup());
}

TEST_F(GameTick, LongSilenceGivesOneHeartbeatThenThePopup) {
    play(90);
    EXPECT_EQ(heartbeats(), 1u);
    EXPECT_FALSE(troublePopup());
    play(2);
    EXPECT_TRUE(troublePopup()) << "more than 30 + 60 s without a message";
    play(60);
    EXPECT_EQ(heartbeats(), 1u) << "no second heartbeat while unconfirmed";
}

TEST_F(GameTick, ALongFrameIsOneStepAndTheTickSurvivesLeavingTheScene) {
    step(1, 2.5f);
    EXPECT_DOUBLE_EQ(model().noPacketSeconds(), 2.5);
    EXPECT_DOUBLE_EQ(model().get_total_seconds(), 2.5);

    states().setState(loginState::instance());
    EXPECT_TRUE(model().isGameTickRunning()) << "leaving the scene does not stop the clock";
    const std::size_t timers = Timer::runningCount();
    model().start_game_tick();
    EXPECT_EQ(Timer::runningCount(), timers) << "started once";
    step(1, 1.0f);
    EXPECT_DOUBLE_EQ(model().get_total_seconds(), 3.5);

    // Outside the scene state (the login state closed the socket) the
    // silence watch asks nothing.
    play(40);
    EXPECT_GT(model().noPacketSeconds(), 30.0);
    EXPECT_TRUE(model().isOnline());
    EXPECT_FALSE(model().isCheckingOnline());
}

}  // namespace
