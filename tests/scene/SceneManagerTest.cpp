// The scene manager over the real map scene: its start and stop, the
// conversions, the map events and the touch decision on the terrain, the
// safe areas and the tile display. Touches go through the engine's input
// router, as the backends deliver them.
#include <gtest/gtest.h>

#include <limits>

#include "common/ui/UIManager.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/MountModel.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/SentCapture.h"

namespace {

// Drives the scene manager through its public calls and through simulated touches, and checks what
// comes out: node pointers, converted points, listener calls and the mount requests that reach the
// server. A headless backend feeds touches into the input router, and the terrain of the map scene
// decides between a click and a slide. The manager, the entity manager, the map scene and the
// Director are singletons, so SetUp builds a fresh Director and TearDown takes the rest down
// between tests. Within a test, start() has to come before listeners are registered, because a
// start rebuilds the event table.
class SceneManagerTest : public ::testing::Test {
protected:
    // The old Director goes before the backend opens and the running scene is made, so the test's
    // scene belongs to the new one. A failed ASSERT here makes GoogleTest skip the test body,
    // while TearDown still runs.
    void SetUp() override {
        engine::Director::resetInstance();
        ASSERT_TRUE(backend.open());
        // With this size the middle of the screen is (568, 320), the point the camera test
        // computes with.
        engine::Director::instance().setDesignResolutionSize({1136, 640}, engine::ResolutionPolicy::FixedWidth);
        root = engine::Scene::create();
        engine::Director::instance().runWithScene(root);
        MountModel::instance().fini();
        GameSysModel::instance().fini();
    }
    // Entities go first, then the manager, then the shared map scene, and only afterwards the
    // root, the backend and the Director they were shown on. The manager gets fini(false) because
    // fini(true) keeps its nodes, which would carry over into the next test.
    void TearDown() override {
        EntityManager::instance().fini(false);
        SceneManager::instance().fini(false);
        XGameScene::resetSharedScene();
        MountModel::instance().fini();
        GameSysModel::instance().fini();
        root.reset();
        backend.close();
        engine::Director::resetInstance();
    }

    // The mount states asked for (1, 20) as the server received them.
    std::vector<int> mountRequests() { return server.bytesOf(1, 20); }

    // Starts the manager with its map scene on the running scene.
    SceneManager& start() {
        auto& scene = SceneManager::instance();
        scene.init();
        // A second start() in one test can find the shared map scene still attached from the
        // first, so it is added only while it has no parent.
        if (!scene.getSceneRoot()->getParent()) root->addChild(scene.getSceneRoot());
        return scene;
    }
    // A touch from one screen point to another through the input router.
    void touch(engine::Vec2 from, engine::Vec2 to) {
        // Began and ended carry the same touch id, which makes them one gesture. No move is sent
        // in between, so the outcome rests on the two end points.
        backend.input().touchBegan(1, from);
        backend.input().touchEnded(1, to);
    }
    // Records the map clicks in `clicked`.
    void clicks() {
        // The listener captures the fixture and sits in a singleton's table. Call this after the
        // last start() of a test, since a stop and a new start drop what was registered before.
        SceneManager::instance().register_map_event([this](engine::Vec2 p) { clicked.push_back(p); },
                                                    SceneManager::MAP_EVENT_CLICK);
    }
    // The hero, alive and able to ride, in a mount state.
    std::shared_ptr<PlayerAvatar> heroInState(int mountState) {
        // The hero is created on the first call and reused later, so a test can change its state
        // case by case. Hit points are refilled each time, because a hero with 0 cannot ride.
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero) {
            EntityManager::instance().init();
            EntityManager::instance().create_player_avatar(0x7000000000000001LL);
            hero = EntityManager::instance().get_player_avatar();
        }
        hero->setHp(100);
        hero->setMountState(mountState);
        return hero;
    }

    engine::HeadlessBackend backend;
    engine::ScenePtr root;
    std::vector<engine::Vec2> clicked;
    testsupport::SentCapture server;  // what the game server receives
};

TEST_F(SceneManagerTest, StartTakesTheMapScenesLayersAndAStopForgetsThemUnlessQuitting) {
    auto& scene = SceneManager::instance();
    EXPECT_EQ(scene.getEntityNode(), nullptr);
    start();
    XGameScene* game = scene.getGameScene();
    // Fatal, because the pointer is dereferenced from here on.
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(scene.getEntityNode(), game->getSceneNode(eEntityLayerID));
    EXPECT_EQ(scene.getRoleEffectRoot(), game->getSceneNode(eEffectLayerID));
    EXPECT_EQ(scene.getEntityShadowRoot(), game->getSceneNode(eShadowLayerID));
    ASSERT_NE(scene.getSceneEffectRoot(), nullptr);
    EXPECT_EQ(scene.getSceneEffectRoot()->getParent(), &game->getTileLayer());
    EXPECT_EQ(scene.getSceneEffectRoot()->getLocalZOrder(), SceneManager::kSceneEffectZOrder);
    EXPECT_TRUE(UIManager::instance().initFPS);
    EXPECT_TRUE(scene.isFirstEntry());

    // Keeping the pointer lets the checks below tell a node that was kept from one that was
    // rebuilt: a repeated init() and fini(true) must both leave this very node.
    engine::Node* entities = scene.getEntityNode();
    scene.init();  // a second start changes nothing
    EXPECT_EQ(scene.getEntityNode(), entities);
    scene.fini(true);  // quitting keeps everything
    EXPECT_EQ(scene.getEntityNode(), entities);
    scene.fini(false);
    EXPECT_EQ(scene.getEntityNode(), nullptr);
    EXPECT_EQ(scene.getSceneEffectRoot(), nullptr);
    // The map scene outlives the manager's stop, since it is shared until resetSharedScene(), so
    // `game` is still valid here.
    EXPECT_EQ(game->getTileLayer().getChildrenCount(), 0u) << "the old scene-effect node went with the stop";
}

TEST_F(SceneManagerTest, ConversionsFollowTheShownMap) {
    auto& scene = start();
    // Maps are whole tiles high: 64 tiles are 2048 px.
    ASSERT_TRUE(testsupport::showMap(testsupport::plainMap(10, 64)));
    EXPECT_EQ(scene.getMapSize(), (engine::Size{320, 2048}));
    // Map y runs down from the top and layer y runs up from the bottom, so y becomes 2048 - y and
    // x stays. Map row 0 lands on 2048, and 811 lands on 1237 and returns to 811 in the round trip
    // below.
    EXPECT_EQ(scene.mapPosToGLPos(100, 0), (engine::Vec2{100, 2048}));
    EXPECT_EQ(scene.GLPosToMapPos(100, 2048), (engine::Vec2{100, 0}));
    const engine::Vec2 back = scene.GLPosToMapPos(scene.mapPosToGLPos(37.5f, 811).x, scene.mapPosToGLPos(37.5f, 811).y);
    EXPECT_EQ(back, (engine::Vec2{37.5f, 811}));

    struct TileCase {
        float x, y;
        TilePos tile;
    };
    // The division by 32 rounds down, not toward zero: -1 belongs to tile -1, where truncation
    // would give 0 and make points left of the map look like its first column. 31.9 is still tile
    // 0, 32 is already tile 1, and 1040 / 32 = 32.5 gives 32.
    for (const TileCase& c : {TileCase{31.9f, 32, {0, 1}}, TileCase{-1, -1, {-1, -1}}, TileCase{0, 0, {0, 0}},
                              TileCase{1040, 784, {32, 24}}}) {
        EXPECT_EQ(SceneManager::pixels_to_tile(c.x, c.y), c.tile) << c.x << "," << c.y;
    }
    // A tile maps to its centre, not its corner: 32 * 32 + 16 = 1040 and 24 * 32 + 16 = 784.
    // Converting that centre back gives the same tile.
    EXPECT_EQ(SceneManager::tile_to_pixels(0, 0), (engine::Vec2{16, 16}));
    EXPECT_EQ(SceneManager::tile_to_pixels(32, 24), (engine::Vec2{1040, 784}));
}

TEST_F(SceneManagerTest, TheMapScenesViewIsWhereItsParentPutsIt) {
    auto& scene = start();
    ASSERT_TRUE(testsupport::showMap(testsupport::plainMap(64, 48)));
    XGameScene* game = scene.getGameScene();
    ASSERT_TRUE(game->isViewFromParent());
    EXPECT_EQ(game->getSceneObjects().getPosition(), (engine::Vec2{0, 0})) << "the group stays at the origin";
    // The camera moves the parent: layer point (1040, 812) to the screen's centre.
    auto parent = engine::Node::create();
    root->addChild(parent);
    // start() has put the map scene under the root, so it must be detached before it can go under
    // another parent.
    game->removeFromParent(false);
    parent->addChild(scene.getSceneRoot());
    // The parent moves to (-472, -492). A screen point minus this offset is the layer point: 568 +
    // 472 = 1040 and 320 + 492 = 812. The view's lower left corner is therefore (472, 492).
    parent->setPosition(568 - 1040, 320 - 812);
    EXPECT_EQ(game->getCameraPositionInPixels(), (engine::Vec2{1040, 812}));
    EXPECT_EQ(scene.view_pos_to_world_pos(568, 320), (engine::Vec2{1040, 812}));
    EXPECT_EQ(scene.world_pos_to_view_pos(1040, 812), (engine::Vec2{568, 320}));
    const engine::Rect view = game->getViewRect();
    EXPECT_EQ(view.origin, (engine::Vec2{1040 - 568, 812 - 320}));
    EXPECT_EQ(view.size, (engine::Size{1136, 640}));
}

TEST_F(SceneManagerTest, WalkableAndShieldTilesComeFromTheMapScene) {
    auto& scene = start();
    EXPECT_FALSE(scene.can_move(0, 0)) << "no map: nothing walkable";
    EXPECT_FALSE(scene.is_shield(10, 10));

    // The base flags are 0, so the two cells set below are the only walkable ones.
    auto map = testsupport::plainMap(20, 15, 0);
    map.grid.setFlags(2, 3, native::MapGrid::kWalkable);
    map.grid.setFlags(4, 1, native::MapGrid::kWalkable | native::MapGrid::kShield);
    ASSERT_TRUE(testsupport::showMap(map));
    EXPECT_TRUE(scene.can_move(2, 3));
    // The same numbers swapped: this fails if column and row are mixed up.
    EXPECT_FALSE(scene.can_move(3, 2));
    // One step beyond each edge. With 20 by 15 tiles the last valid indices are 19 and 14.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {20, 0}, {0, 15}}) {
        EXPECT_FALSE(scene.can_move(x, y)) << "outside the map: " << x << "," << y;
    }
    // is_shield takes a layer point, unlike can_move, which takes tiles. The map is 15 * 32 = 480
    // high, so y = 443 is map y 37, row 1, and x = 133 is column 4. The next check, at map y 5,
    // falls in row 0, which has no shield.
    EXPECT_TRUE(scene.is_shield(4 * 32 + 5, 480 - (32 + 5)));
    EXPECT_FALSE(scene.is_shield(4 * 32 + 5, 480 - 5));
    // Converting NaN or 1e30 to an int is undefined in C++, so such points need an answer of false
    // that does not depend on a tile index.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        EXPECT_FALSE(scene.is_shield(bad, 470)) << bad;
    }
}

TEST_F(SceneManagerTest, MapEventsReachTheirListenersInOrderAndBadArgumentsAreIgnored) {
    auto& scene = start();
    std::vector<int> calls;
    scene.register_map_event([&](engine::Vec2) { calls.push_back(1); }, SceneManager::MAP_EVENT_CLICK);
    // An empty function is dropped at registration, as is the empty event name below, so neither 9
    // nor a failed call shows up among the results.
    scene.register_map_event({}, SceneManager::MAP_EVENT_CLICK);
    scene.register_map_event([&](engine::Vec2) { calls.push_back(9); }, "");
    scene.register_map_event([&](engine::Vec2) { calls.push_back(2); }, SceneManager::MAP_EVENT_CLICK);
    scene.register_map_event([&](engine::Vec2) { calls.push_back(3); }, "OTHER");
    scene.map_event_notice(SceneManager::MAP_EVENT_CLICK, {1, 2});
    scene.map_event_notice("NOBODY", {1, 2});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    scene.fini(false);
    start();  // the table is rebuilt at every start
    scene.map_event_notice(SceneManager::MAP_EVENT_CLICK, {1, 2});
    // Still the two calls from before: listeners do not survive a stop and start and have to be
    // registered again.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SceneManagerTest, ATouchUnder100UnitsUpOrDownIsAClickAtTheLayerPoint) {
    auto& scene = start();
    ASSERT_TRUE(testsupport::showMap(testsupport::plainMap(64, 48)));
    clicks();
    heroInState(0);
    // Both features are open, so a touch wrongly taken for a slide would show up as a mount
    // request.
    EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL((1u << SystemIDS::siMount) |
                                                                              (1u << SystemIDS::siZunBao));

    touch({500, 300}, {500, 399});  // 99 units up: a click
    // Only the vertical distance counts: 700 units across but 50 down stays below the limit of
    // 100.
    touch({200, 300}, {900, 250});  // a long horizontal slide: a click
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0], scene.view_pos_to_world_pos(500, 399)) << "the layer point under the touch's end";
    EXPECT_TRUE(mountRequests().empty());

    EntityManager::instance().get_player_avatar()->stopAllActions();  // the clicks made it walk
    touch({500, 300}, {500, 400});                                    // 100 units: a slide
    touch({500, 400}, {500, 300});                                    // down as well
    EXPECT_EQ(clicked.size(), 2u) << "a slide never clicks";
    EXPECT_EQ(mountRequests().size(), 2u);
}

// With both features open the state goes 0, 1, 2 and back to 0. With the mount alone, riding goes
// to 0 and flying falls back to 1. With neither, no request is sent. No map is shown, as a slide
// needs none.
TEST_F(SceneManagerTest, SlidesCycleTheMountStateByTheOpenFeatures) {
    start();
    struct Case {
        const char* what;
        std::uint32_t bits;
        int state;
        std::optional<int> sent;
    };
    const std::uint32_t mount = 1u << SystemIDS::siMount;
    const std::uint32_t flying = 1u << SystemIDS::siZunBao;
    for (const Case& c :
         {Case{"both open, on foot", mount | flying, 0, 1}, Case{"both open, riding", mount | flying, 1, 2},
          Case{"both open, flying", mount | flying, 2, 0}, Case{"mount only, flying", mount, 2, 1},
          Case{"mount only, riding", mount, 1, 0}, Case{"neither", 0, 0, std::nullopt}}) {
        // Requests pile up in the capture, so it is emptied per case for the count of one to hold.
        server.clearSent();
        heroInState(c.state);
        EntityManager::instance().get_player_avatar()->openWords().setSystemOpenL(c.bits);
        touch({500, 100}, {500, 300});
        const auto sent = mountRequests();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u) << c.what;
            EXPECT_EQ(sent[0], *c.sent) << c.what;
        } else {
            EXPECT_TRUE(sent.empty()) << c.what;
        }
    }
    EXPECT_EQ(SceneManager::nextMountState(2, true, true), 0);
}

TEST_F(SceneManagerTest, ASlideWithoutAHeroOrWhileItCannotRideChangesNothing) {
    start();
    clicks();
    touch({500, 100}, {500, 300});  // no hero
    auto hero = heroInState(0);
    // The mount feature is open, so what blocks the slides below is the hero's condition and not a
    // closed feature.
    hero->openWords().setSystemOpenL(1u << SystemIDS::siMount);
    hero->setCanControl(false);
    touch({500, 100}, {500, 300});
    // Control is given back first, so that zero hit points alone must stop the next slide.
    hero->setCanControl(true);
    hero->setHp(0);
    touch({500, 100}, {500, 300});
    EXPECT_TRUE(mountRequests().empty());
    EXPECT_TRUE(clicked.empty());
}

TEST_F(SceneManagerTest, TheTerrainKeepsOneTouchHandlingAcrossAReturnToTheLogin) {
    auto& scene = start();
    ASSERT_TRUE(testsupport::showMap(testsupport::plainMap(64, 48)));
    engine::Node* terrain = &scene.getGameScene()->getTileLayer();
    // Back to the login and into the game again: the shared scene brings
    // the same terrain layer back.
    scene.fini(false);
    start();
    ASSERT_EQ(&scene.getGameScene()->getTileLayer(), terrain);
    ASSERT_TRUE(testsupport::showMap(testsupport::plainMap(64, 48)));
    // Registered after the second start, which would otherwise have dropped the listener.
    clicks();
    // 20 units up, well under the limit, so this is a tap. A touch handler added again by the
    // second start would report it twice.
    touch({500, 300}, {510, 320});
    EXPECT_EQ(clicked.size(), 1u) << "one click per tap, not one per start";
}

TEST_F(SceneManagerTest, ATileOnASafeAreasEdgeIsInside) {
    auto& scene = start();
    // The entry point (1040, 784) lies in tile (32, 24), the middle of the area tested below.
    scene.enter_scene(0, 1001, 1040, 784, 0);
    ASSERT_EQ(scene.getSafeArea().size(), 1u);
    struct Case {
        TilePos tile;
        bool inside;
    };
    // The area covers columns 26 to 38 and rows 18 to 30, both ends included: six tiles each way
    // from (32, 24). The four false cases lie one tile beyond each side.
    for (const Case& c : {Case{{26, 18}, true}, Case{{38, 30}, true}, Case{{32, 24}, true}, Case{{25, 24}, false},
                          Case{{39, 24}, false}, Case{{32, 17}, false}, Case{{32, 31}, false}}) {
        EXPECT_EQ(scene.isTileInSafeArea(c.tile), c.inside) << c.tile.x << "," << c.tile.y;
    }
    auto hero = heroInState(0);
    hero->resetPos(26 * 32, 18 * 32);  // the top-left corner's first pixel
    EXPECT_TRUE(scene.isInSafeArea(*hero));
    // One pixel to the left, 831 / 32 rounds down to column 25, which is outside.
    hero->resetPos(26 * 32 - 1, 18 * 32);
    EXPECT_FALSE(scene.isInSafeArea(*hero));
}

TEST_F(SceneManagerTest, TheTileDisplayTogglesTheGridAndItsProperties) {
    auto& scene = start();
    // Both displays are off after a start, and one call switches the two together.
    scene.toggleTileShow();
    EXPECT_TRUE(scene.getGameScene()->isShowingTiles());
    EXPECT_TRUE(scene.getGameScene()->isShowingTileProp());
    scene.toggleTileShow();
    EXPECT_FALSE(scene.getGameScene()->isShowingTiles());
    EXPECT_FALSE(scene.getGameScene()->isShowingTileProp());
}

TEST_F(SceneManagerTest, GameSpeedIsTheSchedulerTimeScale) {
    auto& scene = SceneManager::instance();
    // The speed is held by the Director, so this works without starting the manager.
    scene.setGameSpeed(2.0f);
    EXPECT_FLOAT_EQ(engine::Director::instance().getTimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(scene.getGameSpeed(), 2.0f);
    scene.setGameSpeed(1.0f);
}

}  // namespace
