// The map scene, headless: layers, drawing only what the screen shows, the
// preview, tile animation, the debug display, conversions and the camera.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/scene/XGameScene.h"
#include "native/scene/MapFile.h"
#include "native/scene/SceneHelper.h"
#include "native/system/SystemHelpers.h"
#include "tests/engine/EngineTest.h"
#include "tests/map/MapTestMaps.h"

namespace {

class XGameSceneTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        engine::resetRenderCaches();
        engine::ResourceFiles::setSearchPaths({"res"});
        EngineTest::SetUp();
        map = XGameScene::create();
        scene->addChild(map);
    }
    void TearDown() override {
        map->removeFromParent();
        map.reset();
        scene->removeAllChildren();
        engine::resetRenderCaches();
        EngineTest::TearDown();
        engine::ResourceFiles::setSearchPaths({});
    }

    engine::RecordingRenderer& rec() { return backend.recordingRenderer(); }

    // The quads of the last frame that drew from the texture of `path`.
    std::size_t quadsOf(const std::string& path) {
        const auto texture = engine::TextureCache::getInstance().getTextureForKey(path);
        std::size_t n = 0;
        for (const auto& q : rec().lastFrame()) {
            if (texture && q.quad.texture == texture->getName()) ++n;
        }
        return n;
    }

    // The quads of a frame drawn with the terrain alone (every other layer
    // hidden for it): the tiles the screen shows. A frame of the whole scene
    // is drawn again afterwards.
    std::size_t terrainQuads() {
        XSceneObjectGroup& group = map->getSceneObjects();
        std::vector<XSceneLayer*> hidden;
        for (const int id : group.getLayerIDs()) {
            XSceneLayer* layer = group.getLayer(id);
            if (id == eTileLayerID || !layer || !layer->isVisible()) continue;
            layer->setVisible(false);
            hidden.push_back(layer);
        }
        step();
        const std::size_t n = rec().quadCountLastFrame();
        for (XSceneLayer* layer : hidden) layer->setVisible(true);
        step();
        return n;
    }

    // A map of w x h tiles with one 32-pixel tile layer of tile 1 everywhere
    // (coloured, no image) and one object.
    static native::MapData colourMap(int w, int h) {
        native::MapData m;
        m.grid = native::MapGrid(w, h);
        m.tileset.tileWidth = m.tileset.tileHeight = 32;
        m.tileset.columns = 1;
        m.tileset.tiles = {native::MapTile{10, 200, 30, 255, 1, 0}};
        m.tileLayers.push_back(m.makeTileLayer("ground", 32, 32, 1));
        m.objectLayers.push_back({100, "objects", {{5, 0, 48, 48, 1, "1,1", ""}}});
        return m;
    }

    std::shared_ptr<XGameScene> map;
};

const char* kTiles = "map/tiles/village.png";

TEST_F(XGameSceneTest, ShippedMapHasItsLayersAndObjects) {
    ASSERT_TRUE(map->initWithMapFile("1001.mmap", 1, "http://tiles.invalid/", true));
    EXPECT_EQ(map->getMapFile(), "1001.mmap");
    EXPECT_EQ(map->getMapInfo().getHeightInPixel(), 1536);
    EXPECT_EQ(map->getMapSize(), engine::Size(2048, 1536));
    XSceneObjectGroup& group = map->getSceneObjects();
    EXPECT_EQ(group.getLayerIDs(), (std::vector<int>{eTileLayerID, 100, eEntityLayerID, eEffectLayerID}));
    EXPECT_EQ(group.getLayer(eTileLayerID), &map->getTileLayer());
    ASSERT_NE(group.getLayer(eEntityLayerID), nullptr);
    ASSERT_NE(group.getLayer(eEffectLayerID), nullptr);
    EXPECT_EQ(group.getLayer(eTileLayerID)->asObjectLayer(), nullptr);
    EXPECT_EQ(group.getLayer(7), nullptr);
    ASSERT_NE(map->getSceneNode(eShadowLayerID), nullptr);
    EXPECT_EQ(map->getSceneNode(eEntityLayerID), group.getLayer(eEntityLayerID));

    XObjectLayer* objects = group.getLayer(100)->asObjectLayer();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->getObjectIDs(), (std::vector<int>{1, 2, 3}));
    XSceneObject* jump = objects->getSceneObject(1);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->getName(), "object_1");
    EXPECT_GT(jump->getObjectType(), 0);
    EXPECT_EQ(jump->getObjectData(), "18,10,18,10,25,10");
    EXPECT_EQ(jump->getObjectData2(), "");
    XSceneObject* portal = objects->getSceneObject(2);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->getObjectType(), 0);
    EXPECT_EQ(portal->getObjectData2(), "回城点");
    // Its point is the centre of tile (58, 40), in layer pixels on the layer.
    EXPECT_EQ(portal->getPosition(), engine::Vec2(58 * 32 + 16, 1536 - (40 * 32 + 16)));
    XSceneObject* eastGate = objects->getSceneObject(3);
    ASSERT_NE(eastGate, nullptr);
    EXPECT_EQ(eastGate->getObjectData2(), "苍狼林");
    EXPECT_EQ(eastGate->getPosition(), engine::Vec2(60 * 32 + 16, 1536 - (24 * 32 + 16)));
    EXPECT_EQ(objects->getSceneObject(4), nullptr);

    EXPECT_TRUE(map->canMove(32, 24));
    EXPECT_FALSE(map->canMove(0, 0));
    EXPECT_FALSE(map->canMove(-1, 5));
    EXPECT_TRUE(map->isShield(10, 34));
    EXPECT_FALSE(map->isShield(32, 24));
    // The path search's index is being made from the moment the map is taken
    // (not at the first search), and the search reads the map the scene shows.
    EXPECT_TRUE(map->currentMap()->grid.hasSearchIndex());
    EXPECT_TRUE(native::SceneHelper::MapFindPath(*map, 1040, 784, 1872, 1296));
}

TEST_F(XGameSceneTest, RefusedNamesMissingAndBadFilesLeaveNoMap) {
    native::ScopedLogCapture nativeLog;
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    for (const char* name : {"../app_config.json", "map/1001.mmap", "1001.png", "", "nothere.mmap", ".mmap", "/tmp/1001.mmap",
                             "..\\1001.mmap"}) {
        EXPECT_FALSE(map->initWithMapFile(name)) << name;
        EXPECT_FALSE(map->hasMap()) << name;
        EXPECT_EQ(map->getSceneObjects().getLayerIDs(), (std::vector<int>{eTileLayerID, eEntityLayerID, eEffectLayerID}));
        EXPECT_FALSE(native::SceneHelper::MapFindPath(*map, 1040, 784, 1040, 800));
    }
    // A damaged file in a resource folder of its own.
    const auto dir = std::filesystem::temp_directory_path() / ("xgamescene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "map");
    std::ifstream in("res/map/1001.mmap", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(bytes.size() / 2);
    std::ofstream(dir / "map" / "broken.mmap", std::ios::binary) << bytes;
    engine::ResourceFiles::setSearchPaths({dir.string(), "res"});
    EXPECT_FALSE(map->initWithMapFile("broken.mmap"));
    EXPECT_FALSE(map->hasMap());
    std::filesystem::remove_all(dir);
    // A bad map built in memory.
    native::MapData bad = colourMap(4, 4);
    bad.tileLayers[0].cells[3] = 9;
    EXPECT_FALSE(map->initWithMapData(bad));
    EXPECT_TRUE(nativeLog.contains("draws tile 9"));
    EXPECT_TRUE(nativeLog.contains("\"../app_config.json\" is not a map file name"));
    EXPECT_TRUE(nativeLog.contains("no map file map/nothere.mmap"));
}

TEST_F(XGameSceneTest, DrawsOnlyTheTilesOnScreen) {
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    map->setCameraPosition(1040, 1536 - 784);
    step();
    ASSERT_TRUE(map->getTileLayer().tilesArrived());
    const std::size_t drawn = terrainQuads();
    // The ground layer covers 64 x 48 cells; the screen (1136 x 640) shows
    // at most 37 x 21 of them, plus a few cells of the sparse layer.
    EXPECT_GT(drawn, 36u * 20u);
    EXPECT_LE(drawn, 37u * 21u + 24u);
    EXPECT_EQ(quadsOf(kTiles), drawn + 0u) << "objects are off screen here";
    const engine::Rect screen(engine::Vec2{0, 0}, director().getVisibleSize());
    for (const auto& q : rec().lastFrame()) {
        const engine::Rect world = q.quad.transform.apply(q.quad.rect);
        EXPECT_TRUE(world.intersectsRect(screen));
    }

    // A map of a million tiles costs what the screen shows too.
    ASSERT_TRUE(map->initWithMapData(colourMap(1024, 1024)));
    map->setCameraPosition(16000, 16000);
    step();
    EXPECT_LE(terrainQuads(), 37u * 21u);
    EXPECT_LE(rec().quadCountLastFrame(), 37u * 21u + 1u);
    // Colours without an image: solid quads of the tile's colour.
    ASSERT_FALSE(rec().lastFrame().empty());
    EXPECT_EQ(rec().lastFrame().front().quad.texture, engine::kNoTexture);
    EXPECT_EQ(rec().lastFrame().front().quad.color, engine::Color4B(10, 200, 30, 255));
}

TEST_F(XGameSceneTest, AfterASubPixelCameraMoveEveryTileEdgeLiesOnAWholePixel) {
    // Tiles at sub-pixel offsets sample their neighbours in the tileset at
    // their edges: a seam of another tile's colour between two grass tiles.
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    struct Case {
        const char* window;
        engine::Size frame;
    };
    for (const Case& c : {Case{"design size", {1136, 640}}, Case{"4:3", {800, 600}}, Case{"wide", {1280, 720}}}) {
        director().setFrameSize(c.frame);
        for (const engine::Vec2 camera : {engine::Vec2{1040.37f, 752.61f}, engine::Vec2{1041.5f, 753.25f}}) {
            map->setCameraPosition(camera.x, camera.y);
            step();
            ASSERT_TRUE(map->getTileLayer().tilesArrived());
            const auto tiles = engine::TextureCache::getInstance().getTextureForKey(kTiles);
            ASSERT_NE(tiles, nullptr);
            std::size_t checked = 0;
            for (const auto& q : rec().lastFrame()) {
                if (q.quad.texture != tiles->getName()) continue;
                // Both corners: every edge, also where the window's scale is not 1.
                for (const engine::Vec2 at : {q.quad.rect.origin, engine::Vec2{q.quad.rect.getMaxX(), q.quad.rect.getMaxY()}}) {
                    const engine::Vec2 corner = director().convertDesignToFrame(q.quad.transform.apply(at));
                    EXPECT_NEAR(corner.x, std::round(corner.x), 0.02f) << c.window;
                    EXPECT_NEAR(corner.y, std::round(corner.y), 0.02f) << c.window;
                }
                ++checked;
            }
            EXPECT_GT(checked, 0u) << c.window;
        }
    }
}

TEST_F(XGameSceneTest, ObjectsDrawAndShowOnlyNearTheScreen) {
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    XObjectLayer* objects = map->getSceneObjects().getLayer(100)->asObjectLayer();
    XSceneObject* portal = objects->getSceneObject(2);
    map->setCameraPosition(1040, 1536 - 784);
    step();
    EXPECT_FALSE(portal->isVisible());
    // Looking at the portal: it shows, and its look is drawn once more.
    map->setCameraPosition(58 * 32 + 16, 1536 - (40 * 32 + 16));
    step();
    EXPECT_TRUE(portal->isVisible());
    const std::size_t withPortal = quadsOf(kTiles);
    EXPECT_EQ(withPortal, terrainQuads() + 1);
}

// A map names its tileset image; a name that climbs out of the map folder
// loads nothing (the colours stand in), even where the file it means exists.
TEST_F(XGameSceneTest, ATilesetImageOutsideTheMapFolderLoadsNothing) {
    native::MapData m = colourMap(4, 4);
    m.tileset.image = "../map/tiles/village.png";
    ASSERT_TRUE(map->initWithMapData(m));
    step();
    step();
    for (const std::string& requested : rec().requestedTextures()) {
        EXPECT_EQ(requested.find("village"), std::string::npos) << requested;
    }
}

TEST_F(XGameSceneTest, PreviewShowsUntilTheTilesArrive) {
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    map->getTileLayer().setMiniMap("scene/mini_map/1001.jpg");
    EXPECT_TRUE(map->getTileLayer().isShowingMiniMap());
    director().drawScene();  // a frame drawn before the loading phase of any frame step
    ASSERT_EQ(rec().quadCountLastFrame(), 1u);
    EXPECT_EQ(rec().lastFrame()[0].quad.rect, engine::Rect(0, 0, 2048, 1536));
    step();
    EXPECT_FALSE(map->getTileLayer().isShowingMiniMap());
    EXPECT_GT(quadsOf(kTiles), 100u);
    // The next map forgets the preview.
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    EXPECT_FALSE(map->getTileLayer().isShowingMiniMap());
}

TEST_F(XGameSceneTest, WaterAnimatesUnlessAnimationsAreOff) {
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    map->setCameraPosition(48 * 32, 1536 - 10 * 32);  // the pond
    const auto waterSources = [&] {
        std::set<float> xs;
        for (const auto& q : rec().lastFrame()) {
            if (q.quad.source.origin.y == 0 && (q.quad.source.origin.x == 4 * 32 || q.quad.source.origin.x == 5 * 32)) {
                xs.insert(q.quad.source.origin.x);
            }
        }
        return xs;
    };
    step(1, 0.1f);
    EXPECT_EQ(waterSources(), (std::set<float>{4 * 32}));
    step(1, 0.6f);
    EXPECT_EQ(waterSources(), (std::set<float>{5 * 32}));
    map->enableEffectAnimation(false);
    EXPECT_FALSE(map->isEffectAnimationEnabled());
    step(3, 0.6f);
    EXPECT_EQ(waterSources(), (std::set<float>{4 * 32}));
    // Kept for the next map only: the current one goes on as it is.
    map->enableEffectAnimation(true, false);
    EXPECT_FALSE(map->isEffectAnimationEnabled());
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    EXPECT_TRUE(map->isEffectAnimationEnabled());
    map->enableParticles(false);
    EXPECT_FALSE(map->isParticlesEnabled());
}

TEST_F(XGameSceneTest, TileDisplayDrawsTheGridAndTheProperties) {
    ASSERT_TRUE(map->initWithMapData(colourMap(8, 6)));
    step();
    const std::size_t plain = rec().quadCountLastFrame();
    map->showTiles();
    step();
    EXPECT_EQ(rec().quadCountLastFrame(), plain + 8 * 6 * 2);  // two edges per tile
    native::MapData walls = colourMap(8, 6);
    walls.grid.fillRect(0, 0, 7, 0, 0);
    walls.grid.setFlags(3, 3, native::MapGrid::kWalkable | native::MapGrid::kShield);
    ASSERT_TRUE(map->initWithMapData(std::move(walls)));
    map->hideTiles();
    map->setIsShowTileProp(true);
    step();
    std::size_t red = 0, blue = 0;
    for (const auto& q : rec().lastFrame()) {
        red += q.quad.color == engine::Color4B(230, 40, 40, 90);
        blue += q.quad.color == engine::Color4B(40, 90, 230, 90);
    }
    EXPECT_EQ(red, 8u);
    EXPECT_EQ(blue, 1u);
}

TEST_F(XGameSceneTest, ConversionsRoundTripAndTheCameraStaysInside) {
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    const engine::Size view = director().getVisibleSize();
    const engine::Vec2 middle{view.width / 2, view.height / 2};
    for (const float scale : {1.0f, 2.0f, 0.75f}) {
        map->setViewScale(scale);
        map->setCameraPosition(1000, 700);
        EXPECT_EQ(map->getCameraPositionInPixels(), engine::Vec2(1000, 700));
        const engine::Vec2 c = map->mapToScreen(1000, 700);
        EXPECT_NEAR(c.x, middle.x, 1e-3);
        EXPECT_NEAR(c.y, middle.y, 1e-3);
        for (const engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{123.5f, 456.25f}, engine::Vec2{2047, 1535}}) {
            const engine::Vec2 s = map->mapToScreen(p.x, p.y);
            const engine::Vec2 back = map->screenToMap(s.x, s.y);
            EXPECT_NEAR(back.x, p.x, 1e-2);
            EXPECT_NEAR(back.y, p.y, 1e-2);
            const engine::Vec2 gl = map->screenToGLPosition(s.x, s.y);
            const engine::Vec2 again = map->GLPositionToScreen(gl.x, gl.y);
            EXPECT_NEAR(again.x, s.x, 1e-2);
            EXPECT_NEAR(again.y, s.y, 1e-2);
        }
        // A point one layer pixel to the right is `scale` screen units to the right.
        EXPECT_NEAR(map->mapToScreen(1001, 700).x - c.x, scale, 1e-3);
    }
    map->setViewScale(1);
    // Near the corners the view is held inside the map.
    map->setCameraPosition(0, 0);
    EXPECT_EQ(map->getCameraPositionInPixels(), engine::Vec2(view.width / 2, view.height / 2));
    map->setCameraPosition(5000, 5000);
    EXPECT_EQ(map->getCameraPositionInPixels(), engine::Vec2(2048 - view.width / 2, 1536 - view.height / 2));
    EXPECT_EQ(map->getViewRect(), engine::Rect(2048 - view.width, 1536 - view.height, view.width, view.height));
    // A map smaller than the view is centred.
    ASSERT_TRUE(map->initWithMapData(colourMap(10, 5)));
    map->setCameraPosition(0, 0);
    EXPECT_EQ(map->getCameraPositionInPixels(), engine::Vec2(160, 80));
    // The GL position of the screen's lower-left corner is the frame's.
    const engine::Vec2 corner = map->screenToGLPosition(0, 0);
    EXPECT_NEAR(corner.y, director().getFrameSize().height - director().convertDesignToFrame({0, 0}).y, 1e-3);
}

TEST_F(XGameSceneTest, FixedLayersOutliveTheMap) {
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    engine::Node* entities = map->getSceneNode(eEntityLayerID);
    auto hero = engine::Node::create();
    entities->addChild(hero);
    auto effect = engine::Node::create();
    map->getTileLayer().addChild(effect, 253);
    map->leaveMap();
    EXPECT_FALSE(map->hasMap());
    EXPECT_EQ(map->getMapSize(), engine::Size(0, 0));
    EXPECT_FALSE(map->canMove(32, 24));
    EXPECT_EQ(hero->getParent(), entities);
    EXPECT_EQ(effect->getParent(), &map->getTileLayer());
    ASSERT_TRUE(map->initWithMapData(colourMap(6, 6)));
    EXPECT_EQ(map->getSceneNode(eEntityLayerID), entities);
    EXPECT_EQ(hero->getParent(), entities);
    step();
    EXPECT_EQ(map->getSceneObjects().getLayerIDs(), (std::vector<int>{eTileLayerID, 100, eEntityLayerID, eEffectLayerID}));
}

TEST_F(XGameSceneTest, SharedSceneIsOneUntilReset) {
    auto a = XGameScene::sharedScene();
    EXPECT_EQ(XGameScene::sharedScene(), a);
    XGameScene::resetSharedScene();
    EXPECT_NE(XGameScene::sharedScene(), a);
    XGameScene::resetSharedScene();
}

}  // namespace
