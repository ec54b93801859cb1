#include <gtest/gtest.h>

#include <limits>
#include <utility>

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
    EXPECT_FALSE(scene.can_move(0, 0));  // no map: nothing walkable
    EXPECT_FALSE(scene.is_shield(10, 470));

    // 20 x 15 tiles: (2, 3) walkable, (4, 1) a shield tile.
    SceneManager::LogicGrid grid = SceneManager::LogicGrid::filled(20, 15, 0);
    grid.set(2, 3, SceneManager::LogicGrid::kWalkable, true);
    grid.set(4, 1, SceneManager::LogicGrid::kShield, true);
    scene.setLogicGrid(grid);
    EXPECT_TRUE(scene.can_move(2, 3));
    EXPECT_FALSE(scene.can_move(3, 2));
    for (auto [column, row] : {std::pair{-1, 0}, {0, -1}, {20, 0}, {0, 15}}) {
        EXPECT_FALSE(scene.can_move(column, row)) << "outside the map: " << column << "," << row;
    }
    EXPECT_TRUE(scene.is_shield(4 * 32 + 5, 480 - (32 + 5)));
    EXPECT_FALSE(scene.is_shield(4 * 32 + 5, 480 - 5));
    EXPECT_FALSE(scene.is_shield(-1, 470)) << "left of the map";
    EXPECT_FALSE(scene.is_shield(std::numeric_limits<float>::quiet_NaN(), 470));
    EXPECT_FALSE(scene.is_shield(1e30f, 470));

    // A grid whose cells do not match its size is refused: no map grid.
    grid.cells.pop_back();
    scene.setLogicGrid(grid);
    EXPECT_FALSE(scene.can_move(2, 3));
    EXPECT_EQ(scene.logicGrid().columns, 0);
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
