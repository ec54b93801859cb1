// Fixture of the entity tests: a headless director with a running scene that
// holds the scene manager's layers, the entity registry started on them, and
// every singleton the entities touch back at its start state afterwards.
// Frames are driven with a fixed step (virtual time).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "config/Config.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderCaches.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "outside/XianMoModel.h"
#include "outside/XianMoRelicModel.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/SceneMaps.h"

namespace entitytest {

class EntityTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::silencePrint();
        resetSingletons();
        auto& scene = SceneManager::instance();
        scene.init();
        // 63 x 32 tiles (2016 x 1024 map pixels), all walkable.
        testsupport::showMap(testsupport::plainMap(63, 32));
        this->scene->addChild(scene.getSceneRoot());
        registry().init();
    }

    void TearDown() override {
        registry().fini(false);
        SceneManager::instance().fini(false);
        // The map scene outlives a stay in the game; what a test left on
        // its layers must not reach the next test of the same program.
        XGameScene::resetSharedScene();
        resetSingletons();
        engine::resetRenderCaches();
        EngineTest::TearDown();
    }

    static void resetSingletons() {
        CsbFile::dropCache();
        engineHelper::reset();
        // The neighbours the registry and the entities call.
        bossbuffmodel::instance().fini();
        otherPlayermodel::instance().fini();
        MainPanel::close();
        XianMoModel::instance().setfightFBid(std::nullopt);
        XianMoModel::instance().setQuestfightFBid(std::nullopt);
        XianMoRelicModel::instance().setFubenId(std::nullopt);
        auto& config = Config::instance();
        config.normal_sync_range = true;
        config.debug = false;
        testsupport::leaveDungeon();
        registry().reset();
    }

    static EntityManager& registry() { return EntityManager::instance(); }
    static engine::Node* layer() { return SceneManager::instance().getEntityNode(); }

    // Runs frames of 0.25 s until `seconds` of virtual time have passed.
    void advance(float seconds) { step(static_cast<int>(seconds / 0.25f + 0.5f), 0.25f); }

    // An actor of the type under the handle at a scene position, with hit points.
    std::shared_ptr<Actor> actor(std::int64_t handle, int type, float x = 0, float y = 0,
                                 std::optional<std::int64_t> hp = 100) {
        auto e = registry().create_entity(handle, type);
        EXPECT_NE(e, nullptr) << "type " << type;
        if (!e) return nullptr;
        e->setPos(x, y);
        auto* a = e->asActor();
        EXPECT_NE(a, nullptr) << "type " << type;
        if (a && hp) a->setHp(*hp);
        return std::static_pointer_cast<Actor>(e);
    }

    std::shared_ptr<PlayerAvatar> hero(float x = 0, float y = 0) {
        auto h = registry().create_player_avatar(kHeroHandle);
        EXPECT_NE(h, nullptr);
        if (h) {
            h->setPos(x, y);
            h->setHp(1000);
        }
        return h;
    }

    static constexpr std::int64_t kHeroHandle = 7'000'000'000'123LL;
};

}  // namespace entitytest
