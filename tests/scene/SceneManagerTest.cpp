#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        SceneManager::instance().fini(false);
        engine::Director::resetInstance();
    }
};

TEST_F(SceneManagerTest, LayersExistFromInitUntilFiniButSurviveQuitting) {
    auto& scene = SceneManager::instance();
    EXPECT_EQ(scene.getEntityNode(), nullptr);
    scene.init();
    engine::Node* entities = scene.getEntityNode();
    ASSERT_NE(entities, nullptr);
    scene.init();  // a second init keeps the same layers
    EXPECT_EQ(scene.getEntityNode(), entities);

    scene.fini(true);  // quitting keeps everything
    EXPECT_EQ(scene.getEntityNode(), entities);
    scene.fini(false);
    EXPECT_EQ(scene.getEntityNode(), nullptr);
    EXPECT_EQ(scene.getSceneEffectRoot(), nullptr);
}

TEST_F(SceneManagerTest, MapPositionsAndWalkableTiles) {
    auto& scene = SceneManager::instance();
    scene.init();
    scene.setMapSize({640, 480});
    EXPECT_EQ(scene.GLPosToMapPos(10, 400), (engine::Vec2{10, 80}));
    EXPECT_FALSE(scene.can_move(0, 0));  // no map source: nothing walkable
    scene.setWalkableQuery([](int column, int row) { return column == 2 && row == 3; });
    EXPECT_TRUE(scene.can_move(2, 3));
    EXPECT_FALSE(scene.can_move(3, 2));
    EXPECT_EQ(SceneConfig::LOGIC_TILE_WIDTH, 32);
}

TEST_F(SceneManagerTest, GameSpeedIsTheSchedulerTimeScale) {
    auto& scene = SceneManager::instance();
    scene.setGameSpeed(2.0f);
    EXPECT_FLOAT_EQ(engine::Director::instance().getTimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 2.0f);
    scene.setGameSpeed(1.0f);
}

}  // namespace
