// The client, signed in to the development server in this process as a new
// account's first role, in the village: the real state machine, the real
// windows and the world's own answers, the frames stepped headless and drawn
// through ES 2 in memory (DrawnScreen.h). The screen has the shape given
// (the design size unless told), fitted as the start-up fits it; the hero
// is taken to a level and given what the world gives a hero of that level
// through the GM lines a developer types into the chat.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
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
#include "engine/ui/Tap.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/FullScreenPanel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "gamecore/systems/login/view/ServerWin.h"
#include "gamecore/systems/main/view/HudFightModes.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"
#include "native/config/CCAppConfig.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "outside/UpdateManager.h"
#include "tests/native/TempDir.h"
#include "tests/support/Display.h"
#include "tests/support/Pump.h"
#include "tests/support/SelfOpened.h"
#include "tests/support/WholeClientReset.h"
#include "tests/wincheck/DrawnScreen.h"
#include "tests/wincheck/WindowSweep.h"
#include "tools/devserver/DevServer.h"

namespace wincheck {

class HeroWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The screen's size in pixels; set before SetUp.
    engine::Size screen{1136, 640};
    // Cleared before SetUp by a test that reads nothing from the picture:
    // its frames are not drawn through ES 2, only stepped.
    bool drawsPictures = true;

    void SetUp() override {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        engine::Director::resetInstance();
        ASSERT_TRUE(backend.open());
        // The frames are drawn through ES 2 at the screen's size for the
        // rules read from the picture; where no ES 2 context can be made
        // only the rules read from the tree run.
        if (drawsPictures) {
            ASSERT_TRUE(drawn.open(screen)) << "the offscreen backend does not open";
            if (!drawn.isGles()) {
                // Where the run requires ES 2 a missing context is a broken renderer.
                if (testsupport::screenRequired()) ADD_FAILURE() << "no OpenGL ES 2 context here";
                std::cout << "no OpenGL ES 2 context here: the windows' pictures are not judged\n";
            }
        }
        engine::Director::instance().setFrameSize(screen);
        engine::ResourceFiles::setSearchPaths({"res"});
        native::setDataDir(dataDir_.path().string());
        devserver::DevServerOptions options;
        options.httpPort = 0;
        options.gamePort = 0;
        options.clock = [this] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            return std::chrono::duration_cast<std::chrono::seconds>(now).count() + serverClockAhead.load();
        };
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
        drawn.close();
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
        // As the client's program runs: a frame is drawn when its picture
        // changed, at rest a few times a second (the checks draw their own).
        auto& director = engine::Director::instance();
        director.setDrawOnlyOnChange(true);
        director.setRestFrameRate(engine::Director::kClientRestFrameRate);
        application::run();
        ASSERT_EQ(gameStateManager::instance().getStateId(), "loginState");
        frame();
        ASSERT_NO_FATAL_FAILURE(judgeSignInWindow(EnterWin::kWindowName));
        auto enter = window<EnterWin>(EnterWin::kWindowName);
        ASSERT_NE(enter, nullptr);
        enter->accountField()->setString(account);
        auto image = enter->seekWidgetByName<engine::ImageView>("Image_login");
        ASSERT_NE(image, nullptr);
        tap(*image);
        enter.reset();
        ASSERT_TRUE(runUntil([] { return window<EnterWin>(EnterWin::kWindowName) == nullptr; }));
        ASSERT_TRUE(runUntil([] { return RoleModel::instance().serverCallback.value_or(false); }));
        if (atLogin) {
            ASSERT_NO_FATAL_FAILURE(atLogin());
        }
        if (!signInWhere.empty()) {
            ASSERT_NO_FATAL_FAILURE(judgeSignInWindow(LoginWin::kWindowName));
            // The server panel, opened from the login window as a player opens it.
            auto login = window<LoginWin>(LoginWin::kWindowName);
            ASSERT_NE(login, nullptr);
            auto servers = login->seekWidgetByName<engine::Button>("button_Server");
            ASSERT_NE(servers, nullptr);
            tap(*servers);
            login.reset();
            ASSERT_TRUE(runUntil([] { return window<ServerWin>(ServerWin::kWindowName) != nullptr; }));
            ASSERT_NO_FATAL_FAILURE(judgeSignInWindow(ServerWin::kWindowName));
            auto panel = window<ServerWin>(ServerWin::kWindowName);
            auto close = panel->seekWidgetByName<engine::Button>("button_Close");
            ASSERT_NE(close, nullptr);
            tap(*close);
            panel.reset();
            ASSERT_TRUE(runUntil([] { return window<ServerWin>(ServerWin::kWindowName) == nullptr; }));
        }
        {
            auto login = window<LoginWin>(LoginWin::kWindowName);
            ASSERT_NE(login, nullptr);
            auto start = login->seekWidgetByName<engine::Button>("button_Start");
            ASSERT_NE(start, nullptr);
            tap(*start);
        }
        ASSERT_TRUE(runUntil([] { return window<CreateRole>(CreateRole::kWindowName) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(judgeSignInWindow(CreateRole::kWindowName));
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
        if (closeSelfOpenedAtEntry) {
            ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
        }
    }

    // Cleared by a test that meets the windows the entry opens by itself.
    bool closeSelfOpenedAtEntry = true;

    // With `signInWhere` set the sign-in windows on the road in (the entry,
    // the login window, its server panel and the role creation) are judged
    // by the window rules as they show, named with it; `atLogin` runs while
    // the login window shows.
    std::string signInWhere;
    std::function<void()> atLogin;

    void judgeSignInWindow(const char* name) {
        if (signInWhere.empty()) return;
        settle();
        auto open = UIManager::instance().find_window(name);
        ASSERT_NE(open, nullptr) << name << " shows on the road in";
        for (const auto& f : openWindowFindings(name, *open, &drawn, signInWhere, [this] { settle(); })) {
            ADD_FAILURE() << signInWhere << ": " << describe(f);
        }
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
        ASSERT_NO_FATAL_FAILURE(passTheGuide());
        // The skills the level taught are greeted one after another in the
        // middle of the screen, each icon flying into the HUD after a few
        // seconds: the windows are judged once the greetings are over.
        const auto greeting = [] {
            return !SkillOpenWin::waitingSlots().empty() || !SkillOpenWin::pendingShows().empty() ||
                   UIManager::instance().find_window(SkillOpenWin::kWindowName) != nullptr;
        };
        for (int i = 0; i < 1200 && greeting(); ++i) {
            native::pollAll();
            backend.step(1, 0.1f);
        }
        ASSERT_FALSE(greeting()) << "the greetings of the skills learnt end";
        // A level opens features whose windows come by themselves.
        ASSERT_TRUE(testsupport::closeTheSelfOpened([this] { frame(); }));
    }

    // A guide's step that waits for a tap on its target (the auto fight's, at
    // level 2) holds back the windows that open by themselves: a player taps
    // the target, and ends the auto fight it started by its button.
    void passTheGuide() {
        auto& guide = Instruction::instance();
        for (int i = 0; i < 10 && guide.mask() && guide.mask()->locks(); ++i) {
            engine::tapAt(engine::tapPoint(*guide.mask()->hole()));
            frames(30);
        }
        ASSERT_FALSE(guide.mask() && guide.mask()->locks()) << "the guide's target took no tap";
        auto hero = EntityManager::instance().get_player_avatar();
        auto hud = MainPanel::find();
        if (hero && hud && hero->isAutoFight()) {
            engine::tapAt(engine::tapPoint(*hud->fightModes().autoFightButton()));
            frames(10);
        }
    }

    engine::HeadlessBackend backend;
    DrawnScreen drawn;
    // Seconds the world's clock runs ahead of the system's (a test that lets
    // the world's time pass without waiting for it); the server reads it.
    std::atomic<std::int64_t> serverClockAhead{0};
    std::unique_ptr<devserver::DevServer> server;

private:
    nativetest::TempDir dataDir_;
};

}  // namespace wincheck
