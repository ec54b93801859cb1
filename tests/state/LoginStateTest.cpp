// The login state: the login start on the desktop and on a phone, the SDK
// initialisations once per run, and entering the state again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/activityex/view/RedBag.h"
#include "native/time/Clock.h"
#include "tests/state/StateTest.h"
#include "tests/support/ScriptedSdk.h"
#include "tests/support/StandInNotes.h"

namespace {

using statetest::kTestPassword;
using statetest::StateTest;

// Boots into the login state under different platforms, settings and saved accounts, and checks
// which way the login starts. Without the SDK road a saved "userName" logs in with the configured
// password, and without one the account entry window opens; with the SDK its scripted calls are
// recorded and compared in order. The login start is delayed, so tests that re-enter the state run
// a frame before they count. Re-entry goes through SceneState and back, which shows what is done
// once per run and what at each entry.
class LoginStateTest : public StateTest {};

TEST_F(LoginStateTest, OnTheDesktopTheSavedAccountLogsInAndWithoutOneTheAccountEntryOpens) {
    struct Case {
        const char* name;
        const char* userName;  // the saved preference "userName"; empty: none saved
        const char* config;
    };
    const std::vector<Case> cases = {
        {"desktop, none saved", "", ""},
        {"desktop, saved", "player01", ""},
        {"phone build without the SDK, saved", "player02", R"("noplatform": true)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Together with forgetAccountLogins() this clears what the round before left, so the login
        // counts of 0 and 1 below belong to one case.
        resetAll();
        forgetAccountLogins();
        useAppConfig(c.config);
        // The SDK is installed here on purpose: it is available on Android, and the setting alone
        // has to keep the login away from it.
        if (std::string(c.config).find("noplatform") != std::string::npos) {
            engineHelper::setTargetPlatform(TargetPlatform::Android);
            testsupport::ScriptedSdk::install();
        }
        // Written after the reset and before the boot, as the login start reads the saved account.
        native::Preferences::shared().setStringForKey("userName", c.userName);
        bootToLogin();
        auto& role = RoleModel::instance();
        if (std::string(c.userName).empty()) {
            EXPECT_NE(ui().find_window(winnames::enterWin), nullptr);
            EXPECT_EQ(accountLogins(), 0u);
        } else {
            EXPECT_EQ(ui().find_window(winnames::enterWin), nullptr);
            EXPECT_EQ(accountLogins(), 1u);
            EXPECT_EQ(role.accountName(), c.userName);
            EXPECT_TRUE(role.holdsPassword(kTestPassword)) << "the configured account password";
            EXPECT_FALSE(role.passwordChanged());
            EXPECT_TRUE(role.showNewServerList());
        }
        EXPECT_TRUE(capture->sent().empty()) << "the login start sends nothing on the game connection";
        const auto& calls = testsupport::ScriptedSdk::installedCalls();
        // Other SDK calls are allowed; just the start-up and the login of the SDK must be missing.
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& call) {
            return call == "login" || call == "SdkInt";
        })) << "no SDK login without the SDK road";
    }
}

TEST_F(LoginStateTest, NoLogLineHoldsThePassword) {
    // Has to come before the boot, or the prints of the login itself would be missing from the
    // text searched.
    Log::setPrintToRelease();  // every print reaches the log
    native::Preferences::shared().setStringForKey("userName", "player01");
    bootToLogin();
    // The password must really have been used, and the log must hold something, for the search
    // below to mean anything.
    ASSERT_EQ(accountLogins(), 1u);
    // Quitting writes to the log too, so its lines are part of the search.
    event(engine::AppEvent::Exit);
    EXPECT_FALSE(log->text().empty());
    EXPECT_EQ(log->text().find(kTestPassword), std::string::npos) << log->text();
}

TEST_F(LoginStateTest, TheAccountEntryStartsTheLoginWithTheTypedAccount) {
    bootToLogin();
    auto enter = ui().showWindowAs<EnterWin>(winnames::enterWin);
    ASSERT_NE(enter, nullptr);
    enter->onEnter();
    EXPECT_EQ(accountLogins(), 0u) << "an empty account starts nothing";
    // Same window, same call as before; the typed account alone makes the difference between no
    // login and a login.
    enter->accountField()->setString("typed01");
    enter->onEnter();
    EXPECT_EQ(RoleModel::instance().accountName(), "typed01");
    EXPECT_TRUE(RoleModel::instance().holdsPassword(kTestPassword));
    EXPECT_NE(ui().find_window(winnames::enterWin), nullptr) << "it stays open until the server list arrives";
}

// On a phone with the platform SDK: the SDK's start-up the first time, its
// login at every later entry, the customer service once.
TEST_F(LoginStateTest, TheSdkAndCustomerServiceStartAtMostOncePerRun) {
    // Both ids come back in the recorded call as initCustomer(3,7).
    useAppConfig(R"("plat_id": 3, "ditch_id": 7)");
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    testsupport::ScriptedSdk::install();
    bootToLogin();
    // The boot gives SdkInt and initCustomer, and each of the two rounds adds YR_Load_Resource and
    // login: 2 + 2 * 2 = 6 calls. The step lets the delayed login start run before the state is
    // left again.
    for (int i = 0; i < 2; ++i) {
        states().setState(SceneState::instance());
        states().setState(loginState::instance());
        step(1);
    }
    // Each scene entry tells the platform that the resources are loaded.
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls(),
              (std::vector<std::string>{"SdkInt", "initCustomer(3,7)", "YR_Load_Resource", "login", "YR_Load_Resource",
                                        "login"}));
    EXPECT_TRUE(Config::instance().isSdkInit);
    EXPECT_TRUE(Config::instance().isCustomerSdkInit);
}

TEST_F(LoginStateTest, OnANewAndroidPackageTheSdkLogsInAtOnce) {
    useAppConfig(R"("apk_version": "3.00.37")");
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    testsupport::ScriptedSdk::install();
    // The package check is made once per process, so an earlier test may have fixed its result
    // under another setting. Platform and version must be set before this call, which may be the
    // one that makes the check.
    if (!LoginModel::instance().isNewPack()) GTEST_SKIP() << "the package check was made before in this process";
    bootToLogin();
    // On this road login comes first and SdkInt is left out, so the flag for the SDK's start-up
    // stays false.
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls().front(), "login");
    EXPECT_FALSE(Config::instance().isSdkInit);
}

// Entering the login state again (back from the game, several times) adds
// no second registration of anything: one login start per entry, one
// handling of each application event, one login window.
TEST_F(LoginStateTest, EnteringTheStatesAgainRegistersNothingTwice) {
    native::Preferences::shared().setStringForKey("userName", "player01");
    bootToLogin();
    for (int i = 0; i < 3; ++i) {
        states().setState(SceneState::instance());
        states().setState(loginState::instance());
        step(1);
        application::init();  // the application's own registration is made once
    }
    // One entry from the boot and three from the loop make 4; a registration doubled on re-entry
    // would raise the count.
    EXPECT_EQ(accountLogins(), 4u) << "one login start per entry";
    EXPECT_EQ(ui().getCurAllActiveWinNameByOrder(), (std::vector<std::string>{winnames::loginWin}));

    enterScene();
    const std::int64_t hero = EntityManager::instance().get_player_avatar()->getHandle();
    TextEffect::FlowAttr(hero, "exp", TextEffect::FLOW_COLOR_TYPE_ATTR_G, "+10");
    testsupport::StandInNotes notes;
    // A boss red bag of 60 s catches up on the half minute away.
    native::ScopedFakeClock clock;
    ActivityExModel::instance().onGetBossRedBag(3);
    clock.advance(30.0);
    event(engine::AppEvent::Background);
    event(engine::AppEvent::Foreground);
    // The bag received as 3 had 60 s; less the 30 s away, 30 s are left on its label.
    EXPECT_EQ(ActivityExModel::instance().bossBags().at(3)->label(), "30秒") << "the foreground handled";
    EXPECT_EQ(TextEffect::pendingAttrCount(), 0u) << "the floating texts waiting go";
}

TEST_F(LoginStateTest, LeavingTheLoginStateStopsTheMusicAndAPendingLoginStart) {
    UpdateManager::instance().setFinishAtOnce(true);
    native::Preferences::shared().setStringForKey("userName", "player01");
    // run() is used instead of bootToLogin(), after which the login has already been made; here
    // its start must still be waiting.
    application::run();
    ASSERT_TRUE(loginState::instance().isLoginStartPending());
    states().setState(SceneState::instance());
    EXPECT_FALSE(director().getAudioEngine().isMusicPlaying());
    EXPECT_TRUE(SoundManager::instance().currentMusic().empty()) << "the music is released";
    // These frames would run a start still pending, so a count of 0 shows that leaving the state
    // cancelled it.
    step(2);
    EXPECT_EQ(accountLogins(), 0u);
}

}  // namespace
