// The map scene through the desktop renderer, offscreen (SDL's software
// renderer, no display needed): map 1001 draws its tiles from the tileset
// image, so water, grass, the ravine and the wall show in their colours where
// the map has them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gamecore/scene/XGameScene.h"

namespace {

class XGameSceneDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetInstance();
        engine::resetRenderCaches();
        engine::ResourceFiles::setSearchPaths({"res"});
        engine::BackendConfig config;
        config.frameSize = {1136, 640};
        ASSERT_TRUE(backend.openOffscreen(config));
        opened = true;
        scene = engine::Scene::create();
        map = XGameScene::create();
        scene->addChild(map);
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        if (!opened) return;
        map.reset();
        scene.reset();
        engine::Director::resetInstance();
        engine::resetRenderCaches();
        backend.close();
        engine::ResourceFiles::setSearchPaths({});
    }

    // The colour on screen of the centre of a tile.
    std::array<int, 3> tileColour(const engine::RgbaImage& img, int tx, int ty) const {
        const float h = map->getMapSize().height;
        const engine::Vec2 s = map->mapToScreen(tx * 32 + 16.0f, h - (ty * 32 + 16.0f));
        const int px = static_cast<int>(s.x);
        const int py = static_cast<int>(640 - s.y);
        return {img.channel(px, py, 0), img.channel(px, py, 1), img.channel(px, py, 2)};
    }

    engine::SdlBackend backend;
    bool opened = false;
    engine::ScenePtr scene;
    std::shared_ptr<XGameScene> map;
};

TEST_F(XGameSceneDesktop, TheVillageDrawsRecognisably) {
    ASSERT_TRUE(map->initWithMapFile("1001.mmap"));
    // Between the ravine and the pond, the north wall in view.
    map->setCameraPosition(34 * 32, 1536 - 10 * 32);
    backend.runFrame(1.0f / 60.0f);
    ASSERT_TRUE(map->getTileLayer().tilesArrived());
    engine::RgbaImage img;
    ASSERT_TRUE(backend.captureFrame(img));
    if (const char* out = std::getenv("RPG_MAP_SCREENSHOT")) backend.saveScreenshot(out);

    const auto water = tileColour(img, 48, 10);
    EXPECT_GT(water[2], water[0] + 60) << "the pond is blue";
    const auto grass = tileColour(img, 30, 12);
    EXPECT_GT(grass[1], grass[0] + 40) << "the village is green";
    EXPECT_GT(grass[1], grass[2] + 40);
    const auto ravine = tileColour(img, 21, 10);
    EXPECT_LT(ravine[0] + ravine[1] + ravine[2], 200) << "the ravine is dark";
    const auto wall = tileColour(img, 34, 0);
    EXPECT_NEAR(wall[0], wall[2], 30) << "the wall is grey";
    EXPECT_GT(wall[0], 80);
}

}  // namespace
