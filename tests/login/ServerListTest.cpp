// The account login and the server list: the request and its repeat, the
// shared retry schedule with its toasts, the server tables with the state
// filter, the review build and the version switch, the automatic choice and
// the page requests.
#include <set>

#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/login/LoginTest.h"

namespace logintest {
namespace {

class ServerList : public LoginTest {
protected:
    // A set makes the comparison independent of the order in which the table holds its servers.
    std::set<std::string> listedIds() const {
        std::set<std::string> ids;
        for (const auto& [id, entry] : role().getAllServerList()) ids.insert(id);
        return ids;
    }
};

// A list request that keeps failing goes out 11 times: after 5 s, 3 s and
// then eight times 1 s, each counted from the failure before it; every
// retry shows the retry toast, the last failure the status's own text.
TEST_F(ServerList, AFailingServiceGetsTheRequestOnTheRetrySchedule) {
    struct Case {
        const char* name;
        Reply reply;
        std::string lastToast;
    };
    // A failure is either an HTTP error or a 200 reply whose status is not the number 1. 28 and 7
    // have their own texts, and others show the login failure with the number in brackets. The
    // text "1" is a failure too, since a string is not accepted as a status. For HTTP 500 the
    // toast carries 4 and not the HTTP code.
    const std::vector<Case> cases = {
        {"HTTP 500", Reply{500, "down"}, notice(STR_ID_NET_CONNECT_FAIL) + "4]"},
        {"status 28", Reply{200, R"({"status": 28})", "application/json"}, "网络超时,请检查网络"},
        {"status 7", Reply{200, R"({"status": 7})", "application/json"}, "无法连接到服务器,请检查网络"},
        {"status 3", Reply{200, R"({"status": 3})", "application/json"}, notice(STR_ID_LOGIN_FAIL) + "[3]"},
        {"status as text", Reply{200, R"({"status": "1"})", "application/json"}, notice(STR_ID_LOGIN_FAIL) + "[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The toasts and requests are counted from zero in each row.
        restart();
        service.route("GET", "/login/first", c.reply);
        role().sendNameAndPw(kAccount, kPassword, false, true);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsTo("/login/first").size(), 1u);
        EXPECT_TRUE(LoadingOverlay::isVisible()) << "the indicator stays while retries are scheduled";

        // Ten waits, 16 s in all, which with the first request make 11 requests.
        const std::vector<double> waits = {5, 3, 1, 1, 1, 1, 1, 1, 1, 1};
        for (std::size_t i = 0; i < waits.size(); ++i) {
            SCOPED_TRACE("retry " + std::to_string(i + 1));
            EXPECT_EQ(CenterNotice::shown().size(), i + 1);
            EXPECT_EQ(CenterNotice::shown().back(), notice(STR_ID_CONNECT_SERVER));
            // Each retry is checked from both sides. The first must still be quiet at 4.75 s and
            // be out at 5 s.
            advance(waits[i] - 0.25);
            EXPECT_FALSE(HttpRequest::busy()) << "retried too early";
            advance(0.25);
            ASSERT_TRUE(HttpRequest::busy() || HttpRequest::waitingCount() > 0) << "not retried in time";
            // The request has to fail before the next round, because the next wait starts at that
            // failure.
            ASSERT_TRUE(settle());
            ASSERT_EQ(requestsTo("/login/first").size(), i + 2);
        }
        // Ten retry toasts and the final one. The last failure shows its own text in place of
        // another retry toast.
        ASSERT_EQ(CenterNotice::shown().size(), 11u);
        EXPECT_EQ(CenterNotice::shown().back(), c.lastToast);
        EXPECT_FALSE(LoadingOverlay::isVisible());
        EXPECT_FALSE(httpautoreconnect::hasRecord());
        // Longer than the whole schedule and than the 10 s repeat of the list timer, so a timer
        // left running would show up as a twelfth request.
        advance(20);
        EXPECT_EQ(requestsTo("/login/first").size(), 11u) << "nothing more after the last failure";
        // The flag is false while a list request is open, so it has to come back to true after the
        // final failure as well.
        EXPECT_TRUE(role().serverCallback.value_or(false));
    }
}

// This repeat is separate from the retry schedule: it runs while there is neither a reply nor a
// failure.
TEST_F(ServerList, TheRequestCarriesItsQueryInOrderAndGoesAgainEvery10sWithoutAReply) {
    // The stalled reply keeps the request open. An error here would start the retry schedule
    // instead.
    service.route("GET", "/login/first", Reply{200, "{}", "application/json", Reply::kStall});
    role().sendNameAndPw("a b&c", kPassword, false, true);
    ASSERT_TRUE(waitForRequests("/login/first", 1));
    const auto sent = requestsTo("/login/first");
    ASSERT_EQ(sent.size(), 1u);
    // Values are percent-encoded, so the space becomes %20 and the ampersand %26 and neither can
    // break the query apart. Without SDK login data the query ends at ditch_id.
    EXPECT_EQ(sent[0].query, std::string("account=a%20b%26c&pw=") + kPassword + "&game_id=3&plat_id=3&ditch_id=7");
    EXPECT_EQ(role().serverCallback, false);
    EXPECT_EQ(LoadingOverlay::text(), "正在登录");

    advance(9.75);
    // Nothing waits at 9.75 s, one request waits at 10 s and two at 20 s: the first is still open,
    // so the repeats queue up behind it.
    EXPECT_EQ(HttpRequest::waitingCount(), 0u);
    advance(0.25);
    EXPECT_EQ(HttpRequest::waitingCount(), 1u) << "the list timer sends the request again after 10 s";
    EXPECT_FALSE(httpautoreconnect::retryPending());
    advance(10);
    EXPECT_EQ(HttpRequest::waitingCount(), 2u);
}

TEST_F(ServerList, WithSdkLoginDataTheTokenFollowsAndAChangedPasswordIsDigestedTwice) {
    // The token's own colon survives the parsing and is sent as %3A. The uid is not used here: the
    // account stays the name given to the call.
    LoginModel::instance().setYRloginData("comsdk_time:17|comsdk_token:tok:en|uid:42");
    service.route("GET", "/login/first", Reply{200, "{}", "application/json", Reply::kStall});
    // The third argument marks the password as changed and so has it digested. The tests that pass
    // false find the password in the query just as it was given.
    role().sendNameAndPw(kAccount, "abc", true, true);
    ASSERT_TRUE(waitForRequests("/login/first", 1));
    // md5("abc") = 900150983cd24fb0d6963f7d28e17f72; md5 of that text:
    const std::string digest = "ec0405c5aef93e771cd80e0db180b88b";
    EXPECT_EQ(requestsTo("/login/first")[0].query,
              "account=player01&pw=" + digest + "&game_id=3&plat_id=3&ditch_id=7&comsdk_time=17&comsdk_token=tok%3Aen");
}

TEST_F(ServerList, AnEmptyNameShowsItsToastAndSendsNothingExceptInBriselBuilds) {
    role().sendNameAndPw("", kPassword);
    // The check on the name comes before any request, so the toast is there at once and no HTTP
    // request has started.
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{notice(STR_ID_INPUT_USERNAME)});
    EXPECT_FALSE(HttpRequest::busy());

    // With this platform flag an empty name is allowed, and the account in the reply is taken over
    // both as the current name and into the list of user names.
    useAppConfig(R"("plat_flag": "brisel")");
    serveList(listReply(Json::array({server("1", 1)})));
    role().sendNameAndPw("", kPassword);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("/login/first").size(), 1u);
    EXPECT_EQ(role().user_name_acount, kAccount) << "the reply's account stands in for the empty name";
    EXPECT_EQ(role().getUserNameList(), std::vector<std::string>{kAccount});
}

TEST_F(ServerList, AReplyThatIsNoJsonObjectOnlyHidesTheIndicator) {
    // An array is valid JSON but not an object. It doesn't count as a failure, so there is neither
    // a toast nor a retry.
    service.route("GET", "/login/first", Reply{200, "[1, 2]", "application/json"});
    loginAndList();
    EXPECT_FALSE(LoadingOverlay::isVisible());
    EXPECT_TRUE(CenterNotice::shown().empty());
    EXPECT_TRUE(role().getAllServerList().empty());
    EXPECT_EQ(role().serverCallback, true) << "the start button works again";
    EXPECT_TRUE(httpautoreconnect::hasRecord()) << "the retry record stays";
}

// The tables of one list: the review server, the states 0, 6 and 99, an
// element without state or name, under the show-closed switch, the package
// version and the review build.
TEST_F(ServerList, TheTablesFollowTheStateFilterTheVersionSwitchAndTheReviewBuild) {
    // The arguments are id, index, state and name. The last server has id 6 but index 7, so the
    // lookup by 7 and the made-up name 7服 both show that the index is used and not the id.
    Json servers = Json::array({server("1", 1, 3, "A"), server("2", 2, 0, "B"), server("3", 3, 6, "C"),
                                server("4", 4, 99, "D"), server("5", 5, 10, "R"), server("6", 7, std::nullopt)});
    struct Case {
        const char* name;
        std::string config;
        bool reviewBuild;
        std::set<std::string> ids;
        std::int64_t total;
    };
    // Closed servers are those with states 0 and 6, here ids 2 and 3; 99 stays listed even when
    // they are hidden. The switch decides if it is present, and otherwise packages up to 3.00.11
    // hide them while 3.00.12 shows them. The review server, id 5, is left out of ordinary builds,
    // so the total of 6 becomes 5; the review build lists it alone.
    const std::vector<Case> cases = {
        {"switch absent", "", false, {"1", "2", "3", "4", "6"}, 5},
        {"switch on", R"("show_not_open_server": true)", false, {"1", "2", "3", "4", "6"}, 5},
        {"switch off", R"("show_not_open_server": false)", false, {"1", "4", "6"}, 5},
        {"package 3.00.11", R"("apk_version": "3.00.11")", false, {"1", "4", "6"}, 5},
        {"package 3.00.12", R"("apk_version": "3.00.12")", false, {"1", "2", "3", "4", "6"}, 5},
        {"review build", "", true, {"5"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        useAppConfig(c.config);
        // Both review settings must be in place before the login, since the tables are built when
        // its reply arrives.
        UpdateManager::instance().shenhe_server_id = 5;
        UpdateManager::instance().is_ios_shenhe = c.reviewBuild;
        Json reply = listReply(servers);
        reply["total_server_num"] = 6;
        serveList(reply);
        loginAndList();
        EXPECT_EQ(listedIds(), c.ids);
        EXPECT_EQ(role().getTotalServerNum(), c.total);
        if (c.reviewBuild) {
            // The review server was sent with index 5 but is found at 1, being the only entry of
            // its table.
            ASSERT_NE(role().getServerDataByIndex(1), nullptr);
            EXPECT_EQ(role().getServerDataByIndex(1)->serverID, "5");
            // The first page counts as loaded, although it holds just one server.
            EXPECT_TRUE(role().haveServerData("1_10"));
        } else {
            const auto unnamed = role().getServerDataByIndex(7);
            ASSERT_NE(unnamed, nullptr);
            EXPECT_EQ(unnamed->state, RECOMMEND_SERVER_STATE) << "no state: recommended";
            EXPECT_EQ(unnamed->servername, "7服");
            EXPECT_EQ(unnamed->port, "7001");
        }
    }
}

// Server 9 is not in the list, and the review build must then stay empty and not fall back to the
// ordinary server 1.
TEST_F(ServerList, TheReviewBuildWithoutTheReviewServerListsNothing) {
    UpdateManager::instance().shenhe_server_id = 9;
    UpdateManager::instance().is_ios_shenhe = true;
    serveList(listReply(Json::array({server("1", 1)})));
    loginAndList();
    EXPECT_TRUE(role().getAllServerList().empty());
    EXPECT_EQ(role().getTotalServerNum(), 0);
}

// The automatic choice: the last server, else every recommended one not
// opening soon (the last such wins), else the first of the table.
TEST_F(ServerList, TheAutomaticChoiceTakesTheLastServerThenTheRecommendedThenAnyAndReportsIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> servers;  // id, state
        std::string recommended;
        std::string last;
        bool loginWinOpen;
        std::string chosen;  // "" when nothing is chosen
        std::size_t shownTimes;
    };
    // A last server of 0, empty or not listed is passed over. With 3,5,8 recommended and only 5
    // and 8 listed, 8 is skipped for its state 99, so 5 is chosen. With 3 and 5 listed, each is
    // shown in turn, which gives two showings and leaves 5 chosen. The first of the table is 4 and
    // not 7, although 7 was sent first.
    const std::vector<Case> cases = {
        {"the last server", {{"3", 3}, {"5", 3}}, "3", "5", true, "5", 1},
        {"last 0 falls through", {{"3", 3}, {"5", 3}}, "5", "0", true, "5", 1},
        {"last empty falls through", {{"3", 3}, {"5", 3}}, "5", "", true, "5", 1},
        {"last not listed falls through", {{"3", 3}, {"5", 3}}, "3", "8", true, "3", 1},
        {"recommended 8 opening soon", {{"5", 3}, {"8", 99}}, "3,5,8", "", true, "5", 1},
        {"the last recommended wins", {{"3", 3}, {"5", 3}}, "3,5,8", "", true, "5", 2},
        {"no recommended: the first", {{"7", 3}, {"4", 3}}, "9", "", true, "4", 1},
        {"without the login window only the last server", {{"3", 3}, {"5", 3}}, "3", "5", false, "5", 0},
        {"without the login window nothing else", {{"3", 3}}, "3", "", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Json servers = Json::array();
        int index = 1;
        // Indexes follow the order of the row, so 7 has index 1 and 4 has index 2, and 4 is still
        // the first of the table.
        for (const auto& [id, state] : c.servers) servers.push_back(server(id, index++, state, "S" + id));
        serveList(listReply(servers, c.recommended, c.last));
        std::shared_ptr<ProbeLoginWin> login = c.loginWinOpen ? openLoginWin() : nullptr;
        // Opened here so that its disappearance after the list can be checked.
        ui().showWindow("enterWin");
        loginAndList();
        // There is a selected entry even when nothing was chosen; its server id is then empty.
        EXPECT_EQ(role().getSelectedServerData()->serverID, c.chosen);
        if (login) {
            // Each choice is reported to the login window, so the count also covers one that a
            // later choice replaces.
            EXPECT_EQ(login->shown.size(), c.shownTimes);
            EXPECT_EQ(login->server(), c.chosen);
            EXPECT_TRUE(login->isEnter());
        }
        EXPECT_EQ(ui().find_window("enterWin"), nullptr) << "the list hides the account entry";
    }
}

TEST_F(ServerList, ASuccessfulListSetsTheRestOfTheModelAndMayAskForTheNotice) {
    Json reply = listReply(Json::array({server("3", 1), server("5", 2)}), "5", "3");
    reply["dau_server_all"] = "3,5";
    reply["is_inner_account"] = 0;
    reply["login_port"] = "8001";
    serveList(reply);
    // Stays on for all three logins, so when the later two add no notice, the reason is the other
    // conditions.
    UpdateManager::instance().auto_show_notice = true;
    auto login = openLoginWin();
    loginAndList();
    EXPECT_EQ(role().getRoleServers(), (std::vector<std::string>{"3", "5"}));
    EXPECT_EQ(role().getTuiJianServers(), std::vector<std::string>{"5"});
    EXPECT_EQ(role().getLastLoginServerId(), "3");
    EXPECT_EQ(role().getLoginParam().address, GameServerPeer::host());
    EXPECT_EQ(role().getLoginParam().port, "8001");
    // Only false or a missing value means not internal; the number 0 must not be treated as false.
    EXPECT_TRUE(role().getLoginParam().isInner) << "0 counts as an internal account";
    EXPECT_EQ(role().user_name_acount, kAccount);
    EXPECT_EQ(login->notices, 1);
    EXPECT_FALSE(LoadingOverlay::isVisible());
    // Success stops the 10 s repeat and drops the retry record; a timer still running would ask
    // for the list again and empty the tables.
    EXPECT_FALSE(role().isListTimerRunning());
    EXPECT_FALSE(httpautoreconnect::hasRecord());

    // The notice only with a last server and without noNotice; the internal flag only when not false.
    reply["is_inner_account"] = false;
    serveList(reply);
    // The fifth argument suppresses the notice. The window's counter adds up over the whole test,
    // so it must stay at 1 here and after the next login.
    role().sendNameAndPw(kAccount, kPassword, false, true, true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(login->notices, 1);
    EXPECT_FALSE(role().getLoginParam().isInner);
    reply.erase("is_inner_account");
    // Now the notice is allowed again, but there is no last server, which is enough to leave it
    // out.
    reply["last_server_id"] = "";
    serveList(reply);
    loginAndList();
    EXPECT_EQ(login->notices, 1);
    EXPECT_FALSE(role().getLoginParam().isInner);
}

TEST_F(ServerList, PagesComeInTensAndAPageWithoutServersIsStillMarkedLoaded) {
    serveList(listReply(Json::array({server("1", 1)})));
    loginAndList();
    ServerParms::instance().serverDataUrl = service.url("/login/getServerList");
    // Kept open for the whole test, so that its redraw counter shows which page replies reach it.
    auto serverWin = ui().showWindowAs<ProbeServerWin>("serverWin");

    serveJson("/login/getServerList",
              Json{{"status", 1}, {"server_list", Json::array({server("11", 11), server("12", 12)})}});
    // The key joins the begin index and the length. It is what haveServerData() looks up later, so
    // it has to match the two numbers.
    role().reqServerDataByKey(11, 10, "11_10");
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("/login/getServerList").back().query,
              "plat_id=3&ditch_id=7&account=player01&beginIndex=11&length=10");
    EXPECT_TRUE(role().haveServerData("11_10"));
    ASSERT_NE(role().getServerDataByIndex(12), nullptr);
    EXPECT_NE(role().getServerDataByIndex(1), nullptr) << "a page adds to the first batch";
    EXPECT_EQ(serverWin->redraws, 1);

    // A reply with status 1 but no server list is a success with nothing in it. The page must be
    // marked and redrawn, or it would be asked for again.
    serveJson("/login/getServerList", Json{{"status", 1}});
    role().reqServerDataByKey(21, 10, "21_10");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(role().haveServerData("21_10"));
    EXPECT_EQ(serverWin->redraws, 2);

    // The failed page is not marked, causes no redraw and shows no toast, unlike a failed account
    // login.
    service.route("GET", "/login/getServerList", Reply{500, "down"});
    role().reqServerDataByKey(31, 10, "31_10");
    ASSERT_TRUE(settle());
    EXPECT_FALSE(role().haveServerData("31_10")) << "a failed page is asked for again";
    EXPECT_EQ(serverWin->redraws, 2);
    EXPECT_TRUE(CenterNotice::shown().empty()) << "pages show nothing";
}

TEST_F(ServerList, EachListRequestEmptiesTheTables) {
    serveList(listReply(Json::array({server("1", 1)})));
    loginAndList();
    ASSERT_EQ(role().getAllServerList().size(), 1u);
    // With the reply stalled, nothing can fill the tables again before they are checked. They must
    // be empty as soon as the request is made, not when its answer comes.
    service.route("GET", "/login/first", Reply{200, "{}", "application/json", Reply::kStall});
    role().sendNameAndPw(kAccount, kPassword);
    EXPECT_TRUE(role().getAllServerList().empty());
    EXPECT_EQ(role().getServerDataByIndex(1), nullptr);
}

TEST(ServerStates, OnlyTheKnownStatesAreVisible) {
    // The range goes past the known states at both ends and covers the gap between 10 and 99. 0
    // and 6 count as not visible, which fits the two servers hidden when closed ones are not
    // shown.
    for (int state = -2; state <= 100; ++state) {
        const bool known =
            state == 1 || state == 2 || state == 3 || state == 4 || state == 5 || state == 10 || state == 99;
        EXPECT_EQ(IsServerVisible(state), known) << state;
    }
}

}  // namespace
}  // namespace logintest
