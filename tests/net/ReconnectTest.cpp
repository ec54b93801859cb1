// Keeping the connection in the world: the reconnect loop after a drop, its
// result (0, 62), and the popups that lead back to the login screen.
#include <gtest/gtest.h>

#include <string>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "native/system/SystemHelpers.h"
#include "tests/net/SessionTest.h"

namespace nettest {
namespace {

// The exact contents of the connection popup, one for each way of losing the session: the loop
// used up or its result refused, a drop with no hero, a bad network, and a login from another
// place. They are compared whole, so the leading blanks, the line breaks and the colour tag count
// as well.
constexpr const char* kReconnectFailed = "   \n\n\n{c=32373b}            重连失败，请返回登录";
constexpr const char* kLostWithoutHero = "   \n\n\n{c=32373b}     您已断开网络连接，请返回登录";
constexpr const char* kNetTrouble = "   \n\n\n{c=32373b}            网络信号差，请检查网络！";
constexpr const char* kLoggedInElsewhere = "   \n\n\n{c=32373b}         你的账号已在别的地方登录";

// Drives the session through the loopback peer: enterWorld() gives it a hero and a key, a dropped
// connection starts the loop, and the frames the peer collected show what each attempt sent.
// pump() handles network events without moving virtual time, so an attempt that needs the
// one-second timer can only come from advance().
class Reconnect : public SessionTest {
protected:
    // The (255, 9) the peer got from attempt `n` (from 1).
    void expectReconnectRequest(std::size_t n) {
        ASSERT_TRUE(waitFor(255, 9, n)) << "attempt " << n << " sent nothing";
        const auto requests = framesOf(255, 9);
        ASSERT_EQ(requests.size(), n);
        EXPECT_EQ(requests.back().frame.body, Bytes(Body().i32(kHeroId).str(kReconnectKey)));
        // The handshake already used two connections, one to the peer as login server and one as
        // game server, so attempt 1 is connection 3 and attempt 30 is connection 32.
        EXPECT_EQ(requests.back().connection, 2 + n) << "each attempt connects anew";
    }
    // Waits until the client has seen its connection go.
    void waitForDropSeen() {
        // The client learns of a drop only when its pollers run. Tests that expect nothing to
        // happen wait here first; otherwise the check could pass just because the drop had not
        // been noticed yet.
        ASSERT_TRUE(testsupport::pumpUntil([] { return !socket().connected(); }));
    }
    // The overlay on the UI root: the text beside small images at (155, 25)
    // over a transparent backdrop that still takes every touch.
    static void expectReconnectOverlayDrawn() {
        engine::Layout* layer = LoadingOverlay::layer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), UIManager::instance().get_ui_root());
        EXPECT_EQ(layer->getLocalZOrder(), LoadingOverlay::kZOrder);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_TRUE(layer->isTouchEnabled());
        EXPECT_EQ(layer->getBackGroundColorOpacity(), 0);
        EXPECT_EQ(LoadingOverlay::label()->getString(), "正在重连");
        EXPECT_EQ(LoadingOverlay::label()->getPosition(), (engine::Vec2{215.0f, 22.0f}));
        EXPECT_EQ(LoadingOverlay::spinningImage()->getPosition(), (engine::Vec2{155.0f, 25.0f}));
        EXPECT_FLOAT_EQ(LoadingOverlay::spinningImage()->getScale(), 0.4f);
    }
    static void expectConnectionPopup(const char* text) {
        auto box = connectionPopup();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->content(), text);
        EXPECT_EQ(box->title(), std::optional<std::string>("提示"));
        EXPECT_EQ(box->captions(), std::vector<std::string>{"返回登录"});
        EXPECT_EQ(box->buttonCount(), 1);
        // All connection popups share one key, and a single open box shows that a new one took the
        // place of the old instead of stacking on it.
        EXPECT_EQ(Popup::openPopups().size(), 1u);
    }
};

// The peer has no reply set for (255, 9), so no attempt gets a result and the loop runs to its
// limit. Attempt n falls n - 1 virtual seconds after the drop: the first at 0 s, the thirtieth at
// 29 s.
TEST_F(Reconnect, ADropInTheWorldTriesOnceAtOnceThenEverySecondThirtyTimesInAll) {
    enterWorld();
    peer.dropConnection();
    ASSERT_TRUE(testsupport::pumpUntil([] { return LoadingOverlay::isVisible(); }));
    EXPECT_EQ(LoadingOverlay::text(), "正在重连");
    EXPECT_EQ(LoadingOverlay::x(), 155.0f);
    EXPECT_EQ(LoadingOverlay::y(), 25.0f);
    EXPECT_EQ(LoadingOverlay::opacity(), 0);
    expectReconnectOverlayDrawn();
    EXPECT_TRUE(net().isReconnecting());
    expectReconnectRequest(1);

    for (std::size_t n = 2; n <= 29; ++n) {
        // Three frames of 0.25 s must bring no new request; the fourth completes the second and
        // brings attempt n.
        advance(0.75);
        pump();
        ASSERT_EQ(framesOf(255, 9).size(), n - 1) << "an attempt came before its second";
        advance(0.25);
        expectReconnectRequest(n);
        if (n == 5) {
            // A second error while the loop runs starts no second loop.
            peer.dropConnection();
            waitForDropSeen();
            pump();
            // With n = 5 the peer has counted 7 connections; an eighth would mean that this drop
            // made the client connect outside the loop's own timing.
            EXPECT_EQ(peer.connectionCount(), 2 + n);
        }
        ASSERT_EQ(connectionPopup(), nullptr) << "gave up after " << n << " attempts";
        ASSERT_TRUE(LoadingOverlay::isVisible()) << "the overlay stays up through attempt " << n;
    }

    advance(1.0);
    // The popup opens as soon as the 30th attempt has started.
    expectConnectionPopup(kReconnectFailed);
    EXPECT_FALSE(net().isReconnecting());
    // With this flag off a further drop starts no loop. It comes back on when the popup's button
    // leads to the login state.
    EXPECT_FALSE(net().getReconnectState());
    expectReconnectRequest(30);

    // Five more seconds would be room for five more attempts, so the counts staying at 30 requests
    // and 32 connections show that the timer has stopped.
    advance(5.0);
    pump();
    EXPECT_EQ(framesOf(255, 9).size(), 30u);
    EXPECT_EQ(peer.connectionCount(), 32u);

    connectionPopup()->clickOk();
    // The button reaches the fixture's back-to-login handler, which calls scene_leave() because
    // inScene is still true; the peer then sees the client go.
    EXPECT_EQ(loginStateSet, 1);
    EXPECT_TRUE(net().getReconnectState());
    ASSERT_TRUE(peer.waitForClientGone());
    EXPECT_FALSE(socket().connected());
}

// The session reads the reconnect key and result itself: the log never says
// that they went without a decoder.
TEST_F(Reconnect, TheKeyAndTheResultAreTheSessionsAndLogNoMissingDecoder) {
    // The capture has to begin before enterWorld(), because the key (0, 61) already arrives in
    // there.
    native::ScopedLogCapture log;
    enterWorld();
    int finished = 0;
    auto listener = CustomEventHelper::listenEvent(CustomEvent::_reconnectFinish,
                                                   [&finished](engine::EventCustom*) { ++finished; });
    peer.setReply(255, 9, [](const native::Frame&) { return std::vector<native::Frame>{frame(0, 62, Body().i8(0))}; });
    peer.dropConnection();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return finished > 0; }));
    EXPECT_EQ(log.text().find("no decoder for (0, 61)"), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("no decoder for (0, 62)"), std::string::npos) << log.text();
}

TEST_F(Reconnect, ASuccessfulResultRefreshesOnceAndAnnouncesItOnce) {
    enterWorld();
    auto& entities = EntityManager::instance();
    entities.create_entity(1001, 4);
    entities.create_entity(1002, 1);
    entities.set_player_pet(1001);
    int finished = 0;
    auto listener = CustomEventHelper::listenEvent(CustomEvent::_reconnectFinish,
                                                   [&finished](engine::EventCustom*) { ++finished; });
    // The reply is set before the drop so that the very first attempt is answered. A result byte
    // of 0 means success.
    peer.setReply(255, 9, [](const native::Frame&) { return std::vector<native::Frame>{frame(0, 62, Body().i8(0))}; });

    peer.dropConnection();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return finished > 0; }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(foregroundRefreshes, 1);
    EXPECT_FALSE(net().isReconnecting());
    EXPECT_FALSE(LoadingOverlay::isVisible());
    ASSERT_NE(LoadingOverlay::layer(), nullptr) << "made when the reconnect showed it";
    EXPECT_EQ(LoadingOverlay::text(), "正在重连");
    EXPECT_EQ(LoadingOverlay::layer()->getParent(), UIManager::instance().get_ui_root()) << "kept for the next time";
    EXPECT_FALSE(net().getReconnectState()) << "stays off until the next scene entry ends";
    // Of the three entities, the hero, 1001 and 1002, only the hero survives the refresh; the pet
    // was 1001 and is gone with it.
    EXPECT_EQ(entities.entityCount(), 1u);
    EXPECT_NE(entities.get_player_avatar(), nullptr);
    EXPECT_EQ(entities.get_player_pet(), nullptr);
    EXPECT_TRUE(WholeModel::instance().isWaitingForClock() || WholeModel::instance().isStatusRefreshing());
    ASSERT_TRUE(waitFor(6, 1, 1));
    ASSERT_TRUE(waitFor(150, 2, 1));
    EXPECT_EQ(connectionPopup(), nullptr);

    // Three seconds are enough for three more attempts or a repeated refresh, so each count
    // staying at 1 proves both that the loop ended and that the result was handled once.
    advance(3.0);
    pump();
    EXPECT_EQ(framesOf(255, 9).size(), 1u);
    EXPECT_EQ(framesOf(6, 1).size(), 1u);
    EXPECT_EQ(framesOf(150, 2).size(), 1u);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(foregroundRefreshes, 1);
    EXPECT_TRUE(socket().connected());

    // Until the next scene entry ends, a drop starts nothing.
    peer.dropConnection();
    waitForDropSeen();
    advance(2.0);
    EXPECT_EQ(framesOf(255, 9).size(), 1u);
    EXPECT_FALSE(net().isReconnecting());
}

TEST_F(Reconnect, ARefusedResultShowsTheFailurePopup) {
    enterWorld();
    // Any attempts left are given up on a refusal: the popup comes after the first request, not
    // after the thirtieth.
    peer.setReply(255, 9, [](const native::Frame&) { return std::vector<native::Frame>{frame(0, 62, Body().i8(-1))}; });
    peer.dropConnection();
    ASSERT_TRUE(testsupport::pumpUntil([] { return connectionPopup() != nullptr; }));
    expectConnectionPopup(kReconnectFailed);
    EXPECT_FALSE(net().isReconnecting());
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_FALSE(net().getReconnectState());
    advance(2.0);
    EXPECT_EQ(framesOf(255, 9).size(), 1u);

    connectionPopup()->clickOk();
    EXPECT_EQ(loginStateSet, 1);
    EXPECT_TRUE(net().getReconnectState());
    ASSERT_TRUE(peer.waitForClientGone());
}

TEST_F(Reconnect, AResultWithoutItsByteCountsAsRefused) {
    enterWorld();
    native::ScopedLogCapture log;
    // The frame has the right ids but no body. The missing byte is logged as an error and then
    // takes the same path as a refusal, so the player is not left under the overlay.
    peer.setReply(255, 9, [](const native::Frame&) { return std::vector<native::Frame>{frame(0, 62)}; });
    peer.dropConnection();
    ASSERT_TRUE(testsupport::pumpUntil([] { return connectionPopup() != nullptr; }));
    expectConnectionPopup(kReconnectFailed);
    EXPECT_TRUE(log.contains("[ERROR] NetManager: the reconnect result (0, 62) is malformed"));
    EXPECT_FALSE(net().isReconnecting());
}

TEST_F(Reconnect, ARequestBeforeAnyKeyCarriesAnEmptyKey) {
    handshake();
    // The world is entered by hand here because enterWorld() would also deliver a key through (0,
    // 61).
    inScene = true;
    EntityManager::instance().create_player_avatar(kHeroHandle)->setID(kHeroId);
    peer.dropConnection();
    ASSERT_TRUE(waitFor(255, 9, 1));
    EXPECT_EQ(framesOf(255, 9).at(0).frame.body, Bytes(Body().i32(kHeroId).str("")));
}

TEST_F(Reconnect, ADropInTheWorldWithoutAHeroLeadsBackToLogin) {
    handshake();
    inScene = true;
    // The request needs the hero's id, so without a hero the drop goes straight to the popup, with
    // no loop and no overlay.
    peer.dropConnection();
    ASSERT_TRUE(testsupport::pumpUntil([] { return connectionPopup() != nullptr; }));
    expectConnectionPopup(kLostWithoutHero);
    EXPECT_FALSE(net().isReconnecting());
    EXPECT_FALSE(LoadingOverlay::isVisible());
    connectionPopup()->clickOk();
    EXPECT_EQ(loginStateSet, 1);
    EXPECT_TRUE(net().getReconnectState());
    EXPECT_TRUE(Popup::openPopups().empty());
}

TEST_F(Reconnect, LoggedInElsewhereReplacesTheNetworkTroublePopupAndTheDropAfterStartsNothing) {
    enterWorld();
    NetManager::showNetTips();
    expectConnectionPopup(kNetTrouble);
    // Keeps the first box alive after it is replaced, so that its state and its dead button can
    // still be checked.
    auto trouble = connectionPopup();
    NetManager::loginOut();
    expectConnectionPopup(kLoggedInElsewhere);
    EXPECT_FALSE(trouble->isOpen());
    trouble->clickOk();  // a replaced box does nothing any more
    EXPECT_EQ(loginStateSet, 0);

    peer.dropConnection();
    waitForDropSeen();
    advance(2.0);
    // The hero and the scene state are both in place, so a plain drop would start the loop; it is
    // the earlier loginOut() that holds it back.
    EXPECT_FALSE(net().isReconnecting());
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_TRUE(framesOf(255, 9).empty());
    expectConnectionPopup(kLoggedInElsewhere);
}

TEST_F(Reconnect, NetworkTroubleNeedsTheHero) {
    handshake();
    inScene = true;
    NetManager::showNetTips();
    EXPECT_TRUE(Popup::openPopups().empty());
    EXPECT_TRUE(net().getReconnectState());
}

TEST_F(Reconnect, LeavingTheSceneStopsTheLoopAndAllowsReconnectingAgain) {
    enterWorld();
    // No reply is set, so the loop is still waiting between attempts when the scene is left.
    peer.dropConnection();
    ASSERT_TRUE(waitFor(255, 9, 1));
    ASSERT_TRUE(net().isReconnecting());

    net().scene_leave();
    inScene = false;
    EXPECT_FALSE(net().isReconnecting());
    EXPECT_TRUE(net().getReconnectState());
    ASSERT_TRUE(peer.waitForClientGone());
    advance(3.0);
    pump();
    EXPECT_EQ(framesOf(255, 9).size(), 1u);
}

TEST_F(Reconnect, TheForegroundEventReconnectsOnlyInTheWorldWithTheHero) {
    handshake();
    // The two conditions are tried one at a time: first neither holds, then the scene state
    // without the hero, and only with both does the loop start.
    net().reconnectEvent();  // not in the scene state
    EXPECT_FALSE(net().isReconnecting());
    inScene = true;
    net().reconnectEvent();  // no hero
    EXPECT_FALSE(net().isReconnecting());

    EntityManager::instance().create_player_avatar(kHeroHandle)->setID(kHeroId);
    net().reconnectEvent();
    EXPECT_TRUE(net().isReconnecting());
    EXPECT_EQ(LoadingOverlay::text(), "正在重连");
    // The standing connection is dropped and made anew.
    ASSERT_TRUE(waitFor(255, 9, 1));
    EXPECT_EQ(framesOf(255, 9).at(0).connection, 3u);
    net().reconnectEvent();  // one loop at a time
    // No virtual time passes here, so the loop's own next attempt cannot come; a second request
    // could only be from a second loop.
    pump();
    EXPECT_EQ(framesOf(255, 9).size(), 1u);

    // The state machine's road when the socket is found closed.
    NetManager::on_connect_success(native::eOnSocketError);
    pump();
    EXPECT_EQ(framesOf(255, 9).size(), 1u);
    EXPECT_TRUE(LoadingOverlay::isVisible()) << "the one loop's overlay stays";
}

TEST_F(Reconnect, TheSeriesGoesOnAcrossReconnects) {
    enterWorld();
    peer.setReply(255, 9, [](const native::Frame&) { return std::vector<native::Frame>{frame(0, 62, Body().i8(0))}; });
    peer.dropConnection();
    ASSERT_TRUE(waitFor(150, 2, 1));
    PacketDispatcher::send_protocol(255, 4);
    // The first (255, 4) was sent in the handshake, so the one sent here is the second.
    ASSERT_TRUE(waitFor(255, 4, 2));
    const auto got = peer.received();
    ASSERT_GE(got.size(), 8u);
    // Frame i, counted from 0 over all three connections, must carry series i + 1: a reconnect
    // neither restarts the series nor leaves a gap in it.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].frame.series, static_cast<int>(i + 1));
    EXPECT_EQ(got.front().connection, 1u);
    EXPECT_EQ(got.back().connection, 3u);
}

}  // namespace
}  // namespace nettest
