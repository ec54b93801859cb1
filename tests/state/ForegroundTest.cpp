// The application's background and foreground events: the reconnect after a
// long absence, the refresh after a short one, the online check 0.1 s later,
// a socket found closed, and nothing at all outside the scene state.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "native/time/Clock.h"
#include "tests/state/StateTest.h"
#include "tests/support/StandInNotes.h"
#include "tests/window/WindowTest.h"

namespace {

using statetest::Body;
using statetest::SentFrame;
using statetest::StateTest;

// Sends background and foreground events through the state manager under a fake clock and checks
// what the return to the game sets off. The parameterised cases take the scene state across the
// 120 s limit: at or above it the connection is rebuilt, below it the models are refreshed, and an
// online check follows in both. The background event leaves a time stamp which the foreground
// event in the scene state uses up. The remaining tests cover the login state, the refresh called
// directly, a dropped socket and the way back to login.
struct AbsenceCase {
    const char* name;
    std::optional<double> away;  // seconds between background and foreground; none: no background event
    bool reconnects;
};

// StateTest supplies the running application, WithParamInterface the case read through GetParam().
class Absence : public StateTest, public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(Absence, DecidesBetweenReconnectAndRefreshAndTheOnlineCheckFollows) {
    const AbsenceCase& c = GetParam();
    // In place before the boot, so the stamp and the red bag run on the same clock; advance() then
    // stands for the time away.
    native::ScopedFakeClock clock;
    bootToLogin();
    enterScene();
    capture->clearSent();  // the requests of the scene entry
    testsupport::StandInNotes notes;
    const std::int64_t hero = EntityManager::instance().get_player_avatar()->getHandle();
    TextEffect::FlowAttr(hero, "exp", TextEffect::FLOW_COLOR_TYPE_ATTR_G, "+10");
    TextEffect::FlowAttr(hero, "exp", TextEffect::FLOW_COLOR_TYPE_ATTR_G, "+20");
    // Both texts must be waiting here, otherwise the count of 0 after the foreground would prove
    // nothing.
    ASSERT_EQ(TextEffect::pendingAttrCount(), 2u);
    // A boss red bag of 60 s: the foreground handling makes it catch up on the absence.
    ActivityExModel::instance().onGetBossRedBag(4);
    // Without a background event there is no stamp, and the foreground must behave like a short
    // absence.
    if (c.away) {
        event(engine::AppEvent::Background);
        ASSERT_TRUE(states().backgroundStamp());
        clock.advance(*c.away);
    }
    event(engine::AppEvent::Foreground);
    EXPECT_FALSE(states().backgroundStamp()) << "the stamp is used up";
    EXPECT_EQ(NetManager::instance().isReconnecting(), c.reconnects);
    EXPECT_EQ(TextEffect::pendingAttrCount(), 0u) << "the floating texts waiting go either way";
    if (c.reconnects) {
        EXPECT_FALSE(activitymodel::instance().isEnterBackground()) << "no refresh";
        // The bag of 60 s is still there even after 120 s or 3600 s, because the reconnect skips
        // the refresh that would run it down.
        EXPECT_EQ(ActivityExModel::instance().bossBags().size(), 1u) << "no catching up";
    } else {
        EXPECT_TRUE(activitymodel::instance().isEnterBackground());
        // With 119.9 s away the 60 s bag has run out and is gone; without a stamp the absence
        // counts as 0.0 s and the bag stays.
        EXPECT_EQ(ActivityExModel::instance().bossBags().empty(), c.away.value_or(0.0) >= 60.0)
            << "the bag caught up on the absence";
        // Compares the full list, so order matters and nothing else may be sent. It relies on the
        // clearSent() after the scene entry.
        EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{0, 8, {}}, {26, 36, {}}}))
            << "the server time, then the activity states";
    }

    // The online check, 0.1 s later.
    EXPECT_TRUE(states().isOnlineCheckPending());
    EXPECT_FALSE(GameSceneModel::instance().isCheckingOnline());
    // Two steps of 0.05 s make the 0.1 s delay: after the first the check is still waiting, after
    // the second it runs.
    step(1, 0.05f);
    EXPECT_FALSE(GameSceneModel::instance().isCheckingOnline());
    step(1, 0.05f);
    EXPECT_TRUE(GameSceneModel::instance().isCheckingOnline());
    if (!c.reconnects) {
        const auto sent = capture->sent();
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[2].sys, 0);
        EXPECT_EQ(sent[2].sub, 2) << "the heartbeat of the online check";
    }
}

// The first two cases sit on both sides of the limit: 120.0 s reconnects, 119.9 s does not. The
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Absence,
                         ::testing::Values(AbsenceCase{"the_reconnect_time", 120.0, true},
                                           AbsenceCase{"just_under_it", 119.9, false},
                                           AbsenceCase{"much_longer", 3600.0, true},
                                           AbsenceCase{"no_background_stamp", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class Foreground : public StateTest {};

TEST_F(Foreground, OutsideTheSceneStateBackgroundAndForegroundChangeNothing) {
    native::ScopedFakeClock clock;
    bootToLogin();
    testsupport::StandInNotes notes;
    TextEffect::FlowAttr(1, "exp", TextEffect::FLOW_COLOR_TYPE_ATTR_G, "+10");
    event(engine::AppEvent::Background);
    const auto stamp = states().backgroundStamp();
    ASSERT_TRUE(stamp);
    EXPECT_DOUBLE_EQ(*stamp, native::Clock::now());
    // Well past the 120 s that would reconnect in the scene state, so the lack of any reaction
    // comes from the state and not from a short absence.
    clock.advance(300.0);
    event(engine::AppEvent::Foreground);

    EXPECT_TRUE(capture->sent().empty());
    EXPECT_EQ(TextEffect::pendingAttrCount(), 1u) << "the floating texts waiting stay";
    EXPECT_FALSE(states().isOnlineCheckPending());
    EXPECT_FALSE(NetManager::instance().isReconnecting());
    EXPECT_FALSE(log->contains("ChatModel.EnterBackground"));
    EXPECT_FALSE(log->contains("ChatModel.EnterForeground"));
    EXPECT_EQ(states().backgroundStamp(), stamp) << "the stamp stays";

    // Moves the clock on so that the new stamp, 305 s after the first, can be told from the old
    // one.
    clock.advance(5.0);
    event(engine::AppEvent::Background);
    EXPECT_DOUBLE_EQ(*states().backgroundStamp(), native::Clock::now()) << "the next background replaces it";
    EXPECT_EQ(stateId(), "loginState");
}

TEST_F(Foreground, TheRefreshReachesTheModelsThatExistInItsOrder) {
    native::ScopedFakeClock clock;
    bootToLogin();
    enterScene();
    // The models the refresh reaches exist.
    ChatModel::instance();
    jingyanlunmodel::instance();
    yaoshoulieshamodel::instance();
    EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL(
        1u << SystemIDS::siXianlun);  // the experience wheel is open
    ui().registerWindow<windowtest::ProbeWin>("probeWin", "login/loginWin");
    auto probe = ui().showWindowAs<windowtest::ProbeWin>("probeWin");
    ASSERT_NE(probe, nullptr);
    // The scene entry sends requests of its own; from here on, the single frame 35/1 can be put
    // down to the refresh.
    capture->clearSent();
    testsupport::StandInNotes notes;
    ActivityExModel::instance().onGetBossRedBag(2);
    clock.advance(61.0);
    // Lets the prints reach the log, which the checks below search; the clear() then drops what
    // the entry wrote.
    Log::setPrintToRelease();
    log->clear();
    // Called directly, without an event: the choice between reconnect and refresh is not part of
    // this test.
    states().EnterForeground();
    EXPECT_TRUE(log->contains("--------------------后台回来"));
    EXPECT_EQ(notes.count("yaoshoulieshamodel::EnterForeground"), 1u);
    EXPECT_EQ(capture->sentOf(35, 1).size(), 1u) << "the experience wheel asks for its data";
    EXPECT_TRUE(log->contains("ChatModel.EnterForeground"));
    EXPECT_TRUE(ActivityExModel::instance().bossBags().empty()) << "the red bag caught up on the minute away";
    EXPECT_EQ(probe->foregrounds, 1) << "the window manager passes it on";

    // The background in the scene state mutes the chat.
    event(engine::AppEvent::Background);
    EXPECT_TRUE(log->contains("ChatModel.EnterBackground"));
}

TEST_F(Foreground, ASocketFoundClosedTakesTheRoadOfASocketError) {
    bootToLogin();
    states().setState(SceneState::instance());  // no hero: the popup back to login
    auto& socket = native::ClientSocketProxy::GetNetInstance();
    // SceneState's leave is not run, so the capture's connection stands; the peer drops it.
    capture->peer.dropConnection();
    // The drop is noticed only while the pollers run. Sent too early, the foreground event would
    // still find a connected socket.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !socket.connected(); }));
    event(engine::AppEvent::Foreground);
    EXPECT_NE(Popup::findByKey(NetManager::kPopupKey), nullptr);
}

TEST_F(Foreground, TheSessionLeadsBackToLoginAndRefreshesThroughTheStateMachine) {
    bootToLogin();
    states().setState(SceneState::instance());
    // Goes through the state machine, so the scene state's leave runs and closes the socket.
    NetManager::backToLogin();
    EXPECT_EQ(stateId(), "loginState");
    EXPECT_EQ(NetManager::instance().get_socket()->connected(), false) << "leaving the scene state closed the socket";
}

}  // namespace
