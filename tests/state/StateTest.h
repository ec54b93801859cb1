// Fixture of the state-machine tests: a fresh headless director with no
// scene (start-up sets up the logic scene root itself), frames driven with a
// fixed step, a temporary data directory for the preferences, an application
// configuration given as text, a loopback account service that receives the
// account logins, the client's socket connected to a loopback game-server
// peer (what the client sends is read there), and every
// singleton the start-up touches back at its start.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/Application.h"
#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "tests/support/Pump.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/net/HttpRequest.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/state/DevTests.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/config/CCAppConfig.h"
#include "native/sdk/YRHelper.h"
#include "native/storage/DataDir.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "outside/UpdateManager.h"
#include "outside/yaoshoulieshamodel.h"
#include "tests/native/TempDir.h"
#include "tests/support/AccountService.h"
#include "tests/support/SentCapture.h"

namespace statetest {

using testsupport::Body;
using testsupport::SentFrame;

// The account password the tests configure; it must never reach the log.
inline constexpr const char* kTestPassword = "246810";

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetInstance();
        ASSERT_TRUE(backend.open());
        native::setDataDir(dataDir_.path().string());
        engine::ResourceFiles::setSearchPaths({"res"});
        useAppConfig("");
        resetAll();
        capture = std::make_unique<testsupport::SentCapture>();
        log = std::make_unique<native::ScopedLogCapture>();
    }

    void TearDown() override {
        log.reset();
        capture.reset();
        resetAll();
        native::CCAppConfig::sharedAppConfig().clear();
        Config::load();
        engine::ResourceFiles::setSearchPaths({});
        native::setDataDir("");
        backend.close();
        engine::Director::resetInstance();
        engine::resetRenderCaches();
    }

    // Everything but the network session (the loopback capture owns it).
    static void resetAll() {
        application::stop();
        gameStateManager::instance().reset();
        initialState::instance().reset();
        testState::instance().reset();
        // The red bags lie on the UI root: they go before it is reset.
        if (ActivityExModel::exists()) ActivityExModel::instance().fini();
        UIManager::instance().reset();
        UpdateManager::instance().reset();
        RoleModel::instance().reset();
        native::YRHelper::reset();
        // The models stay once created (as in a run); their marks start afresh.
        if (ChatModel::exists()) ChatModel::instance().reset();
        activitymodel::instance().setEnterBackground(false);
        GameSysModel::instance().fini();
        TextEffect::clearAll();
        GameSceneModel::instance().fini();
        EntityManager::instance().fini(false);
        // A stay in the game that a test left open ends here, so the next
        // test of the same program starts the scene afresh.
        SceneCamera::instance().fini();
        SceneManager::instance().fini(false);
        XGameScene::resetSharedScene();
        Popup::destroyAll();
        LoadingOverlay::reset();
        test::clear();
        resourceHelper::reset();
        engineHelper::reset();
        engineglobal::reset();
        engine::LayoutLoader::instance().purgeCache();
        ServerParms::reset();
        Log::silencePrint();
    }

    // The application configuration: the fixed account password of the tests
    // and the keys given (a JSON object's members, without the braces).
    void useAppConfig(const std::string& members) {
        std::string json = std::string(R"({"default_account_password": ")") + kTestPassword +
                           R"(", "server_list": ")" + service.url("/login/") + "\"";
        if (!members.empty()) json += ", " + members;
        json += "}";
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(json));
        Config::load();
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static gameStateManager& states() { return gameStateManager::instance(); }
    static UIManager& ui() { return UIManager::instance(); }
    std::string stateId() const { return states().getStateId(); }

    void step(int frames = 1, float dt = 0.25f) { backend.step(frames, dt); }

    // The account logins started since the test (or forgetAccountLogins):
    // the server-list requests, each with the account, that reached the
    // account service once every request the client sent is done.
    std::size_t accountLogins() const {
        EXPECT_TRUE(testsupport::pumpUntil([] { return !HttpRequest::busy() && HttpRequest::waitingCount() == 0; }));
        const auto all = service.requests();
        std::size_t n = 0;
        for (std::size_t i = loginMark_; i < all.size(); ++i) {
            if (all[i].path == "/login/first" && all[i].query.starts_with("account=")) ++n;
        }
        return n;
    }
    void forgetAccountLogins() { loginMark_ = service.requestCount(); }
    void event(engine::AppEvent e) { director().notifyAppEvent(e); }

    // The states entered so far, in order, as the state machine logged them.
    std::vector<std::string> entered() const {
        std::vector<std::string> out;
        const std::string& text = log->text();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            const std::string suffix = ":enter";
            if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                line.find(' ') == std::string::npos) {
                out.push_back(line.substr(0, line.size() - suffix.size()));
            }
            start = end + 1;
        }
        return out;
    }

    // Start-up with the update manager finishing inside its init, then one
    // frame for the login start.
    void bootToLogin() {
        UpdateManager::instance().setFinishAtOnce(true);
        application::run();
        ASSERT_EQ(stateId(), "loginState");
        step(1);
    }

    // Into the game scene with a hero, as the login road would leave it.
    void enterScene() {
        states().setState(SceneState::instance());
        EntityManager::instance().create_player_avatar(0x7000000000000123LL);
    }

    // Into the game scene with a hero, the scene model alone handling what
    // the loopback peer sends through the network session.
    void playInTheScene() {
        bootToLogin();
        enterScene();
        testsupport::SentCapture::deliverToSession();
        PacketDispatcher::reset();
        GameSceneModel::instance().InitGameSceneModel();
    }

    // The server's scene entry (0, 13) into the scene and dungeon at the
    // village's entry point (1040, 784), waited for until it is handled.
    void serverEnters(int fubenId, int sceneId) {
        capture->peer.send(0, 13, Body().u16(static_cast<std::uint16_t>(fubenId)).u16(static_cast<std::uint16_t>(sceneId))
                                      .i32(1040).i32(784).i32(0));
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            return SceneManager::instance().get_cur_scene() == sceneId &&
                   SceneManager::instance().get_cur_fuben() == fubenId;
        }));
    }

    // In the scene: every message the peer sent so far has been handled once
    // the hero carries the name of a rename (0, 40) sent after them.
    void settle() {
        auto hero = EntityManager::instance().get_player_avatar();
        ASSERT_NE(hero, nullptr);
        const std::string mark = "标记" + std::to_string(++marks_);
        capture->peer.send(0, 40, Body().u64(static_cast<std::uint64_t>(hero->getHandle())).str(mark).bytes());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return hero->getName() == mark; }));
    }
    // A system-0 message from the peer, waited for until it is handled.
    void receive(int sub, const Body& body) {
        capture->peer.send(0, static_cast<std::uint8_t>(sub), body.bytes());
        settle();
    }

    testsupport::AccountService service;
    engine::HeadlessBackend backend;
    std::unique_ptr<testsupport::SentCapture> capture;
    std::unique_ptr<native::ScopedLogCapture> log;

private:
    nativetest::TempDir dataDir_;
    int marks_ = 0;
    std::size_t loginMark_ = 0;
};

}  // namespace statetest
