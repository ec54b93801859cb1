// The two-step login: login server, then game server, its refusals, the
// already-online retry, connect on a standing connection, the roads back to
// the login screen and what the session never lets out (the password and
// the keys).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "gamecore/systems/notice/CenterNotice.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "tests/net/SessionTest.h"

namespace nettest {
namespace {

using testsupport::GameServerPeer;

using Handshake = SessionTest;

// Follows one successful login from the first frame to the role list request and checks the order,
// the content and the connection of what the servers receive.
TEST_F(Handshake, LoginServerThenGameServerThenTheRoleList) {
    scriptLoginServer();
    scriptGameServer();
    ASSERT_EQ(login(77), 0);
    ASSERT_TRUE(waitFor(255, 4, 1));

    // Exactly four frames are expected, so a repeated or additional request fails here before the
    // single frames are compared.
    const auto got = peer.received();
    ASSERT_EQ(got.size(), 4u);
    // (1, 0) to the login server: name, password, real server id.
    EXPECT_EQ(got[0].frame.systemId, 1);
    EXPECT_EQ(got[0].frame.subId, 0);
    EXPECT_EQ(got[0].frame.body, Bytes(Body().str(kAccount).str(kPassword).i32(77)));
    EXPECT_EQ(got[0].connection, 1u);
    // (255, 1) to the game server, on a new connection: account id and key.
    EXPECT_EQ(got[1].frame.systemId, 255);
    EXPECT_EQ(got[1].frame.subId, 1);
    EXPECT_EQ(got[1].frame.body, Bytes(Body().i32(kAccountId).str(kGameKey)));
    EXPECT_EQ(got[1].connection, 2u);
    // (255, 10): the server id twice, then the role list request (255, 4).
    EXPECT_EQ(got[2].frame.subId, 10);
    EXPECT_EQ(got[2].frame.body, Bytes(Body().i32(kServerId).i32(kServerId)));
    EXPECT_EQ(got[3].frame.subId, 4);
    EXPECT_TRUE(got[3].frame.body.empty());
    // The series numbers run 1, 2, 3, 4 over both connections. Moving from the login server to the
    // game server must not restart the count.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].frame.series, static_cast<int>(i + 1));

    EXPECT_EQ(net().connectState(), NetManager::kGameServer);
    EXPECT_FALSE(net().holdsPassword()) << "the password outlived the game server's answer";
    EXPECT_TRUE(socket().connected());
    EXPECT_TRUE(Popup::openPopups().empty());
}

TEST_F(Handshake, TheRealServerIdDefaultsToTheServerId) {
    scriptLoginServer();
    scriptGameServer();
    ASSERT_EQ(login(), 0);
    ASSERT_TRUE(waitFor(1, 0, 1));
    // Compare the first test, where login(77) puts 77 in this place. Without an argument the
    // server id itself is sent.
    EXPECT_EQ(framesOf(1, 0).at(0).frame.body, Bytes(Body().str(kAccount).str(kPassword).i32(kServerId)));
}

TEST_F(Handshake, ConnectOnAStandingConnectionReturnsZeroAndChangesNothing) {
    handshake();
    const std::string ctx = net().getConnectCtx();
    const auto connections = peer.connectionCount();

    // The account, password and host are different from the standing ones, so a change to the
    // stored login would show in the context compared below.
    EXPECT_EQ(net().connect("someone", "other-pw", "10.9.9.9", 99, 98, 4000), 0);
    pump();
    EXPECT_EQ(net().getConnectCtx(), ctx);
    EXPECT_EQ(net().connectState(), NetManager::kGameServer);
    EXPECT_FALSE(net().holdsPassword());
    EXPECT_TRUE(socket().connected());
    // The count is compared after pumping, so a connect that was merely queued would also have had
    // its chance to show.
    EXPECT_EQ(peer.connectionCount(), connections);
    // The old connection still carries requests.
    PacketDispatcher::send_protocol(255, 4);
    // The handshake has already sent one (255, 4), so the request made here is the second.
    EXPECT_TRUE(waitFor(255, 4, 2));
    EXPECT_EQ(framesOf(255, 4).back().connection, connections);
}

// A result byte from the login server and the complete popup text it must lead to.
struct LoginRefusal {
    std::uint8_t result;
    const char* text;
};
// GoogleTest finds this overload by argument type and uses it to describe a failing parameter. The
// cast is needed because a std::uint8_t would be printed as a character.
void PrintTo(const LoginRefusal& r, std::ostream* os) {
    *os << "result " << int(r.result);
}

class LoginServerRefuses : public SessionTest, public ::testing::WithParamInterface<LoginRefusal> {};

TEST_P(LoginServerRefuses, OneButtonPopupWithTheReasonAndTheSocketClosed) {
    scriptLoginServer(GetParam().result);
    // The overlay is put up first so that its removal by the refusal can be seen.
    LoadingOverlay::showLoadingBar("正在登录");
    ASSERT_EQ(login(), 0);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Popup::openPopups().empty(); }));
    // The closing must also be seen from the server's side, not just in the client's own state.
    ASSERT_TRUE(peer.waitForClientGone());

    const auto boxes = Popup::openPopups();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->content(), GetParam().text);
    EXPECT_EQ(boxes[0]->buttonCount(), 1);
    // The box's own title and caption; no key.
    EXPECT_FALSE(boxes[0]->title().has_value());
    EXPECT_TRUE(boxes[0]->captions().empty());
    // Unlike the network popups, which are looked up by kPopupKey, this box has no key, so it has
    // to be found through the list of open popups.
    EXPECT_FALSE(boxes[0]->uniqueKey().has_value());
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_FALSE(socket().connected());
    EXPECT_FALSE(net().holdsPassword());
    // One more pump gives a wrongly started second connect the chance to appear before connections
    // are counted.
    pump();
    EXPECT_EQ(peer.connectionCount(), 1u) << "no game-server connect after a refusal";
    boxes[0]->clickOk();
    EXPECT_TRUE(Popup::openPopups().empty());
}

// Codes 1, 5 and 8 have a text of their own, while 9 and 255 share the one for unknown reasons.
// The code is appended in each case, and 255 also shows that the byte is read as unsigned, since a
// signed read would give -1.
INSTANTIATE_TEST_SUITE_P(Results, LoginServerRefuses,
                         ::testing::Values(LoginRefusal{1, "登录失败,原因：您的密码有误[1]"},
                                           LoginRefusal{5, "亲爱的玩家：\n您好，该服务器正在维护中，请您耐心等待。[5]"},
                                           LoginRefusal{8, "登录失败,原因：您的帐户已纳入防沉迷[8]"},
                                           LoginRefusal{9, "登录失败,原因：未知[9]"},
                                           LoginRefusal{255, "登录失败,原因：未知[255]"}));

// A result byte from the game server and the toast it must lead to. At this step a refusal appears
// as a toast, not as the popup used for the login server.
struct GameRefusal {
    std::uint8_t result;
    const char* toast;
};
// As with LoginRefusal, the cast prints the byte as a number.
void PrintTo(const GameRefusal& r, std::ostream* os) {
    *os << "result " << int(r.result);
}

class GameServerRefuses : public SessionTest, public ::testing::WithParamInterface<GameRefusal> {};

TEST_P(GameServerRefuses, ToastWithTheRefusalTextAndTheSocketClosed) {
    scriptLoginServer();
    scriptGameServer(GetParam().result);
    LoadingOverlay::showLoadingBar("正在登录");
    ASSERT_EQ(login(), 0);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !CenterNotice::shown().empty(); }));
    ASSERT_TRUE(peer.waitForClientGone());

    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{GetParam().toast});
    // The toast and getErrorInfo must give the same text for a code, so changing the wording in
    // one place affects both checks.
    EXPECT_EQ(NetManager::getErrorInfo(GetParam().result), GetParam().toast);
    EXPECT_FALSE(socket().connected());
    EXPECT_FALSE(net().holdsPassword());
    EXPECT_TRUE(Popup::openPopups().empty());
    // The server id message and the role list request belong to an accepted login, so neither may
    // be sent after a refusal.
    EXPECT_TRUE(framesOf(255, 10).empty());
    EXPECT_TRUE(framesOf(255, 4).empty());
    // The login's overlay goes with the refusal: left up, it would take
    // every touch of the login window.
    EXPECT_FALSE(LoadingOverlay::isVisible());
}

// Codes 1 and 8 have their own wording, while 9 and 12 take the general form "error code = N".
INSTANTIATE_TEST_SUITE_P(Results, GameServerRefuses,
                         ::testing::Values(GameRefusal{1, "密码错误 code = 1"},
                                           GameRefusal{8, "账户纳入防沉迷 code = 8"}, GameRefusal{9, "error code = 9"},
                                           GameRefusal{12, "error code = 12"}));

TEST_F(Handshake, AlreadyOnlineStartsAgainAtTheLoginServerTwoSecondsLater) {
    scriptLoginServer();
    std::atomic<int> answers{0};
    peer.setReply(255, 1, [&answers](const native::Frame&) {
        // Already online the first time, accepted the second.
        const int n = answers.fetch_add(1);
        // fetch_add returns the count before the increment: the first request gets n = 0 and the
        // answer 3, already online, and the second gets n = 1 and the answer 0, accepted.
        return std::vector<native::Frame>{frame(255, 1, Body().u8(n == 0 ? 3 : 0))};
    });
    ASSERT_EQ(login(), 0);
    // Wait until the retry is scheduled before moving the clock, otherwise the time advanced below
    // might pass before the delay has begun.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return net().isAlreadyOnlineRetryPending(); }));
    EXPECT_TRUE(net().holdsPassword()) << "the retry needs the password";

    // 1.75 and 0.25 add up to exactly 2 in binary floating point, so the second step lands on the
    // limit without a rounding error.
    advance(1.75);
    pump();
    EXPECT_EQ(framesOf(1, 0).size(), 1u) << "retried before 2 s";
    advance(0.25);
    ASSERT_TRUE(waitFor(255, 4, 1));

    const auto logins = framesOf(1, 0);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1].frame.body, Bytes(Body().str(kAccount).str(kPassword).i32(kServerId)));
    // Connection 1 went to the login server and 2 to the game server, so the retry starts over on
    // a third and does not just ask the game server again.
    EXPECT_EQ(logins[1].connection, 3u);
    EXPECT_EQ(framesOf(255, 1).size(), 2u);
    // Two answers came from the game server, but just the accepted one is followed by (255, 10).
    EXPECT_EQ(framesOf(255, 10).size(), 1u);
    EXPECT_FALSE(net().holdsPassword());
    EXPECT_TRUE(CenterNotice::shown().empty());
}

TEST_F(Handshake, ConnectFailureOutsideTheWorldGoesBackToTheServerChoice) {
    LoadingOverlay::showLoadingBar("正在登录");
    // The port is one where nobody listens, so connect itself still returns 0 and the failure
    // arrives later, while pumping.
    ASSERT_EQ(net().connect(kAccount, kPassword, GameServerPeer::host(), kServerId, std::nullopt,
                            GameServerPeer::unusedPort()),
              0);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Popup::openPopups().empty(); }));
    const auto boxes = Popup::openPopups();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->content(), "进入游戏失败，请检查网络然后重试");
    EXPECT_EQ(boxes[0]->buttonCount(), 1);
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_FALSE(socket().connected());
    EXPECT_FALSE(net().holdsPassword());
    EXPECT_EQ(loginStateSet, 0) << "outside the world the road is the server choice, not the login state";
}

TEST_F(Handshake, BadRepliesOfTheHandshakeEndAtTheServerChoiceWithoutACrash) {
    // Each case installs the server replies that break the handshake at one point. The description
    // goes into the failure trace.
    struct Case {
        const char* what;
        std::function<void(SessionTest&)> script;
    };
    const std::vector<Case> cases = {
        {"(1, 0) without a body",
         [](SessionTest& t) {
             t.peer.setReply(1, 0, [](const native::Frame&) { return std::vector<native::Frame>{frame(1, 0)}; });
         }},
        {"(1, 0) accepted but cut short",
         [](SessionTest& t) {
             t.peer.setReply(1, 0, [](const native::Frame&) {
                 // The body says accepted but ends after the host. The port and the strings that
                 // follow in a full reply are missing, so it has to be rejected while being read.
                 return std::vector<native::Frame>{frame(1, 0, Body().u8(0).i32(kAccountId).str("127.0.0.1"))};
             });
         }},
        {"(1, 0) naming a game server that is no address",
         [](SessionTest& t) {
             // Spaces and a bang: the socket cannot even start a connect.
             const int port = t.peer.port();
             // The port is captured by value because the reply runs later, after this setup
             // function has returned.
             t.peer.setReply(1, 0, [port](const native::Frame&) {
                 return std::vector<native::Frame>{
                     frame(1, 0, Body().u8(0).i32(kAccountId).str("not a host!").i32(port).str("").str(kGameKey))};
             });
         }},
        {"(255, 1) without a body",
         [](SessionTest& t) {
             // The login server answers normally here, so the failure happens one step later, at
             // the game server.
             t.scriptLoginServer();
             t.peer.setReply(255, 1, [](const native::Frame&) { return std::vector<native::Frame>{frame(255, 1)}; });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        native::ScopedLogCapture log;
        c.script(*this);
        ASSERT_EQ(login(), 0);
        ASSERT_TRUE(testsupport::pumpUntil([] { return !Popup::openPopups().empty(); }));
        EXPECT_EQ(Popup::openPopups().back()->content(), "进入游戏失败，请检查网络然后重试");
        EXPECT_TRUE(log.contains("[ERROR] NetManager:"));
        EXPECT_FALSE(socket().connected());
        EXPECT_FALSE(net().holdsPassword());
        // None of the broken replies may carry the login on as far as (255, 10).
        EXPECT_TRUE(framesOf(255, 10).empty());
        // The cases share one fixture. A box left open would satisfy the next case's wait at once,
        // before its own reply had been handled.
        Popup::destroyAll();
    }
}

// The handshake's and the reconnect's replies count only on the connection
// that asked for them: in the world, a login-server reply (1, 0), a
// game-server reply (255, 1) or a reconnect result (0, 62) (refusals, a
// malformed one, an accepted one) is dropped, so a stray or forged frame
// neither closes the connection, nor opens a popup, nor empties the world.
TEST_F(Handshake, RepliesNoLoginOrReconnectWaitsForAreDropped) {
    enterWorld();
    // An entity beside the hero makes it visible if one of the frames below empties the world.
    EntityManager::instance().create_entity(0x5001, EntityConfig::TYPE_NPC);
    const auto noticesBefore = CenterNotice::shown().size();
    native::ScopedLogCapture log;
    peer.send(1, 0, Body().u8(2));
    peer.send(1, 0);
    // This one is well formed and accepted, with another port and key. Acting on it would move the
    // client to a different server.
    peer.send(1, 0, Body().u8(0).i32(kAccountId).str("127.0.0.1").i32(1).str("").str("other key"));
    peer.send(255, 1, Body().u8(1));
    peer.send(255, 1);
    // Result 3 means already online. During a login it starts a retry two seconds later, so its
    // effect would not be visible right away.
    peer.send(255, 1, Body().u8(3));
    peer.send(0, 62, Body().i8(1));
    peer.send(0, 62);
    peer.send(0, 62, Body().i8(0));
    sync();
    // Three seconds go past the two-second retry delay, so a retry wrongly scheduled by the frames
    // above would have fired before the checks.
    advance(3.0);
    EXPECT_TRUE(socket().connected());
    EXPECT_TRUE(Popup::openPopups().empty());
    EXPECT_EQ(CenterNotice::shown().size(), noticesBefore);
    // The one login counted is the one that entered the world.
    EXPECT_EQ(framesOf(1, 0).size(), 1u) << "no login again";
    EXPECT_EQ(framesOf(255, 10).size(), 1u);
    EXPECT_EQ(net().connectState(), NetManager::kGameServer);
    EXPECT_TRUE(log.contains("(1, 0) that no login waits for is dropped"));
    EXPECT_TRUE(log.contains("(255, 1) that no login waits for is dropped"));
    EXPECT_TRUE(log.contains("(0, 62) that no reconnect waits for is dropped"));
    EXPECT_EQ(EntityManager::instance().entityCount(), 2u) << "the hero and the NPC stay";
}

// ---- the roads back to the login screen --------------------------------------

struct Road {
    // Also becomes the suffix of the generated test name, so it must be unique in the list and
    // contain nothing but letters, digits or underscores.
    const char* name;
    // Performs the step that should lead back to the login screen, starting from a client that is
    // in the world.
    std::function<void(SessionTest&)> take;
};
void PrintTo(const Road& road, std::ostream* os) {
    *os << road.name;
}

class BackToLogin : public SessionTest, public ::testing::WithParamInterface<Road> {};

// Whichever way leads back, the old connection must be closed. With it left standing, connect
// would return 0 and do nothing, as the test on standing connections shows, and the player could
// not log in again.
TEST_P(BackToLogin, ClosesTheSocketSoTheNextLoginHandshakesAgain) {
    enterWorld();
    ASSERT_TRUE(socket().connected());
    GetParam().take(*this);
    // Exactly one change to the login state: a road that sets it twice fails as well.
    EXPECT_EQ(loginStateSet, 1);
    // True here although no reconnect is running, as the next check shows, so the two must not be
    // taken for the same thing.
    EXPECT_TRUE(net().getReconnectState());
    EXPECT_FALSE(net().isReconnecting());
    ASSERT_TRUE(peer.waitForClientGone());
    EXPECT_FALSE(socket().connected());

    // The next login is a real one: (1, 0) on a new connection, then the
    // game server again.
    inScene = false;
    ASSERT_EQ(login(), 0);
    // Entering the world already sent one role list request, so the second marks the end of the
    // new login.
    ASSERT_TRUE(waitFor(255, 4, 2));
    const auto logins = framesOf(1, 0);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1].frame.body, Bytes(Body().str(kAccount).str(kPassword).i32(kServerId)));
    EXPECT_EQ(logins[1].connection, 3u);
    EXPECT_EQ(framesOf(255, 1).size(), 2u);
    // The series goes on across logins.
    const auto got = peer.received();
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].frame.series, static_cast<int>(i + 1));
}

INSTANTIATE_TEST_SUITE_P(Roads, BackToLogin,
                         ::testing::Values(Road{"backToLogin", [](SessionTest&) { NetManager::backToLogin(); }},
                                           Road{"networkTroublePopup",
                                                [](SessionTest&) {
                                                    // Showing the popup does not leave the world by
                                                    // itself. The click on its button takes the road.
                                                    NetManager::showNetTips();
                                                    Popup::findByKey(NetManager::kPopupKey)->clickOk();
                                                }},
                                           Road{"loggedInElsewherePopup",
                                                [](SessionTest&) {
                                                    NetManager::loginOut();
                                                    Popup::findByKey(NetManager::kPopupKey)->clickOk();
                                                }},
                                           Road{"leavingTheSceneState",
                                                [](SessionTest& t) {
                                                    // Another feature sets the login state itself:
                                                    // the scene state's leave step.
                                                    ++t.loginStateSet;
                                                    // The test counts the state change itself, so the
                                                    // shared check for 1 also shows that scene_leave
                                                    // does not set the login state a second time.
                                                    t.inScene = false;
                                                    NetManager::instance().scene_leave();
                                                }}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what never gets out ---------------------------------------------------------

TEST_F(Handshake, ThePasswordAndTheKeysNeverReachTheLogOrAPopup) {
    native::ScopedLogCapture log;
    Log::setPrintToRelease();  // every print reaches the log

    // A whole login into the world, a reconnect that is refused, the popups.
    enterWorld();
    // Replaces the answer to (255, 9), so that the reconnect after the dropped connection is
    // refused with result 2.
    peer.setReply(255, 9, [](const native::Frame&) { return std::vector<native::Frame>{frame(0, 62, Body().i8(2))}; });
    peer.dropConnection();
    ASSERT_TRUE(testsupport::pumpUntil([] { return Popup::findByKey(NetManager::kPopupKey) != nullptr; }));
    std::vector<std::string> shown;
    // The texts are gathered now, before further popups are raised and the button is clicked,
    // because a closed box can no longer be read.
    for (const auto& box : Popup::openPopups()) shown.push_back(box->content());
    NetManager::showNetTips();
    NetManager::loginOut();
    for (const auto& box : Popup::openPopups()) shown.push_back(box->content());
    // The connection context is text meant to be shown too, so it is searched along with the
    // popups.
    shown.push_back(net().getConnectCtx());
    Popup::findByKey(NetManager::kPopupKey)->clickOk();

    // A refused login with its popup.
    inScene = false;
    // Result 1 is the wrong password refusal, the case where the password would be most likely to
    // slip into a message.
    scriptLoginServer(1);
    ASSERT_EQ(login(), 0);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Popup::openPopups().empty(); }));
    for (const auto& box : Popup::openPopups()) shown.push_back(box->content());
    for (const auto& notice : CenterNotice::shown()) shown.push_back(notice);

    EXPECT_TRUE(log.contains("NetManager:connect account player01")) << "the log was not captured";
    // Covers both servers' secrets: the password for the login server, and the keys used for the
    // game server and for reconnecting.
    for (const char* secret : {kPassword, kGameKey, kReconnectKey}) {
        EXPECT_FALSE(log.contains(secret)) << secret << " reached the log";
        for (const auto& text : shown) EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    }
    EXPECT_FALSE(net().holdsPassword());
}

TEST_F(Handshake, TheConnectionContextNamesTheServerAndTheBuildNeverThePassword) {
    // Before the first connect the four connection fields read None and the versions are zeros, so
    // the call can be made at any time.
    EXPECT_EQ(net().getConnectCtx(), "[None:None:None:None]\n[Win32:0:0:0.00.00:0.00.00]");
    // The stored local_version ends up as the last field of the second bracket, turning 0.00.00
    // into 3.01.02.
    ASSERT_TRUE(native::Preferences::shared().setStringForKey("local_version", "3.01.02"));
    scriptLoginServer();
    scriptGameServer();
    ASSERT_EQ(login(), 0);
    // The first bracket holds account, host, port and server id. The port is the test server's and
    // differs between runs, so the expected text is put together here.
    const std::string expected =
        "[player01:127.0.0.1:" + std::to_string(peer.port()) + ":12]\n[Win32:0:0:0.00.00:3.01.02]";
    // The context is complete as soon as login returns, before a reply has been waited for, and
    // the move to the game server must leave it unchanged.
    EXPECT_EQ(net().getConnectCtx(), expected);
    ASSERT_TRUE(waitFor(255, 4, 1));
    EXPECT_EQ(net().getConnectCtx(), expected);
}

}  // namespace
}  // namespace nettest
