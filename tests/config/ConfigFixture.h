// Fixture of the configuration tests: a headless director with a running
// scene, an application configuration given as text, and the configuration
// singletons and their neighbours back at their start state. What the
// client sends goes to a loopback game-server peer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "native/config/CCAppConfig.h"
#include "outside/UpdateManager.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/SentCapture.h"

namespace configtest {

inline constexpr const char* kDevLogin = "http://127.0.0.1:8700/login/";
inline constexpr const char* kDevServerData = "http://127.0.0.1:8700/login/getServerList";

using testsupport::Body;
using testsupport::SentFrame;

class ConfigFixture : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useAppConfig(R"({"server_list": "http://list.example/login/"})");
        capture = std::make_unique<testsupport::SentCapture>();
    }
    void TearDown() override {
        capture.reset();
        gameStateManager::instance().reset();
        EntityManager::instance().fini(false);
        Popup::destroyAll();
        GameSceneModel::instance().fini();
        UpdateManager::instance().reset();
        Config::setUiRootProvider({});
        native::CCAppConfig::sharedAppConfig().clear();
        Config::load();
        Log::silencePrint();
        EngineTest::TearDown();
    }

    // Replaces the application configuration (the default endpoints are
    // added unless the text names them) and rebuilds the tables from it.
    void useAppConfig(std::string json, bool withEndpoints = true) {
        if (withEndpoints) {
            const std::string endpoints = std::string(R"("default_login_url": ")") + kDevLogin +
                                          R"(", "default_server_data_url": ")" + kDevServerData + "\"";
            json.insert(json.find('{') + 1, endpoints + (json.find(':') == std::string::npos ? "" : ", "));
        }
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(json));
        Config::load();
        ServerParms::reset();
        UpdateManager::instance().reset();
        LoginModel::instance().noticeText.reset();
        LoginModel::instance().forbidEnterReason.reset();
    }

    // Every frame the client has sent so far.
    std::vector<SentFrame> sent() { return capture->sent(); }

    std::unique_ptr<testsupport::SentCapture> capture;
};

}  // namespace configtest
