// The client, headless, signed in to the development server in this process
// as a new account's first role, in the village: the real state machine, the
// real windows and the world's own answers. The screen has the shape given
// (the design size unless told), fitted as the start-up fits it; the hero
// is taken to a level and given what the world gives a hero of that level
// through the GM lines a developer types into the chat.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/Application.h"
#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "native/config/CCAppConfig.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "outside/UpdateManager.h"
#include "tests/native/TempDir.h"
#include "tests/support/Pump.h"
#include "tests/support/SelfOpened.h"
#include "tests/support/WholeClientReset.h"
#include "tools/devserver/DevServer.h"

namespace wincheck {

class HeroWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The screen's size in pixels; set before SetUp.
    engine::Size screen{1136, 640};

    void SetUp() override {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        engine::Director::resetInstance();
        ASSERT_TRUE(backend.open());
        engine::Director::instance().setFrameSize(screen);
        engine::ResourceFiles::setSearchPaths({"res"});
        native::setDataDir(dataDir_.path().string());
        devserver::DevServerOptions options;
        options.httpPort = 0;
        options.gamePort = 0;
        server = std::make_unique<devserver::DevServer>(options);
        auto& config = native::CCAppConfig::sharedAppConfig();
        ASSERT_TRUE(config.loadFromText("{}"));
        ASSERT_TRUE(config.applyOverride("default_login_url=" + server->url("/login/")));
        ASSERT_TRUE(config.applyOverride("default_server_data_url=" + server->url("/login/getServerList")));
        ASSERT_TRUE(config.applyOverride("default_account_password=123456"));
        Config::load();
        testsupport::resetWholeClient();
        Log::silencePrint();
    }

    void TearDown() override {
        testsupport::resetWholeClient();
        Log::silencePrint();
        server.reset();
        native::CCAppConfig::sharedAppConfig().clear();
        Config::load();
        engine::ResourceFiles::setSearchPaths({});
        native::setDataDir("");
        backend.close();
        engine::Director::resetInstance();
        engine::resetRenderCaches();
    }

    void frame() {
        native::pollAll();
        backend.step(1, kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A second in frames of a tenth of a second, with a little real time in
    // each, for the server's answers to a window's requests to come and the
    // window's opening movement to end.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            native::pollAll();
            backend.step(1, 0.1f);
        }
    }
    bool runUntil(const std::function<bool()>& done) {
        return testsupport::runFramesUntil([this] { frame(); }, done, std::chrono::seconds(20));
    }

    template <typename T>
    static std::shared_ptr<T> window(const char* name) {
        return std::dynamic_pointer_cast<T>(UIManager::instance().find_window(name));
    }
    // A tap in the middle of the widget, as a finger gives it.
    void tap(engine::Widget& widget) {
        const engine::Size size = widget.getContentSize();
        const engine::Vec2 at = widget.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }

    // Start-up, the account typed into the entry window, a new role with a
    // random name, the loading to its end and the windows the client opens
    // by itself closed as a player closes them.
    void enterAsNewcomer(const std::string& account) {
        UpdateManager::instance().setFinishAtOnce(true);
        application::run();
        ASSERT_EQ(gameStateManager::instance().getStateId(), "loginState");
        frame();
        auto enter = window<EnterWin>(EnterWin::kWindowName);
        ASSERT_NE(enter, nullptr);
        enter->accountField()->setString(account);
        auto image = enter->seekWidgetByName<engine::ImageView>("Image_login");
        ASSERT_NE(image, nullptr);
        tap(*image);
        enter.reset();
        ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
        ASSERT_TRUE(runUntil([] { return RoleModel::instance().serverCallback.value_or(false); }));
        {
            auto login = window<LoginWin>(LoginWin::kWindowName);
            ASSERT_NE(login, nullptr);
            auto start = login->seekWidgetByName<engine::Button>("button_Start");
            ASSERT_NE(start, nullptr);
            tap(*start);
        }
        ASSERT_TRUE(runUntil([] { return window<CreateRole>(CreateRole::kWindowName) != nullptr; }));
        {
            auto create = window<CreateRole>(CreateRole::kWindowName);
            auto random = create->seekWidgetByName<engine::Button>("btn_random");
            auto done = create->seekWidgetByName<engine::Button>("btn_create_role");
            ASSERT_TRUE(random && done);
            tap(*random);
            tap(*done);
        }
        ASSERT_TRUE(runUntil([] { return LoadingWin::openWindow() != nullptr; })) << "no loading window";
        ASSERT_TRUE(runUntil([] {
            return LoadingWin::openWindow() == nullptr && gameStateManager::instance().getStateId() == "SceneState" &&
                   EntityManager::instance().get_player_avatar() != nullptr;
        })) << "the loading did not end in the scene";
        frames(120);
        ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
    }

    // The GM lines, one after another; returns once the hero is at `level`
    // and the answers had frames to arrive.
    void grow(int level, const std::vector<std::string>& lines) {
        auto hero = EntityManager::instance().get_player_avatar();
        ASSERT_NE(hero, nullptr);
        if (level > 1) ChatModel::instance().sendGMChatInfo("@level " + std::to_string(level));
        for (const auto& line : lines) ChatModel::instance().sendGMChatInfo(line);
        ASSERT_TRUE(runUntil([&] { return hero->getLevel() == level; })) << "the hero reaches level " << level;
        frames(120);
        // A level opens features whose windows come by themselves.
        ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
    }

    engine::HeadlessBackend backend;
    std::unique_ptr<devserver::DevServer> server;

private:
    nativetest::TempDir dataDir_;
};

}  // namespace wincheck
