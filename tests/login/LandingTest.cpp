// The landing on the chosen game server: the login-server request with its
// query, its time-out and late reply, the blocked states, the reply's
// branches and values, the developer overrides, the socket connect with
// its retries, and the roads back.
#include <condition_variable>

#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/login/LoginTest.h"
#include "tests/support/DungeonEntry.h"

namespace logintest {
namespace {

// The usual course of a test is to list and select a server, set the reply for "/login/", land,
// let the requests settle, and then look at the requests, notices and frames.
class Landing : public LoginTest {
protected:
    // Logs in and lists one server with the given state (id 12).
    void listOne(int state = 3, Json extra = Json::object(), Json element = Json()) {
        // A null element stands for "build the usual entry"; a test that needs its own port or
        // merge id passes a whole entry, and the state argument then has no effect.
        Json servers = Json::array({element.is_null() ? server("12", 1, state, "%E4%B8%80%E6%9C%8D") : element});
        Json reply = listReply(servers, "12");
        // The extra values are written last, so they replace fields of the same name in the list
        // reply.
        for (auto& [key, value] : extra.items()) reply[key] = value;
        serveList(reply);
        openLoginWin();
        loginAndList();
        ASSERT_EQ(role().getSelectedServerData()->serverID, "12");
    }
    void land() { role().landToGameServer(role().getSelectedServerData()); }
    // A connect reached the peer: the login server's (1, 0).
    bool reachedLoginServer(std::size_t count = 1) { return waitFor(1, 0, count); }
};

TEST_F(Landing, TheQueryKeysComeInOrderPercentEncoded) {
    native::Preferences::shared().setStringForKey("local_version", "1.02.03");
    // The blank in the id and the blank and ampersand in the name need encoding: a raw ampersand
    // would end the account value and begin a new parameter.
    serveList(listReply(Json::array({server("1 2", 1)}), "1 2"));
    openLoginWin();
    loginAndList("玩家 a&b", kPassword);
    // Status 2 refuses the landing after the request has been made, so tests that care only for
    // the request or the login record need no game server behind it.
    serveJson("/login/", Json{{"status", 2}});
    land();
    ASSERT_TRUE(settle());
    const auto sent = requestsTo("/login/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].query, std::string("account=%E7%8E%A9%E5%AE%B6%20a%26b&pw=") + kFixedPassword +
                                 "&serverid=1%202&plat_id=3&ditch_id=7&game_num=1.02.03")
        << "the fixed account password, never the player's";

    // Without a stored version the query falls back to 0.00.00. The second landing adds another
    // request, so the last one is looked at.
    native::Preferences::shared().deleteValueForKey("local_version");
    land();
    ASSERT_TRUE(settle());
    EXPECT_NE(requestsTo("/login/").back().query.find("&game_num=0.00.00"), std::string::npos);
    // The record keeps the id as it came, unencoded, and it is set even though the reply refused
    // the landing.
    EXPECT_EQ(role().getLoginInfo()->serverID, "1 2");
}

TEST_F(Landing, TheLoginRecordAndTheReplyAccountStandInForTheName) {
    useAppConfig(R"("plat_flag": "brisel")");
    serveList(listReply(Json::array({server("12", 1, 3, "%E4%B8%80%E6%9C%8D")}), "12"));
    serveJson("/login/", Json{{"status", 2}});
    openLoginWin();
    // The name is empty on purpose, so the landing has only the account of the list reply to put
    // into its query.
    role().sendNameAndPw("", kPassword);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(role().getLoginInfo().has_value()) << "no name and no server yet";
    land();
    ASSERT_TRUE(settle());
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the query.
    EXPECT_EQ(requestsTo("/login/").back().query.rfind("account=player01&", 0), 0u)
        << "the reply account stands in for the empty name";
    EXPECT_EQ(role().getServerNameHadLogin(), "一服");
    EXPECT_EQ(role().getCurrentServerData()->serverID, "12");
}

TEST_F(Landing, ClosedServersAreRefusedUnlessTheAccountIsInternal) {
    struct Case {
        int state;
        bool inner;
        bool sent;
    };
    // The refused states are particular values and not a range: 0, 4 and 10 are stopped, while 3
    // and the unknown 99 go through. For an internal account 0 and 4 go through as well.
    const std::vector<Case> cases = {
        {4, false, false}, {0, false, false}, {10, false, false}, {99, false, true},
        {3, false, true},  {4, true, true},   {0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.inner ? " internal" : ""));
        // The counts and popups below are those of one case, so each case starts from a new run.
        restart();
        UpdateManager::instance().is_ios_shenhe = false;
        Json extra = Json::object();
        if (c.inner) extra["is_inner_account"] = "1";
        listOne(c.state, extra);
        serveJson("/login/", Json{{"status", 2}});
        land();
        ASSERT_TRUE(settle());
        // A closed server is refused before anything is sent, so no request reaches the service
        // and no login record is made.
        EXPECT_EQ(requestsTo("/login/").size(), c.sent ? 1u : 0u);
        if (!c.sent) {
            EXPECT_EQ(popupTexts(), std::vector<std::string>{
                                        "亲爱的玩家：\n您好，请留意官方开服时间，该服务器即将开启，祝您游戏愉快！"});
            EXPECT_FALSE(role().getLoginInfo().has_value());
        }
    }
}

TEST_F(Landing, EveryFailedReplyEndsWithItsNoticeAndTheIndicatorHidden) {
    struct Case {
        const char* name;
        Reply reply;
        std::vector<std::string> toasts;
        std::vector<std::string> popups;
        bool recordForgotten;
    };
    // The bracket after the notice tells the failures apart: 4 for the HTTP error, 0 for a body
    // that is not JSON, otherwise the reply's own status, which is empty when absent. Status 9
    // gives a popup instead. The reconnect record survives the first two cases and is dropped once
    // a JSON reply has been read.
    const std::vector<Case> cases = {
        {"HTTP 500", Reply{500, "down"}, {notice(STR_ID_LOGIN_FAIL) + "[4]"}, {}, false},
        {"not JSON", Reply{200, "<html>", "text/html"}, {notice(STR_ID_LOGIN_FAIL) + "[0]"}, {}, false},
        {"status 9",
         Reply{200, R"({"status": 9})", "application/json"},
         {},
         {"您的客户端版本不是最新的，请重启游戏更新！"},
         true},
        {"status 2", Reply{200, R"({"status": 2})", "application/json"}, {notice(STR_ID_LOGIN_FAIL) + "[2]"}, {}, true},
        {"no status", Reply{200, R"({"pw": "x"})", "application/json"}, {notice(STR_ID_LOGIN_FAIL) + "[]"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        listOne();
        service.route("GET", "/login/", c.reply);
        land();
        // This is checked before settling, while the request is still on its way; afterwards the
        // indicator must be hidden.
        EXPECT_EQ(LoadingOverlay::text(), "正在登录");
        ASSERT_TRUE(settle());
        EXPECT_EQ(CenterNotice::shown(), c.toasts);
        EXPECT_EQ(popupTexts(), c.popups);
        EXPECT_FALSE(LoadingOverlay::isVisible());
        EXPECT_FALSE(role().isLandingTimerRunning());
        EXPECT_EQ(httpautoreconnect::hasRecord(), !c.recordForgotten);
        EXPECT_FALSE(httpautoreconnect::retryPending()) << "no failure of the landing is retried";
        EXPECT_EQ(peer.connectionCount(), 0u);
    }
}

// No reply within 10 s: "[TRY]"; the reply that comes later is dropped,
// the one after it handled again.
TEST_F(Landing, AReplyAfterTheTimeOutIsDroppedAndTheNextLandingIsHandled) {
    listOne();
    scriptGameServer(roleList(0));
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
    service.route("GET", "/login/", [&](const RecordedRequest&) {
        std::unique_lock lock(mutex);
        // The predicate covers a release that comes before the wait begins as well as a spurious
        // wake-up. The limit of 10 s keeps the service from blocking forever.
        cv.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
        return Reply{200, landingReply().dump(), "application/json"};
    });
    // A failed ASSERT returns from the test at once, and the handler would then still be waiting.
    // This guard wakes it on every way out; it is declared after the mutex, the condition and the
    // flag, so it is destroyed while they still exist.
    struct Release {
        std::mutex& m;
        std::condition_variable& cv;
        bool& flag;
        ~Release() {
            std::lock_guard lock(m);
            flag = true;
            cv.notify_all();
        }
    } release{mutex, cv, released};

    land();
    // The request must have reached the service before the clock moves, otherwise the time-out
    // would not meet a reply that is really outstanding.
    ASSERT_TRUE(waitForRequests("/login/", 1));
    // 9.75 s stays just below the limit and the next 0.25 s reaches exactly 10; both numbers are
    // exact in binary, so no rounding blurs the edge.
    advance(9.75);
    EXPECT_TRUE(CenterNotice::shown().empty());
    EXPECT_TRUE(LoadingOverlay::isVisible());
    advance(0.25);
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{notice(STR_ID_LOGIN_FAIL) + "[TRY]"});
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_EQ(role().serverCallback, true);
    EXPECT_FALSE(role().isLandingTimerRunning()) << "the time-out stops the timer";

    {
        std::lock_guard lock(mutex);
        released = true;
    }
    cv.notify_all();
    ASSERT_TRUE(settle());
    // The extra frames give a wrongly accepted reply time to start its connect before the count is
    // read.
    testsupport::pumpFrames(20);
    EXPECT_EQ(peer.connectionCount(), 0u) << "the late reply was acted on";
    EXPECT_EQ(CenterNotice::shown().size(), 1u);

    // The flag stays set, so the handler answers this request without waiting.
    land();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(reachedLoginServer()) << "the next landing's reply is handled";
}

TEST_F(Landing, TheAcceptedReplyConnectsWithTheLoginKeyAndCopiesTheChatValues) {
    Json element = server("12", 1, 3, "S");
    // The merge id takes the place of the server's own id in the login frame: 34 is expected there
    // and not 12.
    element["merge_id"] = "34";
    listOne(3, Json::object(), element);
    scriptGameServer(roleList(0));
    // The levels cover the kinds of value a reply may carry: the text "20" becomes 20 and the
    // number 30 stays 30, while "abc", null and a missing key leave the earlier value of 1.
    Json reply = landingReply();
    reply["is_gm"] = "yes";
    reply["chat_level"] = "20";
    reply["world_chat_level"] = 30;
    reply["team_chat_level"] = "abc";
    reply["vip_level_by_chat"] = 9;
    reply["vip_chat_level"] = Json();
    serveJson("/login/", reply);
    land();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(reachedLoginServer());
    EXPECT_EQ(framesOf(1, 0)[0].frame.body, Bytes(Body().str(kAccount).str(kLoginKey).i32(34)))
        << "the account, the login key and the real server id";
    const auto& parms = ServerParms::instance();
    EXPECT_EQ(parms.is_gm, 1);
    EXPECT_EQ(parms.chat_secret_level, 20) << "a text holding a number counts";
    EXPECT_EQ(parms.chat_world_level, 30);
    EXPECT_EQ(parms.chat_team_level, 1) << "letters leave the level as it was";
    EXPECT_EQ(parms.chat_guild_level, 1) << "absent leaves it";
    EXPECT_EQ(parms.vip_level_by_chat, 9);
    EXPECT_EQ(parms.vip_chat_level, 1);
    EXPECT_TRUE(role().hasRoleHandlers());
    EXPECT_FALSE(httpautoreconnect::hasRecord());
    ASSERT_TRUE(waitFor(255, 4, 1)) << "the handshake leads to the role list";
}

TEST_F(Landing, WithoutANumericLoginPortTheEntrysOwnPortIsUsed) {
    Json element = server("12", 1, 3, "S");
    // The entry carries the peer's real port and the list's login port is a word, so a connect
    // that arrives proves that the entry's port was taken.
    element["port"] = peer.port();
    Json extra = Json::object();
    extra["login_port"] = "none";
    listOne(3, extra, element);
    scriptGameServer(roleList(0));
    serveJson("/login/", landingReply());
    land();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(reachedLoginServer());
}

// The six developer values replace the socket login, in the debug build only.
TEST_F(Landing, TheDeveloperOverridesCountOnlyInTheDebugBuild) {
#ifdef NDEBUG
    EXPECT_FALSE(RoleModel::kHonoursDeveloperOverrides);
#else
    EXPECT_TRUE(RoleModel::kHonoursDeveloperOverrides);
#endif
    // The reply names a port nothing listens on; the overrides name the peer.
    Json extra = Json::object();
    // With the reply's port dead, a connect to the peer can come only from the overrides.
    extra["login_port"] = GameServerPeer::unusedPort();
    listOne(3, extra);
    useAppConfig(fmt::format(R"("account_uid": "dev-uid", "account_pwd": "dev-key", "server_ip": "{}",
                                "server_before_id": "77", "server_after_id": "78", "server_port": "{}")",
                             GameServerPeer::host(), peer.port()));
    scriptGameServer(roleList(0));
    serveJson("/login/", landingReply());
    land();
    ASSERT_TRUE(settle());
    if (RoleModel::kHonoursDeveloperOverrides) {
        ASSERT_TRUE(reachedLoginServer());
        // The two ids go to different places: 78, the later one, closes the login frame and
        // becomes the real server id, while 77 is sent twice in the frame (255, 10).
        EXPECT_EQ(framesOf(1, 0)[0].frame.body, Bytes(Body().str("dev-uid").str("dev-key").i32(78)));
        EXPECT_EQ(role().getCurrentServerData()->realServerID, "78");
        ASSERT_TRUE(waitFor(255, 10, 1));
        EXPECT_EQ(framesOf(255, 10)[0].frame.body, Bytes(Body().i32(77).i32(77)));
    } else {
        // Nothing is expected to happen in this build, so some frames pass first to let a wrong
        // connect show itself.
        testsupport::pumpFrames(50);
        EXPECT_EQ(peer.connectionCount(), 0u);
    }

    // An empty "account_uid" leaves the reply's values.
    restart();
    listOne();
    // The empty account switches off the whole set: the password and port 1 are ignored too, and
    // the login arrives at the peer with the reply's key and the id 12.
    useAppConfig(R"("account_uid": "", "account_pwd": "dev-key", "server_port": "1")");
    scriptGameServer(roleList(0));
    serveJson("/login/", landingReply());
    land();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(reachedLoginServer());
    EXPECT_EQ(framesOf(1, 0)[0].frame.body, Bytes(Body().str(kAccount).str(kLoginKey).i32(12)));
}

// A connect that cannot start is tried five times 0.1 s apart, then the
// weak-network popup; its OK gives five more; then the same text as a toast.
TEST_F(Landing, AConnectThatCannotStartIsRetriedThenPopupThenToast) {
    Json element = server("12", 1, 3, "S");
    // Port 0 in the entry and a null login port leave nothing to connect to, so the attempt fails
    // at once and the retry timer starts.
    element["port"] = "0";
    Json extra = Json::object();
    extra["login_port"] = Json();
    listOne(3, extra, element);
    serveJson("/login/", landingReply());
    land();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(role().isConnectRetryPending());
    const std::string weak = "当前网络信号差，请检查网络然后重试[2]";
    for (int attempt = 1; attempt < 5; ++attempt) {
        // A step of 0.125 s is a little longer than the 0.1 s between attempts, so each step runs
        // one attempt: four pass silently and the fifth brings the popup.
        step(1, 0.125f);
        EXPECT_TRUE(Popup::openPopups().empty()) << "attempt " << attempt;
    }
    step(1, 0.125f);
    ASSERT_EQ(popupTexts(), std::vector<std::string>{weak}) << "after 0.5 s of attempts";
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_FALSE(role().isConnectRetryPending());

    Popup::openPopups()[0]->clickOk();
    EXPECT_TRUE(LoadingOverlay::isVisible());
    EXPECT_EQ(LoadingOverlay::text(), "正在登录");
    // The second round has five attempts as well, but it ends in the toast and opens no further
    // popup.
    for (int attempt = 1; attempt <= 5; ++attempt) step(1, 0.125f);
    EXPECT_TRUE(Popup::openPopups().empty());
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{weak});
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_FALSE(role().isConnectRetryPending());
    // A timer left running would try again within these 5 s and add a second toast.
    advance(5);
    EXPECT_EQ(CenterNotice::shown().size(), 1u) << "the landing ends there";
}

TEST_F(Landing, TheSecondLandingRegistersNothingAgain) {
    listOne();
    scriptGameServer(roleList(0));
    serveJson("/login/", landingReply());
    land();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(waitFor(255, 4, 1));
    ASSERT_TRUE(PacketDispatcher::hasHandler(255, 4));
    // Were the handlers registered again, they would show after this.
    PacketDispatcher::reset();
    // The old connection is closed first, so that the second landing has to connect anew and send
    // its own login frame.
    NetManager::instance().disconnect();
    land();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(reachedLoginServer(2));
    // Missing handlers are the expected result here: the role model remembers that it registered
    // them and does not look into the emptied dispatcher.
    EXPECT_FALSE(PacketDispatcher::hasHandler(255, 4));
    EXPECT_FALSE(PacketDispatcher::hasHandler(255, 2));
}

TEST_F(Landing, EnterResultCodesShowTheirTextsByCodeMinus256) {
    struct Case {
        int code;
        std::optional<int> text;
    };
    // The code is a signed byte read as unsigned: 255 means -1, 250 means -6 and 244 means -12.
    // 243 and 100 give -13 and -156, which have no text, so nothing is shown.
    const std::vector<Case> cases = {{255, STR_ID_SQL_ERROR},
                                     {250, STR_ID_ROLE_NAME_REPEAT},
                                     {244, STR_ID_ILLEGAL_NAME},
                                     {100, std::nullopt},
                                     {243, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The cases share one run, so the model and the notices are cleared by hand between them.
        role().reset();
        CenterNotice::clearAll();
        role().enterGameScene(9001, c.code);
        if (c.text) {
            EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{notice(*c.text)});
        } else {
            EXPECT_TRUE(CenterNotice::shown().empty());
        }
        EXPECT_FALSE(LoadingWin::hasPendingStep());
    }
}

TEST_F(Landing, BackToTheServerChoiceLogsInAgainWithTheLastValues) {
    listOne();
    scriptGameServer(roleList(0));
    serveJson("/login/", landingReply());
    land();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(waitFor(255, 4, 1));
    ASSERT_TRUE(waitForProbe());
    ASSERT_TRUE(native::ClientSocketProxy::GetNetInstance().connected());
    // Listing the server has already made such a request, so the test counts from here.
    const std::size_t lists = requestsTo("/login/first").size();

    role().backToSelectServer(true);
    // This is checked before settling: the connection is dropped within the call itself, not by a
    // later frame.
    EXPECT_FALSE(native::ClientSocketProxy::GetNetInstance().connected());
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("/login/first").size(), lists + 1);
    // This way back repeats the password the player logged in with, whereas the return from role
    // creation sends the fixed account password.
    EXPECT_EQ(requestsTo("/login/first").back().query,
              std::string("account=player01&pw=") + kPassword + "&game_id=3&plat_id=3&ditch_id=7");
    EXPECT_TRUE(role().holdsPassword(kPassword));
}

TEST_F(Landing, BackFromRoleCreationSendsTheQuitNoticeAndOpensTheLoginWindow) {
    reachRoleList(roleList(0));
    // The window is hidden first, so finding it below shows that the return brought it back.
    ui().hide_window("loginWin");
    const std::size_t lists = requestsTo("/login/first").size();
    role().returnLoginWin();
    // The notice travels over the game connection, so it has to be sent before that connection is
    // given up.
    ASSERT_TRUE(waitFor(139, 83, 1)) << "the quit notice";
    EXPECT_NE(window<ProbeLoginWin>("loginWin"), nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("/login/first").size(), lists + 1);
    EXPECT_EQ(requestsTo("/login/first").back().query.rfind(std::string("account=player01&pw=") + kFixedPassword, 0),
              0u)
        << "the saved name with the fixed account password";

    // Without a saved name and without a reply account: the account entry.
    restart();
    role().returnLoginWin();
    EXPECT_NE(ui().find_window("loginWin"), nullptr);
    EXPECT_NE(ui().find_window("enterWin"), nullptr);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(requestsTo("/login/first").empty()) << "no account login";
}

// In the dungeons where players of several servers meet, a player of the
// hero's platform is told apart by the server of the login record.
TEST_F(Landing, TheLoginRecordsServerTellsPlayersOfOtherServersApart) {
    listOne();
    // Even a refused landing leaves the login record, and the comparison below needs nothing more.
    serveJson("/login/", Json{{"status", 2}});
    land();
    ASSERT_TRUE(settle());
    ASSERT_EQ(role().getLoginInfo()->serverID, "12");

    auto& registry = EntityManager::instance();
    auto hero = registry.create_player_avatar(1);
    // Hero and passer-by share the platform 3, so the server id is the only thing that can tell
    // them apart.
    hero->setPlatformId(3);
    const auto passerBy = [&] {
        auto other = std::static_pointer_cast<Avatar>(registry.create_entity(2, EntityConfig::TYPE_AVATAR));
        other->setPlatformId(3);
        return other;
    };
    testsupport::enterScene(60);  // the boss forbidden area
    auto other = passerBy();
    // 12 is the number of the server in the login record, so this player counts as one of the
    // hero's own server; 13 does not.
    other->setServerId(12);
    EXPECT_FALSE(registry.isCrossPlayer(other.get()));
    other->setServerId(13);
    EXPECT_TRUE(registry.isCrossPlayer(other.get()));
    testsupport::leaveDungeon();
    // A new passer-by is made after the scene change, and the id 13 that counted as foreign in the
    // dungeon no longer does.
    other = passerBy();
    other->setServerId(13);
    EXPECT_FALSE(registry.isCrossPlayer(other.get())) << "elsewhere nobody is";
}

}  // namespace
}  // namespace logintest
