// The desktop renderer in this process: a window under the display, a scene
// drawn through SdlBackend and read back with a screenshot. Skips without a
// display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Display.h"

namespace {

using namespace engine;

constexpr Color3B kBack{0, 0, 40};

// The sheet's 2 x 2 cells (red, green / blue, yellow) as one frame, upright and stored turned.
constexpr const char* kSheet = R"({"frames": [
    {"name": "cells", "rect": [0, 0, 32, 32]},
    {"name": "cells_turned", "rect": [0, 0, 32, 32], "rotated": true}]})";

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::hasDisplay()) RPG_SKIP_WITHOUT_SCREEN() << "no display; scripts/test provides Xvfb";
        testsupport::useSoftwareDisplay();
        Director::resetInstance();
        resetRenderCaches();
        ResourceFiles::setSearchPaths({"res"});
        BackendConfig config;
        config.title = "renderer test";
        config.resizable = false;
        if (!backend.open(config)) RPG_SKIP_WITHOUT_SCREEN() << "the display cannot be opened";
        opened = true;
        scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(kBack, 255)), -100);
        Director::instance().runWithScene(scene);
        shot = std::filesystem::temp_directory_path() / ("rpg_sdl_" + std::to_string(getpid()) + ".png");
    }
    void TearDown() override {
        if (!opened) return;
        scene.reset();
        Director::resetInstance();
        resetRenderCaches();
        backend.close();
        ResourceFiles::setSearchPaths({});
        std::filesystem::remove(shot);
    }

    // Draws one frame and reads the window back.
    RgbaImage frame() {
        backend.runFrame(1.0f / 60.0f);
        RgbaImage img;
        EXPECT_TRUE(backend.saveScreenshot(shot.string()));
        EXPECT_TRUE(readImageFile(shot.string(), img));
        return img;
    }
    // The pixel at a design point (the window is the design size).
    static Color3B at(const RgbaImage& img, float x, float y) {
        const int px = static_cast<int>(x);
        const int py = img.height - 1 - static_cast<int>(y);
        return {img.channel(px, py, 0), img.channel(px, py, 1), img.channel(px, py, 2)};
    }
    SpritePtr put(SpritePtr s, Vec2 at, float scale = 2.0f) {
        s->setAnchorPoint({0, 0});
        s->setPosition(at);
        s->setScale(scale);
        scene->addChild(s);
        return s;
    }

    SdlBackend backend;
    bool opened = false;
    ScenePtr scene;
    std::filesystem::path shot;
};

TEST_F(SdlRendererTest, FramesFlipsAndTurnedFramesLandUpright) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithJson(kSheet, "cells.json", "test/sheet.png"));
    // Upright at (100, 100), 64 x 64 on screen: red top-left, green top-right, blue and yellow below.
    put(Sprite::createWithSpriteFrameName("cells"), {100, 100});
    auto flipped = put(Sprite::createWithSpriteFrameName("cells"), {300, 100});
    flipped->setFlippedX(true);
    // Stored turned a quarter clockwise: upright it shows green, yellow / red, blue.
    put(Sprite::createWithSpriteFrameName("cells_turned"), {500, 100});
    auto img = frame();

    const struct {
        float x, y;
        Color3B c;
        const char* what;
    } cases[] = {
        {116, 148, Color3B::RED, "upright top-left"},
        {148, 148, Color3B::GREEN, "upright top-right"},
        {116, 116, Color3B::BLUE, "upright bottom-left"},
        {148, 116, Color3B::YELLOW, "upright bottom-right"},
        {316, 148, Color3B::GREEN, "flipped top-left"},
        {348, 116, Color3B::BLUE, "flipped bottom-right"},
        {516, 148, Color3B::GREEN, "turned top-left"},
        {548, 148, Color3B::YELLOW, "turned top-right"},
        {516, 116, Color3B::RED, "turned bottom-left"},
        {548, 116, Color3B::BLUE, "turned bottom-right"},
        {90, 90, kBack, "outside"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(at(img, c.x, c.y), c.c) << c.what;
    }
}

TEST_F(SdlRendererTest, ClipsRotationAndTint) {
    // A clip keeps only the left half of the image.
    auto clip = ClippingNode::create();
    clip->setClippingRegion({100, 300, 64, 96});
    scene->addChild(clip);
    auto clipped = Sprite::create("test/red.png");
    clipped->setPosition(100, 300);
    clipped->setScale(2.0f);
    clip->addChild(clipped);
    // Turned a quarter: 48 wide and 64 high around its centre.
    auto turned = Sprite::create("test/red.png");
    turned->setAnchorPoint({0.5f, 0.5f});
    turned->setPosition(500, 400);
    turned->setRotation(90);
    scene->addChild(turned);
    // Tinted and half transparent over the background.
    auto tinted = put(Sprite::create("test/button.png"), {700, 300}, 1.0f);
    tinted->setColor({255, 0, 0});
    tinted->setOpacity(128);
    auto img = frame();

    EXPECT_EQ(at(img, 130, 350), (Color3B{220, 30, 30}));
    EXPECT_EQ(at(img, 200, 350), kBack);
    EXPECT_EQ(at(img, 500, 428), (Color3B{220, 30, 30}));
    EXPECT_EQ(at(img, 530, 400), kBack);  // would be red unturned
    const Color3B t = at(img, 780, 330);
    // Green (40, 160, 80) times red, at half opacity over (0, 0, 40).
    EXPECT_NEAR(t.r, 20, 3);
    EXPECT_NEAR(t.g, 0, 3);
    EXPECT_NEAR(t.b, 20, 3);
}

TEST_F(SdlRendererTest, AClosingMarkDoesNotBeginAWrappedLine) {
    TextStyle style;
    style.size = 20;
    const float one = backend.text().measureText("一", style).width;
    ASSERT_GT(one, 0);
    style.maxWidth = one * 5 + 2;  // five characters to a line
    const Size wrapped = backend.text().measureText("一二三四五，六", style);
    // "一二三四" and "五，六": the comma takes the fifth character down with it.
    EXPECT_LT(wrapped.width, one * 4.5f);
    TextStyle two;
    two.size = 20;
    EXPECT_EQ(wrapped.height, backend.text().measureText("一\n二", two).height) << "two lines";
}

TEST_F(SdlRendererTest, GreyProgramPlaceholderAndText) {
    auto& programs = CustomGLProgramCache::getInstance();
    ASSERT_TRUE(programs.addGLProgram("cs_gray", "void main() {}", "void main() {}"));
    auto grey = put(Sprite::create("test/red.png"), {100, 450});
    grey->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName("cs_gray"));
    put(Sprite::create("test/no_such_image.png"), {400, 450});
    auto label = Label::createWithTTF("测试", "", 40);
    label->setPosition(700, 450);
    scene->addChild(label);
    auto img = frame();

    const Color3B g = at(img, 140, 490);
    EXPECT_NEAR(g.r, g.g, 2);
    EXPECT_NEAR(g.g, g.b, 2);
    EXPECT_NE(g, kBack);
    // The placeholder fills the default size (32 at scale 2).
    EXPECT_NE(at(img, 430, 480), kBack);
    EXPECT_EQ(at(img, 470, 480), kBack);
    int bright = 0;
    const Size s = label->getContentSize();
    ASSERT_GT(s.width, 40);
    for (float x = 700; x < 700 + s.width; ++x) {
        for (float y = 450; y < 450 + s.height; ++y) bright += at(img, x, y).r > 150;
    }
    EXPECT_GT(bright, 100);
}

}  // namespace
