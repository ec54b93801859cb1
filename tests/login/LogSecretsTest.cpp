// What a whole login writes to the log: every line of a run from the account
// login to the game scene, on the desktop road with a changed password and
// on the phone road with an SDK token, holds no password, no digest of one,
// no login key, no SDK token or login string and no query text.
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/crypto/Md5.h"
#include "tests/login/LoginTest.h"
#include "tests/support/FloatingTips.h"
#include "tests/support/ScriptedSdk.h"

namespace logintest {
namespace {

constexpr const char* kToken = "tok-Hidden-6617";
constexpr const char* kLoginString = "comsdk_time:17|comsdk_token:tok-Hidden-6617|uid:sdk42";

class LogSecrets : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        Log::setPrintToRelease();  // the ordinary print lines count too
    }
    void TearDown() override {
        GameModel::instance().reset();
        LoginTest::TearDown();
    }

    // Everything that must never be written, with what it is.
    std::vector<std::pair<std::string, std::string>> secrets() const {
        const std::string once = native::md5Hex(kPassword);
        const std::string twice = native::md5Hex(once);
        return {{kPassword, "the password"},
                {once, "a digest of the password"},
                {twice, "the password sent"},
                {native::md5Hex(twice), "the saved password"},
                {kFixedPassword, "the fixed account password"},
                {kLoginKey, "the login key"},
                {kGameKey, "the game-server key"},
                {kToken, "the SDK token"},
                {kLoginString, "the SDK login string"},
                {"pw=", "a query"},
                {"account=", "a query"},
                {"comsdk_token", "a query"},
                {"serverid=", "a query"}};
    }
    void expectNoSecret(const std::string& text, const std::string& where) {
        for (const auto& [secret, what] : secrets()) {
            EXPECT_EQ(text.find(secret), std::string::npos) << what << " reached " << where;
        }
    }

    // From the served list to the scene state: landing, handshake, an empty
    // role list, creation and entry. The list fails once first, so the
    // retry's road is in the log too.
    void walkToTheScene(const std::function<void()>& startLogin) {
        scriptGameServer(roleList(0));
        peer.setReply(255, 2, [](const native::Frame&) {
            return std::vector<native::Frame>{frame(255, 2, Body().i32(5001).u8(0))};
        });
        peer.setReply(255, 5, [](const native::Frame&) {
            return std::vector<native::Frame>{frame(255, 5, Body().u8(0)), frame(kProbeSys, 1)};
        });
        service.route("GET", "/login/first", Reply{500, "down"});
        serveJson("/login/", landingReply());
        openLoginWin();
        startLogin();
        ASSERT_TRUE(settle());
        serveList(listReply(Json::array({server("12", 1, 3, "%E4%B8%80%E6%9C%8D")}), "12"));
        advance(5);
        ASSERT_TRUE(settle());
        ASSERT_EQ(role().getSelectedServerData()->serverID, "12");

        role().landToGameServer(role().getSelectedServerData());
        ASSERT_TRUE(settle());
        ASSERT_TRUE(waitForProbe(1)) << "the role list";
        ASSERT_NE(window<ProbeCreateRole>("createRole"), nullptr);
        role().applyCreateOneRole("青云子", 0, 1, 1, 1);
        ASSERT_TRUE(waitFor(255, 2, 1));
        ASSERT_TRUE(testsupport::pumpUntil([] { return LoadingWin::hasPendingStep(); }));
        advance(0.5);
        ASSERT_TRUE(waitForProbe(2)) << "the enter result";
        EXPECT_EQ(gameStateManager::instance().getStateId(), "SceneState");
        ASSERT_TRUE(settle());
    }

    void expectNothingLeaked() {
        ASSERT_FALSE(log->text().empty());
        expectNoSecret(log->text(), "the log");
        std::string shown;
        for (const auto& n : CenterNotice::shown()) shown += n + "\n";
        for (const auto& t : testsupport::floatingTips()) shown += t + "\n";
        for (const auto& p : popupTexts()) shown += p + "\n";
        expectNoSecret(shown, "a notice or popup");
        EXPECT_FALSE(LoadingOverlay::isVisible() && LoadingOverlay::text().find("pw") != std::string::npos);
    }
};

TEST_F(LogSecrets, TheDesktopRoadWithAChangedPassword) {
    walkToTheScene([] { role().sendNameAndPw(kAccount, kPassword, true, true); });
    EXPECT_NE(requestsTo("/login/first").at(0).query.find("pw=" + native::md5Hex(native::md5Hex(kPassword))),
              std::string::npos)
        << "the digest did go to the service";
    expectNothingLeaked();
}

TEST_F(LogSecrets, ThePhoneRoadWithAnSdkToken) {
    useAppConfig(R"("report_key_load": "00112233445566778899aabbccddeeff")");
    engineHelper::setTargetPlatform(TargetPlatform::iPhone);
    testsupport::ScriptedSdk::install();
    LoginModel::instance().intLogin();
    service.fallback([](const RecordedRequest&) { return Reply{200, "{}", "application/json"}; });
    Config::instance().bi_url = service.url("/dc/log");
    walkToTheScene([this] {
        native::YRHelper::post({{"event", "login"}, {"result", "115"}, {"data", kLoginString}});
        testsupport::pumpFrames(1);
        advance(0.25);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsTo("/login/first").size(), 1u) << "the account login";
    });
    EXPECT_NE(requestsTo("/login/first").at(0).query.find(std::string("comsdk_token=") + kToken), std::string::npos)
        << "the token did go to the service";
    EXPECT_FALSE(requestsTo("/dc/log").empty()) << "the phone reported its milestones";
    expectNothingLeaked();
}

}  // namespace
}  // namespace logintest
