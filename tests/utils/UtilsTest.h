// Fixture of the utility tests that touch the client: a headless director
// with a running scene (virtual frames), the scene manager's layers with a
// map, the entity registry, the user preferences in a temporary data
// directory, and every singleton they touch back at its start afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "native/storage/DataDir.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"
#include "tests/support/SceneMaps.h"

namespace utilstest {

class UtilsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        native::setDataDir(dataDir_.path().string());
        resetSingletons();
        auto& scene = SceneManager::instance();
        scene.init();
        testsupport::showMap(testsupport::plainMap(63, 32));
        this->scene->addChild(scene.getSceneRoot());
        EntityManager::instance().init();
    }

    void TearDown() override {
        EntityManager::instance().fini(false);
        SceneManager::instance().fini(false);
        resetSingletons();
        EXPECT_EQ(Timer::runningCount(), 0u) << "a test left timers registered";
        EXPECT_EQ(Callback::runningCount(), 0u) << "a test left callbacks registered";
        native::setDataDir("");
        EngineTest::TearDown();
    }

    static void resetSingletons() {
        Log::silencePrint();
        EntityManager::instance().reset();
        GameModel::instance().reset();
        testsupport::leaveMap();
        LoadingOverlay::reset();
        Popup::destroyAll();
        Config::instance().showUi = false;
    }

    // The hero under a fixed handle with the role id.
    std::shared_ptr<PlayerAvatar> heroWithId(std::int32_t id) {
        auto& registry = EntityManager::instance();
        auto hero = registry.get_player_avatar();
        if (!hero) hero = registry.create_player_avatar(kHeroHandle);
        EXPECT_NE(hero, nullptr);
        if (hero) hero->setID(id);
        return hero;
    }

    static constexpr std::int64_t kHeroHandle = 7'000'000'000'321LL;

private:
    nativetest::TempDir dataDir_;
};

}  // namespace utilstest
