// The state checks of a listed server: the check of the chosen server before
// entering (its query, every status, the reason page, the 10 s time-out and
// the late reply) and the check of one server from the server window.
#include <condition_variable>

#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/login/LoginTest.h"

namespace logintest {
namespace {

// Drives two state checks against a scripted HTTP service: refreshSelectServerState() for the
// server on the login window and refreshServerStateById() for a given id. A test sets the reply of
// the route, starts the check, lets settle() carry it through, and then looks at whether the
// continuation ran, what the player was shown and whether isRefreshing was cleared. The first
// check tells the player about a refusal or failure, the second stays silent. Where serverCallback
// is tested it is set to false beforehand, so that true proves the check set it.
constexpr const char* kOpeningAdvice = "亲爱的玩家：\n您好，请留意官方开服时间，该服务器即将开启，祝您游戏愉快！";

class StateCheck : public LoginTest {
protected:
    // A list with server 12 (chosen and shown on the login window) and the
    // state service at /login/serverState.
    void listAndChoose() {
        // Tests that loop over cases call this once per case, so the count has to start from zero
        // each time.
        continued = 0;
        serveList(listReply(Json::array({server("12", 1, 3, "S")}), "12"));
        login = openLoginWin();
        loginAndList();
        // The check sends the id shown on this window, so the choice is proved before anything
        // relies on it.
        ASSERT_EQ(login->server(), "12");
        Config::instance().server_status_url = service.url("/login/serverState");
    }
    // The check with a continuation that counts its runs.
    void check() {
        // The continuation only counts: 0 means the player was kept out, 1 that entering went on,
        // and more that it went on twice.
        role().refreshSelectServerState([this] { ++continued; });
    }

    std::shared_ptr<ProbeLoginWin> login;
    int continued = 0;
};

TEST_F(StateCheck, WithoutAStateAddressTheContinuationRunsAtOnce) {
    serveList(listReply(Json::array({server("12", 1)}), "12"));
    openLoginWin();
    loginAndList();
    // A missing address and an empty one both count as no state service, which makes two rounds
    // and two continuations.
    for (const std::optional<std::string>& address : {std::optional<std::string>(), std::optional<std::string>("")}) {
        Config::instance().server_status_url = address;
        role().serverCallback = false;
        // No settle() follows, so the flag and the continuation must be done inside the call
        // itself.
        check();
        EXPECT_EQ(role().serverCallback, true);
    }
    EXPECT_EQ(continued, 2);
    EXPECT_TRUE(requestsTo("/login/serverState").empty());
}

TEST_F(StateCheck, EveryStatusLeadsToItsNoticeOrToEntering) {
    struct Case {
        const char* name;
        Reply reply;
        bool enters;
        std::vector<std::string> toasts;
        std::vector<std::string> popups;
    };
    const std::string failed = notice(STR_ID_LOGIN_FAIL) + "[TRY_RSL]";
    auto json = [](Json body) { return Reply{200, body.dump(), "application/json"}; };
    // Statuses 0, 4 and 10 give the failure toast and the advice popup, 99 only a popup with the
    // opening date, and a reply that cannot be used only the toast. canEnter counts as true both
    // as a boolean and as the text "true".
    const std::vector<Case> cases = {
        {"smooth", json({{"status", 3}}), true, {}, {}},
        {"canEnter true", json({{"status", 5}, {"canEnter", true}}), true, {}, {}},
        {"canEnter text true", json({{"status", 5}, {"canEnter", "true"}}), true, {}, {}},
        {"not open", json({{"status", 0}}), false, {failed}, {kOpeningAdvice}},
        {"maintenance", json({{"status", 4}}), false, {failed}, {kOpeningAdvice}},
        {"review", json({{"status", 10}}), false, {failed}, {kOpeningAdvice}},
        {"opening soon", json({{"status", 99}}), false, {}, {"新服将于2025-08-01 10:00开服"}},
        {"HTTP 500", Reply{500, "down"}, false, {failed}, {}},
        {"no JSON object", json(Json::array({1})), false, {failed}, {}},
        {"status not a number", json({{"status", "busy"}}), false, {failed}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests, toasts and popups are compared as whole lists or by first entry, so each case
        // needs a fresh start.
        restart();
        listAndChoose();
        service.route("GET", "/login/serverState", c.reply);
        // Shown by hand, so that finding it gone after a refusal proves the check took it down.
        LoadingOverlay::showLoadingBar("正在登录");
        role().serverCallback = false;
        check();
        // The reply is handled in a later frame, so the check is still under way when the call
        // returns.
        EXPECT_TRUE(role().isRefreshing);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsTo("/login/serverState").at(0).query, "serverid=12&plat_id=3&ditch_id=7&account=player01");
        EXPECT_FALSE(role().isRefreshing);
        EXPECT_EQ(role().serverCallback, true);
        EXPECT_EQ(continued, c.enters ? 1 : 0);
        EXPECT_EQ(CenterNotice::shown(), c.toasts);
        EXPECT_EQ(popupTexts(), c.popups);
        if (c.enters) {
            EXPECT_EQ(login->shown.size(), 2u) << "the entry is shown again";
        } else {
            EXPECT_FALSE(LoadingOverlay::isVisible());
        }
    }
}

TEST_F(StateCheck, TheOpeningSoonPopupHasItsTitleButtonAndWidth) {
    Json element = server("12", 1, 3, "S");
    // The date has to go before the list is served, because the popup takes it from the listed
    // server and not from the state reply. Without it the text falls back to "0点".
    element.erase("onlinedate");
    serveList(listReply(Json::array({element}), "12"));
    openLoginWin();
    loginAndList();
    Config::instance().server_status_url = service.url("/login/serverState");
    serveJson("/login/serverState", Json{{"status", 99}});
    check();
    ASSERT_TRUE(settle());
    const auto popups = Popup::openPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->content(), "新服将于0点开服") << "without a date";
    EXPECT_EQ(popups[0]->title(), "提示");
    EXPECT_EQ(popups[0]->contentSize(), 350.0f);
}

// A server that may not be entered names why: a web address opens the page
// window, anything else is shown as its own text and never opened.
TEST_F(StateCheck, ARefusedEntryShowsItsReasonPageOnlyForWebAddresses) {
    struct Case {
        const char* name;
        std::optional<std::string> reason;           // of the reply, percent-encoded
        std::optional<std::string> parameterReason;  // of the server parameters, decoded
        std::string page;                            // "" when no page opens
        std::string text;                            // the popup's text when no page opens
    };
    // The reason is decoded before its kind is judged: "javascript%3A" shows its scheme only then.
    // Without a reason in the reply the parameters' one is used, and with neither the popup reads
    // "null". In the markup case the braces become full-width and the colon becomes "=", so
    // "{c:ff0000}" is shown as plain characters, while the colons of the script and file addresses
    // stay.
    const std::vector<Case> cases = {
        {"https page", "https%3A%2F%2Fexample.com%2Fclosed%3Fid%3D1", std::nullopt, "https://example.com/closed?id=1",
         ""},
        {"http page", "http%3A%2F%2Fexample.com%2Fa", std::nullopt, "http://example.com/a", ""},
        {"the parameters' reason", std::nullopt, "https://example.com/p", "https://example.com/p", ""},
        {"no reason at all", std::nullopt, std::nullopt, "", "null"},
        {"a script address", "javascript%3Aalert(1)", std::nullopt, "", "javascript:alert(1)"},
        {"a file address", "file%3A%2F%2F%2Fetc%2Fpasswd", std::nullopt, "", "file:///etc/passwd"},
        {"markup stays text", "%7Bc%3Dff0000%7Dclosed", std::nullopt, "", "｛c=ff0000｝closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        listAndChoose();
        // Assigned in every case, so nullopt also clears what an earlier case had put there.
        LoginModel::instance().forbidEnterReason = c.parameterReason;
        // Status 3 alone would let the player in, so it is canEnter that refuses here.
        Json reply{{"status", 3}, {"canEnter", false}};
        if (c.reason) reply["reason"] = *c.reason;
        serveJson("/login/serverState", reply);
        check();
        ASSERT_TRUE(settle());
        EXPECT_EQ(continued, 0);
        const auto page = window<ProbeWebView>("webviewWin");
        if (!c.page.empty()) {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->url, c.page);
            EXPECT_EQ(page->title, "服务器未开放");
            EXPECT_TRUE(Popup::openPopups().empty());
        } else {
            EXPECT_EQ(page, nullptr);
            // Stops the test unless there is exactly one popup, which the index on the next line
            // relies on.
            ASSERT_EQ(popupTexts(), std::vector<std::string>{c.text});
            EXPECT_EQ(Popup::openPopups()[0]->title(), "服务器未开放");
        }
    }
}

TEST_F(StateCheck, WithoutTheLoginWindowTheIdIsZeroAndTheCheckFails) {
    listAndChoose();
    // With the window gone the request carries 0 as its id, and even status 3, which otherwise
    // enters, ends in the failure toast.
    ui().hide_window("loginWin", true);
    serveJson("/login/serverState", Json{{"status", 3}});
    check();
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("/login/serverState").at(0).query, "serverid=0&plat_id=3&ditch_id=7&account=player01");
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{notice(STR_ID_LOGIN_FAIL) + "[TRY_RSL]"});
}

// No reply within 10 s: "[TRY_RSL]" and the start button works again; the
// reply that comes later is dropped once, the next check's reply handled.
TEST_F(StateCheck, AReplyAfterTheTimeOutIsDroppedAndTheNextCheckIsHandled) {
    listAndChoose();
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
    service.route("GET", "/login/serverState", [&](const RecordedRequest&) {
        std::unique_lock lock(mutex);
        // Holds the reply back until the test releases it. The limit counts real time and ends the
        // wait even if no release comes.
        cv.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
        return Reply{200, Json{{"status", 3}}.dump(), "application/json"};
    });
    // A failed ASSERT leaves the test early, and this destructor then still releases the waiting
    // handler. It is declared after the mutex, the condition variable and the flag, so it runs
    // before they are destroyed. On the normal path it merely sets the flag again.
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

    role().serverCallback = false;
    check();
    // The request must have reached the service first, so that the time-out meets a check whose
    // reply is really outstanding.
    ASSERT_TRUE(waitForRequests("/login/serverState", 1));
    check();  // pressed again while the check is out
    // Just short of the limit: nothing may have happened at 9.75 s, and the next 0.25 s make up
    // the full 10 s.
    advance(9.75);
    EXPECT_TRUE(CenterNotice::shown().empty());
    EXPECT_TRUE(role().isRefreshing);
    advance(0.25);
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{notice(STR_ID_LOGIN_FAIL) + "[TRY_RSL]"});
    EXPECT_FALSE(role().isRefreshing);
    EXPECT_EQ(role().serverCallback, true);

    {
        // Changed under the lock, so the handler cannot miss the wake-up between testing the flag
        // and going to sleep.
        std::lock_guard lock(mutex);
        released = true;
    }
    cv.notify_all();
    ASSERT_TRUE(settle());
    EXPECT_EQ(continued, 0) << "the late reply was acted on";
    EXPECT_EQ(requestsTo("/login/serverState").size(), 1u) << "a second press started a second check";
    advance(20);
    EXPECT_EQ(CenterNotice::shown().size(), 1u) << "the time-out fires once";

    // The flag is still true, so the handler answers at once. Only the one late reply may be
    // dropped, or this check would be lost as well.
    check();
    ASSERT_TRUE(settle());
    EXPECT_EQ(continued, 1) << "the next check's reply is handled";
}

TEST_F(StateCheck, TheCheckOfOneServerUpdatesItsStateAndContinues) {
    listAndChoose();
    struct Case {
        Reply reply;
        bool continues;
        int stateAfter;
    };
    auto json = [](Json body) { return Reply{200, body.dump(), "application/json"}; };
    // The order matters, because the list is set up once and the state carries over: the first
    // case stores 5, the refusals and the HTTP error must leave that 5 alone, and the last case
    // stores 1.
    const std::vector<Case> cases = {
        {json({{"status", 5}}), true, 5},  {json({{"status", 99}}), false, 5}, {json({{"status", 4}}), false, 5},
        {json({{"status", 0}}), false, 5}, {json({{"status", 10}}), false, 5}, {Reply{500, "down"}, false, 5},
        {json({{"status", 1}}), true, 1},
    };
    for (const auto& c : cases) {
        service.route("GET", "/login/serverState", c.reply);
        int runs = 0;
        role().refreshServerStateById([&runs] { ++runs; }, "12");
        ASSERT_TRUE(settle());
        // Requests pile up over the cases, so the newest one is read. Unlike the check of the
        // chosen server, this query names no account.
        EXPECT_EQ(requestsTo("/login/serverState").back().query, "serverid=12&plat_id=3&ditch_id=7");
        EXPECT_EQ(runs, c.continues ? 1 : 0);
        EXPECT_EQ(role().getAllServerList().at("12")->state, c.stateAfter);
    }
    EXPECT_FALSE(role().isRefreshing);
    EXPECT_TRUE(CenterNotice::shown().empty());
    EXPECT_TRUE(Popup::openPopups().empty());

    // An unlisted server still continues; without a state address nothing happens.
    serveJson("/login/serverState", Json{{"status", 3}});
    int runs = 0;
    // An empty id is sent as 0, and status 3 still runs the continuation although no listed server
    // matches.
    role().refreshServerStateById([&runs] { ++runs; }, "");
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("/login/serverState").back().query, "serverid=0&plat_id=3&ditch_id=7");
    EXPECT_EQ(runs, 1);
    Config::instance().server_status_url = "";
    // Without an address this check does not run its continuation, unlike the check of the chosen
    // server, so the count stays at 1.
    role().refreshServerStateById([&runs] { ++runs; }, "12");
    ASSERT_TRUE(settle());
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace logintest
