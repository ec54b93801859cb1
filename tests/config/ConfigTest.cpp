/*
 * Checks how the configuration singletons take their values from the application configuration and
 * server parameters, and how frames, traffic and popups react to them. The fixture loads a JSON
 * text and rebuilds the tables, after which a case reads the fields and getters or calls an update
 * and compares the frames captured by the loopback peer. The singletons are shared by the whole
 * process, so a case that needs other settings calls useAppConfig() again, which also resets the
 * update step and its parameters. The later cases depend on time: they advance frames by hand,
 * pump a real local HTTP service or run on a fake clock.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <any>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "common/Log.h"
#include "config/Config.h"
#include "config/GameConfig.h"
#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "native/system/SystemHelpers.h"
#include "native/time/Clock.h"
#include "outside/UpdateManager.h"
#include "tests/config/ConfigFixture.h"
#include "tests/support/AccountService.h"
#include "tests/support/Pump.h"

namespace {

using configtest::Body;
using configtest::ConfigFixture;
using configtest::kDevLogin;
using configtest::SentFrame;

class ConfigTest : public ConfigFixture {};

TEST_F(ConfigTest, StartValuesComeFromServerListOrTheDevelopmentEndpoint) {
    struct Case {
        std::string appConfig;
        std::string loginUrl;
    };
    const std::vector<Case> cases = {
        {R"({"server_list": "http://list.example/login/"})", "http://list.example/login/"},
        {R"({})", kDevLogin},
        // An empty text counts as absent.
        {R"({"server_list": ""})", kDevLogin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appConfig);
        // The fixture adds the default endpoints to each text, so even {} carries a development
        // login address to fall back on.
        useAppConfig(c.appConfig);
        const Config& config = Config::instance();
        EXPECT_EQ(config.loginUrl, c.loginUrl);
        // The server list is derived from whichever login address won, by appending "first".
        EXPECT_EQ(config.serverList, c.loginUrl + "first");
        EXPECT_EQ(config.language, "CN");
        EXPECT_TRUE(config.showClosedServer);
        EXPECT_FALSE(config.showUi);
        EXPECT_FALSE(config.debug);
        EXPECT_TRUE(config.normal_sync_range);
        EXPECT_FALSE(config.anchor_channel_id.has_value());
        EXPECT_FALSE(config.bi_url.has_value());
        EXPECT_FALSE(config.isSdkInit);
        EXPECT_EQ(config.svip_money, 200);
        EXPECT_EQ(config.getConnectTime(), 120);
    }
}

TEST_F(ConfigTest, MissingEndpointSettingIsLoggedAndLeavesTheAddressEmpty) {
    // The capture has to exist before the configuration is loaded, because the message is written
    // during the load.
    native::ScopedLogCapture log;
    // Passing false keeps the fixture from adding the endpoints, which is the only way to have
    // none here.
    useAppConfig(R"({})", false);
    EXPECT_EQ(Config::instance().loginUrl, "");
    // The suffix is appended even to an empty address, leaving just "first".
    EXPECT_EQ(Config::instance().serverList, "first");
    EXPECT_TRUE(log.contains("default_login_url"));
}

TEST_F(ConfigTest, GettersPreferTheApplicationConfigurationAndFallBackToTheTable) {
    struct Case {
        std::string appConfig;
        std::string language;
        std::string loginUrl;
        std::string serverList;
        bool showClosed;
    };
    const std::string list = "http://list.example/login/";
    const std::vector<Case> cases = {
        {R"({"server_list": "http://list.example/login/"})", "CN", list, list + "first", true},
        {R"({"server_list": "http://list.example/login/", "language": "TW", "loginUrl": "http://enter.example/",
             "serverList": "http://servers.example/", "show_not_open_server": false})",
         "TW", "http://enter.example/", "http://servers.example/", false},
        // Present but empty: the empty text (the state machine reads it as "CN").
        {R"({"server_list": "http://list.example/login/", "language": ""})", "", list, list + "first", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appConfig);
        useAppConfig(c.appConfig);
        // The getters consult the application configuration at the call, while the fields hold the
        // table's start values. The second case overrides all four, and its own serverList
        // replaces the address derived from the login.
        const Config& config = Config::instance();
        EXPECT_EQ(config.getLanguage(), c.language);
        EXPECT_EQ(config.getLoginUrl(), c.loginUrl);
        EXPECT_EQ(config.getServerList(), c.serverList);
        EXPECT_EQ(config.getShowClosedServer(), c.showClosed);
    }
}

TEST_F(ConfigTest, LoginAddressFollowsTheServerParameterUnlessTheAppConfigNamesOne) {
    // Set after the fixture's load, since useAppConfig() resets the update manager and would drop
    // these parameters.
    UpdateManager::instance().server_parms =
        UpdateManager::ServerParams{{"url", "http%3A%2F%2Fparam.example%2Flogin%2F"}};
    // Decodes the percent-encoded value (%3A is a colon, %2F a slash) and moves the login address
    // to it. The server list follows. The fixture's server_list does not stand in the way; a
    // loginUrl key would.
    ServerParms::initParms();
    EXPECT_EQ(Config::instance().getLoginUrl(), "http://param.example/login/");
    EXPECT_EQ(Config::instance().getServerList(), "http://param.example/login/first");
}

TEST_F(ConfigTest, SyncRangeChangesSideOncePerCrossing) {
    Config& config = Config::instance();
    // The counts climb to 11 and fall back to 8. Six reports yield two frames: 6 and 5 on the way
    // up, 12 and 10 on the way back.
    for (int count : {9, 10, 11, 10, 9, 8}) config.update_max_avatar(count);
    EXPECT_EQ(sent(), (std::vector<SentFrame>{{0, 64, Body().i32(6).i32(5)}, {0, 64, Body().i32(12).i32(10)}}));
    EXPECT_TRUE(config.normal_sync_range);
    // Nothing is shown without `debug`.
    EXPECT_EQ(scene->getChildByName("max_avatar"), nullptr);
}

TEST_F(ConfigTest, SyncRangeStateIsKeptAcrossReports) {
    Config& config = Config::instance();
    config.update_max_avatar(15);
    // 30 lies on the same side as 15, so the doubled count sends nothing further.
    config.update_max_avatar(30);
    EXPECT_FALSE(config.normal_sync_range);
    EXPECT_EQ(sent(), (std::vector<SentFrame>{{0, 64, Body().i32(6).i32(5)}}));
}

TEST_F(ConfigTest, DebugLabelsShowTheCountsOnTheUiRoot) {
    Config& config = Config::instance();
    config.debug = true;
    struct Case {
        // A pointer to member lets one loop drive the three update methods.
        void (Config::*update)(int);
        const char* name;
        engine::Vec2 position;
        std::string text;
    };
    const std::vector<Case> cases = {
        {&Config::update_max_avatar, "max_avatar", {10, 170}, "显示玩家数量: 3"},
        {&Config::update_max_monster, "max_monster", {10, 200}, "显示怪物数量: 3"},
        {&Config::update_max_battle_label, "max_battle_label", {10, 230}, "显示飘字数量: 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (config.*c.update)(7);
        (config.*c.update)(3);
        // Counted by hand, because a lookup by name returns a single child and would hide a second
        // label. The text showing 3 rather than 7 proves the first label was reused.
        std::size_t labels = 0;
        for (const auto& child : scene->getChildren()) labels += child->getName() == c.name ? 1 : 0;
        EXPECT_EQ(labels, 1u) << "one label, made on the first call";
        auto label = scene->getChildByName(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), c.position);
        EXPECT_EQ(label->getLocalZOrder(), 9999);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
        auto text = std::dynamic_pointer_cast<engine::Label>(label);
        ASSERT_NE(text, nullptr) << "a text label";
        EXPECT_EQ(text->getTextColor(), engine::Color4B(255, 0, 0, 255));
        EXPECT_EQ(text->getFontSize(), 22.0f);
        EXPECT_EQ(text->getString(), c.text);
    }
}

TEST_F(ConfigTest, DebugLabelsGoUnderTheProvidedUiRoot) {
    auto uiRoot = add("ui_root");
    // The provider hands out a raw pointer and owns nothing. The fixture clears it in TearDown
    // before the scene goes, so it never returns a dead node.
    Config::setUiRootProvider([raw = uiRoot.get()] { return raw; });
    Config& config = Config::instance();
    config.debug = true;
    config.update_max_monster(4);
    EXPECT_NE(uiRoot->getChildByName("max_monster"), nullptr);
    EXPECT_EQ(scene->getChildByName("max_monster"), nullptr);
}

TEST_F(ConfigTest, AnimationIntervalFollowsTheRateAndIsLogged) {
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    GameConfig::setAnimationInterval(CC_UI_FPS);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 30.0);
    EXPECT_TRUE(log.contains("===>>> GameConfig:setAnimationInterval 设置帧率 30"));
    // A rate of zero or less gives no usable interval, so the call is ignored and the 1/30 s set
    // above stays.
    for (double bad : {0.0, -5.0}) {
        GameConfig::setAnimationInterval(bad);
        EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 30.0);
    }
    GameConfig::setAnimationInterval(CC_NORMAL_FPS);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(ConfigTest, UpdateManagerFinishesAtTheNextFrameThroughItsCompletion) {
    int finished = 0;
    auto& um = UpdateManager::instance();
    um.setCompletion([&] { ++finished; });
    // No parameter address is configured, so nothing is fetched. The completion is still put off
    // to the next frame, and callers may rely on it not running inside init().
    um.init();
    EXPECT_EQ(finished, 0) << "finished inside init";
    EXPECT_TRUE(um.isUpdating());
    step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(um.isUpdating());
    step(3);
    EXPECT_EQ(finished, 1);
}

// With a parameter service named, the step is under way while its request
// is: from init() (before any frame) through frames in which the service
// holds its answer back, until the answer or the failure came. The
// completion already finds the step over, and so does everything after it.
TEST_F(ConfigTest, UpdateManagerIsUpdatingWhileTheServerParametersAreFetched) {
    // The service answers on another thread: its handler can block while this thread goes on
    // pumping frames. The answer flag is shared between the two and is touched only under the
    // mutex.
    testsupport::AccountService service;
    std::mutex held;
    std::condition_variable released;
    bool answer = false;
    service.route("GET", "/parms", [&](const testsupport::RecordedRequest&) {
        std::unique_lock lock(held);
        // The limit of five seconds keeps a failed case from blocking the service for good. The
        // predicate covers wake-ups that come without an answer.
        released.wait_for(lock, std::chrono::seconds(5), [&] { return answer; });
        return testsupport::Reply{200, R"({"show_notice": "1"})", "application/json"};
    });
    service.route("GET", "/down", testsupport::Reply{503, "down"});
    // The service is gone when the lambda returns, so the address is well formed but nobody
    // listens there and the connection is refused.
    const std::string refused = [] {
        testsupport::AccountService gone;
        return gone.url("/parms");
    }();
    struct Case {
        const char* what;
        std::string url;
        bool held;        // the service waits until the test lets it answer
        bool parameters;  // the step delivers parameters
    };
    // The held case has to stay first, because it waits for a total request count of exactly 1.
    const std::vector<Case> cases = {
        {"an answer held back, then given", service.url("/parms"), true, true},  // the first request
        {"an error status", service.url("/down"), false, false},
        {"a refused connection", refused, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Doubled braces are literal ones in fmt, so this yields an object with the single key and
        // its address. The call also resets the update manager, so the completion must be set
        // after it.
        useAppConfig(fmt::format(R"({{"{}": "{}"}})", UpdateManager::kParamsUrlKey, c.url));
        auto& um = UpdateManager::instance();
        int finished = 0;
        // Starts as true so that the check below fails unless the completion really ran and found
        // the step over.
        bool updatingInCompletion = true;
        um.setCompletion([&] {
            ++finished;
            updatingInCompletion = um.isUpdating();
        });
        um.init();
        EXPECT_TRUE(um.isUpdating()) << "the request has only been started";
        if (c.held) {
            ASSERT_TRUE(testsupport::pumpUntil([&] { return service.requestCount() == 1; })) << "never asked";
            // Twenty frames with the answer held back show that passing frames alone do not end
            // the step.
            testsupport::pumpFrames(20);
            EXPECT_EQ(finished, 0);
            EXPECT_TRUE(um.isUpdating()) << "the service has not answered yet";
            {
                // The flag changes under the lock so the waiting handler cannot miss it. The lock
                // is released before the notification, so the woken handler can take it at once.
                std::lock_guard lock(held);
                answer = true;
            }
            released.notify_all();
        }
        ASSERT_TRUE(testsupport::pumpUntil([&] { return finished > 0; })) << "the step never finished";
        EXPECT_FALSE(updatingInCompletion) << "the completion runs once the fetch is over";
        EXPECT_FALSE(um.isUpdating());
        // Failures finish the step too, but leave the parameters unset instead of empty.
        EXPECT_EQ(um.server_parms.has_value(), c.parameters);
        testsupport::pumpFrames(5);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(um.isUpdating());
    }
}

TEST_F(ConfigTest, OnlineCheckRunsInTheSceneStateOnlyAndShowsTheTroublePopupAfterItsTimeOut) {
    // Installed before the first check, so that the heartbeat carries a known time.
    native::ScopedFakeClock clock;
    auto& model = GameSceneModel::instance();
    // Outside the scene state the check does nothing.
    model.request_check_online();
    EXPECT_TRUE(model.isOnline());
    EXPECT_FALSE(model.isCheckingOnline());
    EXPECT_TRUE(sent().empty());

    // The check needs the scene state, and the avatar is created by hand because no server
    // announces one here.
    gameStateManager::instance().setState(SceneState::instance());
    EntityManager::instance().create_player_avatar(0x7000000000000001LL);
    capture->clearSent();  // the requests of the scene entry
    model.request_check_online();
    EXPECT_FALSE(model.isOnline());
    // The heartbeat carries whole seconds of processor time (the fake clock starts at 1).
    EXPECT_EQ(sent(), (std::vector<SentFrame>{{0, 2, Body().u32(1)}}));
    // A frame is a quarter of a second: 239 frames stop one short of the limit and the 240th
    // reaches 60 s.
    step(239);  // 59.75 s
    EXPECT_EQ(Popup::findByKey(NetManager::kPopupKey), nullptr);
    step(1);
    EXPECT_NE(Popup::findByKey(NetManager::kPopupKey), nullptr) << "the network-trouble popup after 60 s";

    // A message in time cancels the time-out.
    Popup::destroyAll();
    model.request_check_online();
    // Two seconds in, well before the time-out, the counter reset stands in for an arriving
    // message.
    step(8);
    model.reset_connect_check_count();
    EXPECT_TRUE(model.isOnline());
    EXPECT_FALSE(model.isCheckingOnline());
    // 75 s, more than a full time-out, so a check that had only been postponed would show its
    // popup here.
    step(300);
    EXPECT_EQ(Popup::findByKey(NetManager::kPopupKey), nullptr);
}

}  // namespace
