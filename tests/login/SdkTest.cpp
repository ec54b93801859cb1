// The platform SDK bridge: the login string, the SDK's events and what each
// leads to, the package age, the payment, and which devices take the SDK
// road at all.
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/wechatmodel.h"
#include "tests/login/LoginTest.h"
#include "tests/support/ScriptedSdk.h"
#include "tests/support/SentCapture.h"
#include "tests/support/StandInNotes.h"

namespace logintest {
namespace {

using Event = native::YRHelper::Event;

// An event goes from the bridge into the model, which may call the SDK or start the account login.
// The scripted SDK records the calls made to it, and the tests read that record.
class Sdk : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // iPhone is a platform for which usesPlatformSdk() is true; on a desktop it is false.
        engineHelper::setTargetPlatform(TargetPlatform::iPhone);
        testsupport::ScriptedSdk::install();
        LoginModel::instance().intLogin();
    }
    static LoginModel& model() { return LoginModel::instance(); }
    // The SDK posts an event; the model handles it 0.1 s later.
    void sdkAnswers(Event event) {
        native::YRHelper::post(std::move(event));
        // The frame delivers the posted event, and the quarter second after it covers the delay
        // before the model acts.
        testsupport::pumpFrames(1);
        advance(0.25);
    }
    // Counts exact matches, so it suits calls recorded by bare name. A payment is recorded
    // together with its arguments and is checked as a whole string instead.
    static std::size_t callsOf(const std::string& name) {
        const auto& calls = testsupport::ScriptedSdk::installedCalls();
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
    }
};

TEST_F(Sdk, TheLoginStringKeepsFourKeysAndEverythingAfterTheFirstColon) {
    struct Case {
        std::string text;
        // An absent key and a key with an empty value are different results: nullopt for the
        // first, an empty string for the second.
        std::optional<std::string> time, token, uid, channel;
    };
    // Parts are split at the bar and keys must match as a whole, so sdk_uid is not taken for uid.
    // With uid:1|uid:2 the later value 2 wins, a part without a colon is skipped, and
    // comsdk_token:a:b:c keeps a:b:c.
    const std::vector<Case> cases = {
        {"comsdk_time:17|uid:42|channel_type:7", "17", std::nullopt, "42", "7"},
        {"comsdk_token:a:b:c", std::nullopt, "a:b:c", std::nullopt, std::nullopt},
        {"sdk_uid:99", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"uid:1|uid:2|nocolon|uid2:3", std::nullopt, std::nullopt, "2", std::nullopt},
        {"uid:|comsdk_time:", "", std::nullopt, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        model().setYRloginData(c.text);
        const auto& data = model().getYRloginData();
        // Even an empty string counts as login data: the object exists and its four fields are
        // unset.
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->comsdk_time, c.time);
        EXPECT_EQ(data->comsdk_token, c.token);
        EXPECT_EQ(data->uid, c.uid);
        EXPECT_EQ(data->channel_type, c.channel);
    }
}

// Results 115, 116 and 117 log in with the account their row builds, or
// ask the SDK to log in again; 111 and 113 change nothing.
TEST_F(Sdk, ALoginSuccessStartsTheAccountLoginOrAsksTheSdkAgain) {
    struct Case {
        const char* result;
        const char* data;
        std::optional<std::string> account;  // the account login's name; none: no login
        bool asksAgain;
    };
    // 115 and 116 use the uid as the account name, while 117 joins channel and uid, so 7 and 42
    // give 7_42. A 117 without a channel, or a 115 with a missing or empty uid, builds no name and
    // goes back to the SDK.
    const std::vector<Case> cases = {
        {"115", "comsdk_time:17|uid:42|channel_type:7", "42", false},
        {"117", "comsdk_time:17|uid:42|channel_type:7", "7_42", false},
        {"116", "uid:42", "42", false},
        {"115", "", std::nullopt, true},
        {"115", "uid:", std::nullopt, true},
        {"117", "uid:42", std::nullopt, true},
        {"111", "uid:42", std::nullopt, false},
        {"113", "uid:42", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.result) + " " + c.data);
        restart();
        serveList(listReply(Json::array({server("1", 1)})));
        // Starts at 1 so that a change shows: the success results put it back to 0, while 111 and
        // 113 must leave it at 1.
        model().setexchangeAcount(1);
        sdkAnswers({{"event", "login"}, {"result", c.result}, {"data", c.data}});
        EXPECT_EQ(callsOf("login"), c.asksAgain ? 1u : 0u);
        const bool success = std::string(c.result) != "111" && std::string(c.result) != "113";
        EXPECT_EQ(model().getexchangeAcount(), success ? 0 : 1);
        EXPECT_EQ(model().getYRloginData().has_value(), success);
        if (c.account) {
            EXPECT_EQ(role().accountName(), *c.account);
            EXPECT_TRUE(role().holdsPassword(kFixedPassword)) << "the fixed account password, not hashed";
            EXPECT_FALSE(role().passwordChanged());
            ASSERT_TRUE(settle());
            ASSERT_EQ(requestsTo("/login/first").size(), 1u) << "one account login";
            // The row for 116 has no time, and then the key is still sent, with nothing after the
            // equals sign.
            const std::string time = std::string(c.data).find("comsdk_time:17") != std::string::npos ? "17" : "";
            // Stored login data adds both SDK keys to the query even when they are empty. ditch_id
            // is 7 also in the row that has only uid:42, so it doesn't depend on the channel in
            // the login string.
            EXPECT_EQ(requestsTo("/login/first")[0].query, "account=" + *c.account + "&pw=" + kFixedPassword +
                                                               "&game_id=3&plat_id=3&ditch_id=7&comsdk_time=" + time +
                                                               "&comsdk_token=");
        } else {
            // Waits for outstanding requests first; otherwise a login still on its way would go
            // unnoticed.
            ASSERT_TRUE(settle());
            EXPECT_TRUE(requestsTo("/login/first").empty()) << "no account login";
        }
    }
}

// Unlike 115, result 116 doesn't ask the SDK again when the uid is missing. It goes on to the
// account login, which stops at the empty name with its toast.
TEST_F(Sdk, Result116WithoutAUidStartsTheLoginWithAnEmptyName) {
    sdkAnswers({{"event", "login"}, {"result", "116"}});
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{notice(STR_ID_INPUT_USERNAME)});
    EXPECT_EQ(callsOf("login"), 0u);
}

TEST_F(Sdk, TheEventIsHandledATenthOfASecondLaterNeverInsideThePost) {
    native::YRHelper::post({{"event", "init"}, {"result", "100"}});
    testsupport::pumpFrames(1);
    EXPECT_EQ(callsOf("login"), 0u);
    // One step of 0.0625 s is still short of the tenth of a second; the second one brings the
    // total to 0.125 s and passes it.
    step(1, 0.0625f);
    EXPECT_EQ(callsOf("login"), 0u);
    step(1, 0.0625f);
    EXPECT_EQ(callsOf("login"), 1u);
}

TEST_F(Sdk, InitLogsInExceptOnANewAndroidPackage) {
    sdkAnswers({{"event", "init"}, {"result", "100"}});
    EXPECT_EQ(callsOf("login"), 1u) << "on an iPhone";
    // Result 101 adds no login, so the count stays at the 1 left by result 100.
    sdkAnswers({{"event", "init"}, {"result", "101"}});
    EXPECT_EQ(callsOf("login"), 1u);

    useAppConfig(R"("apk_version": "3.02.36")");
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    // The model is reset after the configuration has changed, the same order the package age test
    // uses before it reads isNewPack().
    model().reset();
    sdkAnswers({{"event", "init"}, {"result", "100"}});
    // The 1 is still the call made on the iPhone, so this init event has added none.
    EXPECT_EQ(callsOf("login"), 1u) << "the login state has asked already";
}

// The same event, logout with result 120, has two meanings. During play it sends the quit notice,
// closes the socket and returns to the login state; on the login screen it sets the exchange flag
// and calls the SDK's login.
TEST_F(Sdk, ALogoutOnTheLoginScreenSwitchesAccountsDuringPlayItReturnsToLogin) {
    testsupport::SentCapture capture;
    gameStateManager::instance().setState(SceneState::instance());
    sdkAnswers({{"event", "logout"}, {"result", "120"}});
    EXPECT_EQ(gameStateManager::instance().getStateId(), "loginState");
    EXPECT_FALSE(native::ClientSocketProxy::GetNetInstance().connected());
    // The socket is closed, so no probe can follow: the peer's own record tells.
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        for (const auto& r : capture.peer.received()) {
            if (r.frame.systemId == 139 && r.frame.subId == 83) return true;
        }
        return false;
    })) << "the quit notice";

    // Now on the login screen.
    const std::size_t logins = callsOf("login");
    // Cleared so that the 1 expected below must come from the second logout.
    model().setexchangeAcount(0);
    sdkAnswers({{"event", "logout"}, {"result", "120"}});
    EXPECT_EQ(model().getexchangeAcount(), 1);
    EXPECT_EQ(callsOf("login"), logins + 1);
    EXPECT_EQ(gameStateManager::instance().getStateId(), "loginState");
    // The state manager is a singleton, so the login state entered here is ended before the next
    // test.
    gameStateManager::instance().fini();
}

TEST_F(Sdk, TheCustomerServiceGetsTheIdElseTheResultElseZero) {
    struct Case {
        Event event;
        std::int64_t passed;
    };
    // The values arrive as text and are passed on as numbers. With id 3 and result 5 the id wins,
    // and with neither field the call is still made, with 0.
    const std::vector<Case> cases = {
        {{{"event", "updateCustomer"}, {"id", "3"}, {"result", "5"}}, 3},
        {{{"event", "updateCustomer"}, {"result", "5"}}, 5},
        {{{"event", "updateCustomer"}}, 0},
    };
    for (const auto& c : cases) {
        // New notes for each row keep the expected count at one. The first check proves a single
        // call, the second that it carried the right number.
        testsupport::StandInNotes notes;
        sdkAnswers(c.event);
        EXPECT_EQ(notes.calls("wechatmodel::updateCustomer"), 1u);
        EXPECT_EQ(notes.count("wechatmodel::updateCustomer " + std::to_string(c.passed)), 1u);
    }
}

TEST_F(Sdk, OtherEventsOnlyLogAndAnUnknownKindSaysSo) {
    Log::setPrintToRelease();
    // Near neighbours of results that do act are among these: exit 143 opens nothing while 144
    // opens the confirmation, and logout 121 doesn't switch accounts as 120 does.
    for (const auto& [kind, result] : std::vector<std::pair<const char*, const char*>>{
             {"pay", "1000"}, {"pay", "1002"}, {"exit", "143"}, {"phoneId", "1"}, {"logout", "121"}}) {
        sdkAnswers({{"event", kind}, {"result", result}});
    }
    EXPECT_TRUE(testsupport::ScriptedSdk::installedCalls().empty());
    EXPECT_TRUE(Popup::openPopups().empty());
    sdkAnswers({{"event", "exit"}, {"result", "144"}});
    ASSERT_NE(Popup::findByKey("ExitGameConfirm"), nullptr) << "the game's own exit confirmation";
    sdkAnswers({{"event", "strange"}});
    EXPECT_TRUE(log->contains("没有对应事件"));
}

TEST_F(Sdk, ThePackageAgeAndTheResetKeepTheLoginData) {
    // The first part counts in millions and the last in ones, so 3.00.37 becomes 3000037. Parts
    // are read as numbers, which makes 02 equal to 2, and a part that is no number gives no value
    // at all.
    EXPECT_EQ(LoginModel::version2Int("3.00.37"), 3000037);
    EXPECT_EQ(LoginModel::version2Int("0.00.00"), 0);
    EXPECT_EQ(LoginModel::version2Int("3.2.36"), LoginModel::version2Int("3.02.36"));
    EXPECT_FALSE(LoginModel::version2Int("3.x.1").has_value());
    struct Case {
        const char* config;
        bool isNew;
    };
    // 3.00.37 itself already counts as new and 3.00.36 does not. Without a version in the
    // configuration the package counts as old.
    for (const auto& c : std::vector<Case>{{R"("apk_version": "3.00.36")", false},
                                           {R"("apk_version": "3.00.37")", true},
                                           {R"("apk_version": "3.02.36")", true},
                                           {"", false}}) {
        useAppConfig(c.config);
        model().reset();
        EXPECT_EQ(model().isNewPack(), c.isNew) << c.config;
    }

    model().setYRloginData("uid:42");
    model().setexchangeAcount(1);
    // fini() clears the exchange flag but must keep the login data.
    model().fini();
    EXPECT_EQ(model().getexchangeAcount(), 0);
    ASSERT_TRUE(model().getYRloginData().has_value());
    EXPECT_EQ(model().getYRloginData()->uid, "42");
}

TEST_F(Sdk, APaymentGoesToTheBridgeWithTheHeroAndTheLandedServer) {
    model().Payfor(60, "6.00", 2, "购买60元宝");
    // With no hero and no server yet, the hero id is sent as 0, and the server id and both names
    // stay empty between their commas.
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls().back(), "YRPay(60,6.00,0,,2,,元宝,,购买60元宝)");

    reachRoleList(roleList(0));
    auto hero = EntityManager::instance().create_player_avatar(0x100000000000123LL);
    ASSERT_NE(hero, nullptr);
    // This is the id the payment carries, not the entity id given at creation.
    hero->setID(4242);
    hero->setName("英雄");
    model().Payfor(60, "6.00", 2, "desc");
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls().back(), "YRPay(60,6.00,4242,12,2,一服,元宝,英雄,desc)");
}

// Runs without the fixture, so it has to put back the platform and the configuration itself.
TEST(SdkRoad, EveryDesktopTakesTheRoadWithoutTheSdk) {
    struct Case {
        TargetPlatform platform;
        bool noplatform;
        bool sdk;
    };
    // The last row shows that the noplatform setting overrides the platform: Android alone takes
    // the SDK, Android with the setting does not.
    const std::vector<Case> cases = {
        {TargetPlatform::Linux, false, false},  {TargetPlatform::Windows, false, false},
        {TargetPlatform::macOS, false, false},  {TargetPlatform::Android, false, true},
        {TargetPlatform::iPhone, false, true},  {TargetPlatform::iPad, false, true},
        {TargetPlatform::Android, true, false},
    };
    for (const auto& c : cases) {
        // Rows without the setting load an empty object, so that their result doesn't depend on a
        // configuration left from before.
        ASSERT_TRUE(
            native::CCAppConfig::sharedAppConfig().loadFromText(c.noplatform ? R"({"noplatform": true})" : "{}"));
        engineHelper::setTargetPlatform(c.platform);
        EXPECT_EQ(LoginModel::usesPlatformSdk(), c.sdk) << static_cast<int>(c.platform);
    }
    engineHelper::reset();
    native::CCAppConfig::sharedAppConfig().clear();
}

}  // namespace
}  // namespace logintest
