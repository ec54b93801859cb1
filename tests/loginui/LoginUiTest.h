// Fixture of the window tests of the road into the game: a headless director
// (frames of 1/60 s), the window manager with the real windows over their
// real layouts, a temporary data directory, a loopback account service for
// the server list, page and state requests, and every model of the road back
// at its start. Taps go through the engine's input as a finger's would.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "common/utils/DisableWord.h"
#include "common/utils/RandomName.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/net/HttpRequest.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/loading/FeatureModules.h"
#include "gamecore/systems/loading/LoadingTips.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/LoginTables.h"
#include "gamecore/systems/login/model/HttpAutoReconnect.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/LoginViews.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "native/config/CCAppConfig.h"
#include "native/net/ClientSocketProxy.h"
#include "native/platform/Pollers.h"
#include "native/sdk/YRHelper.h"
#include "native/storage/DataDir.h"
#include "native/system/SystemHelpers.h"
#include "outside/UpdateManager.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"
#include "tests/support/AccountService.h"
#include "tests/support/Pump.h"
#include "tests/support/RoadReset.h"

namespace loginuitest {

using Json = nlohmann::json;
using testsupport::AccountService;
using testsupport::RecordedRequest;
using testsupport::Reply;

// Gives the window tests one shared world that is put back to its start before and after each
// test. SetUp points data directory, engine and configuration at temporary or loopback places; a
// test then routes replies on service, opens windows through ui(), taps widgets and calls settle()
// until the queued requests are handled. Models and windows are singletons of the process, so what
// one test leaves in them would reach the next without resetAll(). A reply has to be routed before
// the tap or login that asks for it.
inline constexpr const char* kFixedPassword = "246810";
inline constexpr float kFrame = 1.0f / 60.0f;

class LoginUiTest : public enginetest::EngineTest {
protected:
    // The base fixture goes first, as scene and the input backend come from it. The configuration
    // is loaded before the models are reset and the window manager starts, and the log capture
    // begins last, so a test looks only at messages that follow the setup.
    void SetUp() override {
        EngineTest::SetUp();
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        native::setDataDir(dataDir_.path().string());
        engine::ResourceFiles::setSearchPaths({"res"});
        engine::LayoutLoader::instance().setRoot({});
        engine::LayoutLoader::instance().purgeCache();
        // The service is a member and already exists when SetUp runs, so its address can go into
        // the configuration here. A test that needs more members calls this again before it opens
        // its window.
        useAppConfig("");
        resetAll();
        ui().init();
        ui().switchScene(scene.get());
        log = std::make_unique<native::ScopedLogCapture>();
    }

    // Works while the TempDir members still exist, because they are destroyed with the fixture
    // after TearDown. The data directory and resource root are therefore pointed elsewhere before
    // their folders go.
    void TearDown() override {
        log.reset();
        resetAll();
        native::CCAppConfig::sharedAppConfig().clear();
        // Config holds values read from the application configuration, so clearing the latter
        // alone would leave this test's addresses in Config.
        Config::load();
        ResourcePaths::setRoot({});
        engine::ResourceFiles::setSearchPaths({});
        engine::LayoutLoader::instance().purgeCache();
        native::setDataDir("");
        EngineTest::TearDown();
        engine::resetRenderCaches();
    }

    // Runs at both ends of a test: at the start against anything left by code that ran before, at
    // the end so that nothing of this test stays. A new singleton or static whose state these
    // tests touch belongs in this list too.
    static void resetAll() {
        testsupport::resetTheRoadIn();
        gameStateManager::instance().reset();
        UIManager::instance().reset();
        UpdateManager::instance().reset();
        ServerParms::reset();
        EntityManager::instance().fini(false);
        Popup::destroyAll();
        LoadingOverlay::reset();
        native::YRHelper::reset();
        engineHelper::reset();
        ChatModel::instance().reset();
        LoadingWin::reset();
        FeatureModules::reset();
        loadingtips::reset();
        logintables::reset();
        disableWord::reset();
        // The empty arguments here and in the next line take out a random source or draw that a
        // test has put in.
        randomName::setRandomSource({});
        CreateRole::setSexDraw({});
        // Two taps on the version label switch printing on for the whole process, so it is
        // silenced again for the next test.
        Log::silencePrint();
    }

    // The application configuration: the account service as the login and
    // server-data address, the fixed account password of the tests, and the
    // members given (without braces).
    void useAppConfig(const std::string& members) {
        // The given members are pasted in as raw JSON text, quotes included, as in "plat_flag":
        // "brisel". They follow the fixed ones after a comma, which is left out for an empty
        // string because JSON allows no trailing comma.
        std::string json = std::string(R"({"default_account_password": ")") + kFixedPassword +
                           R"(", "server_list": ")" + service.url("/login/") + R"(", "default_server_data_url": ")" +
                           service.url("/login/getServerList") + "\"";
        if (!members.empty()) json += ", " + members;
        json += "}";
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(json));
        Config::load();
        ServerParms::reset();
    }

    static UIManager& ui() { return UIManager::instance(); }
    static RoleModel& role() { return RoleModel::instance(); }
    static const std::vector<std::string>& tips() { return ChatModel::instance().tipsShown(); }

    template <typename T>
    static std::shared_ptr<T> window(const char* name) {
        // Gives null without a failure when the window is not open or has another type, so tests
        // can also use it to check that a window stayed closed.
        return std::dynamic_pointer_cast<T>(ui().find_window(name));
    }
    template <typename T>
    static std::shared_ptr<T> open(const char* name) {
        // A null result is recorded as a failure but the test runs on, so a caller that needs the
        // window afterwards still has to assert on the pointer.
        auto w = ui().showWindowAs<T>(name);
        EXPECT_NE(w, nullptr) << name << " did not open";
        return w;
    }
    template <typename T>
    static std::shared_ptr<T> widget(const GUIWindow& w, const char* name) {
        auto found = w.seekWidgetByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A tap in the middle of the widget, through the engine's input.
    void tap(const engine::Widget& target) {
        const engine::Size size = target.getContentSize();
        // A widget of 100 by 40 is touched at its own point (50, 20), turned into world
        // coordinates. The touch carries only this position and not the widget, so whatever lies
        // on top there may take it.
        const engine::Vec2 at = target.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        // Press and release share touch id 1 and the same point, which makes them one click. Tests
        // check the effect right after the call, with no frame between.
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }
    void tap(const GUIWindow& w, const char* name) {
        auto target = w.seekWidgetByName(name);
        // A missing widget ends only this helper, not the test that called it.
        ASSERT_NE(target, nullptr) << name;
        tap(*target);
    }

    void frames(int count) { step(count, kFrame); }

    // Until every HTTP request of the queue has been answered and handled.
    static bool settle() {
        // Both conditions are needed: the last request may still be running when none is waiting.
        // The result is false if the pump gives up, so callers assert on it.
        return testsupport::pumpUntil([] { return !HttpRequest::busy() && HttpRequest::waitingCount() == 0; });
    }

    // ---- the account service ----

    static Json server(int index, int state, const std::string& name = "",
                       const std::string& date = "2025-08-01 10:00") {
        // Ids and port are text while index and status are numbers: server(7, 3) gives server_id
        // "7", index 7 and status 3.
        Json s{{"server_id", std::to_string(index)},
               {"merge_id", std::to_string(index)},
               {"index", index},
               {"ip", "127.0.0.1"},
               {"port", "7001"},
               {"status", state},
               {"onlinedate", date}};
        // Without a name the key is absent, not empty. Tests pass names percent-encoded, so
        // "%E4%B8%89" reaches the label as 三.
        if (!name.empty()) s["name"] = name;
        return s;
    }
    void serveJson(const std::string& path, const Json& body) {
        service.route("GET", path, Reply{200, body.dump(), "application/json"});
    }
    // A server list with these servers, the role and recommended servers given.
    void serveList(const Json& servers, std::int64_t total, const std::string& roleServers = "",
                   const std::string& recommended = "") {
        // The total is independent of the servers listed, which lets a test announce 25 and
        // deliver five. The role and recommended servers are comma-separated text such as "22,24".
        serveJson("/login/first", Json{{"status", 1},
                                       {"account", "player01"},
                                       {"total_server_num", total},
                                       {"last_server_id", ""},
                                       {"dau_server_all", roleServers},
                                       {"tuijian_server", recommended},
                                       {"server_addr", "127.0.0.1"},
                                       {"login_port", 7001},
                                       {"server_list", servers}});
    }
    // The account login up to its handled list reply.
    void loginAndList() {
        // Needs a list routed by serveList() beforehand. A login window that is already open has
        // its automatic choice once this returns.
        role().sendNameAndPw("player01", kFixedPassword, false, true);
        ASSERT_TRUE(settle());
    }
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& r : service.requests()) {
            // The whole path must match, so "/login/" finds landings but not "/login/first" or
            // "/login/serverState". The query is kept apart from the path.
            if (r.path == path) out.push_back(r);
        }
        return out;
    }

    // Data tables of a test: files below a temporary resource root.
    void writeTable(const std::string& relative, const std::string& text) {
        const auto file = tableRoot_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is written and closed before the root is moved.
        // The root then stays on the temporary directory until TearDown.
        std::ofstream(file) << text;
        ResourcePaths::setRoot(tableRoot_.path());
    }

    AccountService service;
    std::unique_ptr<native::ScopedLogCapture> log;

private:
    nativetest::TempDir dataDir_;
    nativetest::TempDir tableRoot_;
};

}  // namespace loginuitest
