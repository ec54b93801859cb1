// The update step's server parameters from the development server's
// parameter service: the login notice they name reaches the login model and
// answers as a page; a service that fails or answers no JSON object leaves
// the client without parameters and the update step still finishes.
#include "native/http/HttpClient.h"
#include "native/text/Percent.h"
#include "outside/UpdateManager.h"
#include "tests/login/LoginTest.h"
#include "tools/devserver/DevNotice.h"
#include "tools/devserver/DevServer.h"

namespace logintest {
namespace {

// Each test has its own development server beside the login fixture. update() points the app
// config at a parameter address, restarts UpdateManager and pumps frames until its completion
// runs. What the step read is then in server_parms, and ServerParms::initParms() carries it on
// into LoginModel, so the tests call it before they look at noticeText. The last test needs no
// request: it hands reply bodies straight to UpdateManager::readServerParams().
class ServerParamsService : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        devserver::DevServerOptions options;
        // Port 0 conventionally lets the system pick a free port, so the tests take their
        // addresses from dev->url() instead of fixed numbers.
        options.httpPort = 0;
        options.gamePort = 0;
        dev = std::make_unique<devserver::DevServer>(options);
    }
    void TearDown() override {
        LoginTest::TearDown();
        dev.reset();
    }
    // The update step against the service at that address, until it finished.
    void update(const std::string& url) {
        useAppConfig(fmt::format(R"("{}": "{}")", UpdateManager::kParamsUrlKey, url));
        auto& manager = UpdateManager::instance();
        manager.reset();
        // A test may call update() more than once. A true left from the round before would fail
        // the check after init() and end the wait at once.
        finished = false;
        manager.setCompletion([this] { finished = true; });
        manager.init();
        EXPECT_FALSE(finished) << "the answer comes in a later frame";
        ASSERT_TRUE(testsupport::pumpUntil([this] { return finished; })) << "the update step never finished";
    }

    std::unique_ptr<devserver::DevServer> dev;
    bool finished = false;
};

TEST_F(ServerParamsService, TheNoticeOfTheDevelopmentServerReachesTheLoginModelAndIsAPage) {
    update(dev->url(devserver::DevNotice::kParamsPath));
    ASSERT_TRUE(UpdateManager::instance().server_parms.has_value());
    ServerParms::initParms();
    const auto& notice = LoginModel::instance().noticeText;
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(*notice, dev->url(devserver::DevNotice::kNoticePath)) << "decoded from the parameter";

    std::optional<native::HttpResponse> page;
    // The notice address has to answer with a query appended too. The callback copies the response
    // into page, which outlives the wait below.
    native::HttpClient::shared().get(*notice + "?rand=1700000123", [&](const native::HttpResponse& r) { page = r; });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return page.has_value(); }));
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find(devserver::DevNotice::kTitle), std::string::npos);
}

TEST_F(ServerParamsService, AFailedOrUnreadableAnswerLeavesNoParametersAndTheStepFinishes) {
    // A port nobody listens on: the server's own, once it stopped.
    const std::string closed = [] {
        devserver::DevServerOptions options;
        options.httpPort = 0;
        options.gamePort = 0;
        // The temporary server lives until the end of this return statement, so url() is asked
        // while it still exists and only the text outlives it.
        return devserver::DevServer(options).url(devserver::DevNotice::kParamsPath);
    }();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"refused", closed},
        {"an HTML page", dev->url(devserver::DevNotice::kNoticePath)},
    };
    for (const auto& [what, url] : cases) {
        SCOPED_TRACE(what);
        update(url);
        EXPECT_FALSE(UpdateManager::instance().server_parms.has_value());
        // Runs here with no parameters at all, and must then leave the notice unset.
        ServerParms::initParms();
        EXPECT_FALSE(LoginModel::instance().noticeText.has_value());
        EXPECT_NE(log->text().find("UpdateManager: no server parameters"), std::string::npos) << log->text();
    }
}

TEST_F(ServerParamsService, AnswersAreReadAsTextValuesOfOneObject) {
    struct Case {
        std::string body;
        // nullopt means the body was no JSON object; an empty map means it was one that held
        // nothing to keep.
        std::optional<UpdateManager::ServerParams> params;
    };
    // Numbers and booleans become their text (12 gives "12"), while nested objects, arrays and
    // null are dropped, so the third body keeps only "g". Percent-encoding is left as it came.
    const std::vector<Case> cases = {
        {R"({"game_notice": "http%3A%2F%2Fx%2Fn", "show_notice": "1"})",
         UpdateManager::ServerParams{{"game_notice", "http%3A%2F%2Fx%2Fn"}, {"show_notice", "1"}}},
        {R"({"shenhe_id": 12, "canEnter": false})", UpdateManager::ServerParams{{"shenhe_id", "12"}, {"canEnter", "false"}}},
        {R"({"a": {"b": "c"}, "d": ["e"], "f": null, "g": "h"})", UpdateManager::ServerParams{{"g", "h"}}},
        {"{}", UpdateManager::ServerParams{}},
        {R"(["game_notice"])", std::nullopt},
        {R"("game_notice")", std::nullopt},
        {"<html></html>", std::nullopt},
        {"", std::nullopt},
        {R"({"game_notice": )", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(UpdateManager::readServerParams(c.body), c.params) << c.body;
}

}  // namespace
}  // namespace logintest
