// Fixture of the configuration tests: a headless director with a running
// scene, an application configuration given as text, and the configuration
// singletons and their neighbours back at their start state. Requests the
// scene model would send are recorded instead.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "native/config/CCAppConfig.h"
#include "outside/UpdateManager.h"
#include "tests/engine/EngineTest.h"

namespace configtest {

inline constexpr const char* kDevLogin = "http://127.0.0.1:8700/login/";
inline constexpr const char* kDevServerData = "http://127.0.0.1:8700/login/getServerList";

struct Sent {
    int sys;
    int sub;
    std::vector<std::int64_t> args;
    bool operator==(const Sent&) const = default;
};

class ConfigFixture : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useAppConfig(R"({"server_list": "http://list.example/login/"})");
        GameSceneModel::setProtocolSender([this](int sys, int sub, const std::vector<std::int64_t>& args) {
            sent.push_back({sys, sub, args});
        });
    }
    void TearDown() override {
        GameSceneModel::setProtocolSender({});
        GameSceneModel::instance().fini();
        UpdateManager::instance().resetForTests();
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
        ServerParms::resetForTests();
        UpdateManager::instance().resetForTests();
        LoginModel::instance().noticeText.reset();
        LoginModel::instance().forbidEnterReason.reset();
    }

    std::vector<Sent> sent;
};

}  // namespace configtest
