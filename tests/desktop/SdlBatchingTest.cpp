// The desktop renderer's batching, drawn offscreen through SDL's software
// renderer (no display needed): consecutive quads of one texture and blend
// mode go out in one draw call, the batch breaks where it must, and the
// picture is the same pixel for pixel as when every quad is drawn on its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "engine/actions/ActionInterval.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;

constexpr Color3B kBack{0, 0, 40};

// Pixels that differ between two pictures of one size (-1: the sizes differ).
int differingPixels(const RgbaImage& a, const RgbaImage& b) {
    // The buffers' sizes are compared too, so pictures of equal width and height but unequal
    // storage count as unlike before any pixel is read.
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height; ++y) {
        // Each unequal pixel adds 1, with no tolerance: batching must not change even a rounding.
        for (int x = 0; x < a.width; ++x) n += a.at(x, y) != b.at(x, y);
    }
    return n;
}

class SdlBatching : public ::testing::Test {
protected:
    // The director, the caches, the search paths and the layout loader are shared by all tests in
    // the process, so they are reset before the backend opens. Otherwise textures or programs left
    // by an earlier test could change the counts.
    void SetUp() override {
        Director::resetInstance();
        resetRenderCaches();
        ResourceFiles::setSearchPaths({"res"});
        LayoutLoader::instance().setRoot({});
        LayoutLoader::instance().purgeCache();
        BackendConfig config;
        config.frameSize = {1136, 640};
        ASSERT_TRUE(backend.openOffscreen(config));
        // Set only after the backend has opened. When the assertion above fails, TearDown still
        // runs and relies on this to leave the rest alone.
        opened = true;
        scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(kBack, 255)), -100);
        Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        if (!opened) return;
        // The scene, the director and the render caches let go of their contents while the backend
        // is still open; closing comes after them.
        scene.reset();
        Director::resetInstance();
        resetRenderCaches();
        backend.close();
        LayoutLoader::instance().purgeCache();
        ResourceFiles::setSearchPaths({});
    }

    // Geometry calls of one frame.
    std::uint32_t callsOfAFrame() {
        // The frame also moves time on by 1/60 s, so anything animated in the scene advances with
        // each count.
        backend.runFrame(1.0f / 60.0f);
        return backend.lastFrameStats().geometryCalls;
    }
    // The current scene drawn once more, batched or not, as pixels.
    RgbaImage picture(bool batching) {
        // Sets the mode it needs and always leaves batching on, so two calls may be made in either
        // order. That matters where both are arguments of one call, whose order of evaluation C++
        // leaves open. No frame is run, so time stands still between the two pictures.
        backend.setDrawBatching(batching);
        RgbaImage img;
        EXPECT_TRUE(backend.captureFrame(img));
        backend.setDrawBatching(true);
        return img;
    }
    // Leaves the sprite's anchor as it is, so the position need not be the bottom-left corner.
    // Without a parent the sprite goes straight into the scene.
    SpritePtr put(SpritePtr s, Vec2 at, Node* parent = nullptr) {
        s->setPosition(at);
        (parent ? parent : scene.get())->addChild(s);
        return s;
    }
    // A plain texture of one colour.
    static Texture2DPtr swatch(Color4B c, int side = 8) {
        std::vector<std::uint8_t> px;
        for (int i = 0; i < side * side; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
        return Texture2D::createWithPixels(side, side, px);
    }

    SdlBackend backend;
    bool opened = false;
    ScenePtr scene;
};

TEST_F(SdlBatching, SpritesOfOneTextureShareADrawCallAndDistinctTexturesDoNot) {
    constexpr int kSprites = 40;
    // The background is one call of its own.
    EXPECT_EQ(callsOfAFrame(), 1u);

    auto shared = Node::create();
    scene->addChild(shared);
    auto red = swatch({200, 40, 40, 255});
    for (int i = 0; i < kSprites; ++i) {
        // The sprites run from x = 20 to 995 and all lie inside the 1136 wide frame.
        auto s = put(Sprite::createWithTexture(red), {20.0f + 25.0f * static_cast<float>(i), 100}, shared.get());
        s->setRotation(static_cast<float>(i) * 9.0f);  // turned quads batch as well
    }
    EXPECT_EQ(callsOfAFrame(), 2u);
    // Batching lowers the calls, not the quads: 40 sprites and the background are 41 quads in 2
    // calls.
    EXPECT_EQ(backend.lastFrameStats().quads, static_cast<std::uint32_t>(kSprites + 1));

    // Takes the first group away, so the next count holds only the background and the sprites with
    // textures of their own.
    shared->removeFromParent();
    for (int i = 0; i < kSprites; ++i) {
        // Each pass makes a new texture, so no two neighbours can share a call and the total is 1
        // + 40 = 41.
        put(Sprite::createWithTexture(swatch({static_cast<std::uint8_t>(i * 5), 200, 40, 255})),
            {20.0f + 25.0f * static_cast<float>(i), 300});
    }
    EXPECT_EQ(callsOfAFrame(), static_cast<std::uint32_t>(kSprites + 1));
}

TEST_F(SdlBatching, BatchesBreakAtTextureBlendClipTargetAndText) {
    auto tex = swatch({40, 200, 40, 255});
    // Each case puts something between sprites that would otherwise batch. A clean break gives the
    // background, the first sprite, the middle and the last, hence 4; where nothing breaks, the
    // background and one batch give 2.
    const struct {
        const char* what;
        std::function<void(Node&)> build;
        std::uint32_t calls;  // the background's call included
    } cases[] = {
        {"three of a texture", [&](Node& n) {
             for (int i = 0; i < 3; ++i) put(Sprite::createWithTexture(tex), {100.0f + 20.0f * i, 100}, &n);
         }, 2},
        {"another blend mode between", [&](Node& n) {
             put(Sprite::createWithTexture(tex), {100, 100}, &n);
             put(Sprite::createWithTexture(tex), {120, 100}, &n)->setBlendMode(BlendMode::Additive);
             put(Sprite::createWithTexture(tex), {140, 100}, &n);
         }, 4},
        {"a clip between", [&](Node& n) {
             put(Sprite::createWithTexture(tex), {100, 100}, &n);
             auto clip = ClippingNode::create();
             // The rectangle covers x from 110 to 140 and y from 90 to 120, around the middle
             // sprite alone. The texture is the same throughout, so the clip's beginning and end
             // are what split the run.
             clip->setClippingRegion({110, 90, 30, 30});
             n.addChild(clip);
             put(Sprite::createWithTexture(tex), {120, 100}, clip.get());
             put(Sprite::createWithTexture(tex), {140, 100}, &n);
         }, 4},
        {"text between", [&](Node& n) {
             put(Sprite::createWithTexture(tex), {100, 100}, &n);
             // The label draws from a texture of its own, which parts two sprites that share one.
             auto label = Label::createWithTTF("字", "", 20);
             label->setPosition(120, 100);
             n.addChild(label);
             put(Sprite::createWithTexture(tex), {140, 100}, &n);
         }, 4},
        {"drawing into a render target between", [&](Node& n) {
             put(Sprite::createWithTexture(tex), {100, 100}, &n);
             auto target = RenderTexture::create(64, 64);
             target->setAutoDraw(true);  // its children draw in world space, over the target's area
             put(Sprite::createWithTexture(tex), {10, 10}, target.get());
             n.addChild(target);
             put(Sprite::createWithTexture(tex), {140, 100}, &n);
         }, 5},  // the first sprite, the one in the target, the target, the last
        {"the grey program's copy between", [&](Node& n) {
             // The stage sources are the same empty ones as in the cs_purple case below, yet the
             // counts are 4 and 2. What the program does to the batch here therefore follows from
             // its name, not from its source.
             CustomGLProgramCache::getInstance().addGLProgram("cs_gray", "void main() {}", "void main() {}");
             put(Sprite::create("test/red.png"), {100, 100}, &n);
             put(Sprite::create("test/red.png"), {120, 100}, &n)
                 ->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName("cs_gray"));
             put(Sprite::create("test/red.png"), {140, 100}, &n);
         }, 4},
        {"a tinted program shares the batch", [&](Node& n) {
             CustomGLProgramCache::getInstance().addGLProgram("cs_purple", "void main() {}", "void main() {}");
             put(Sprite::create("test/red.png"), {100, 100}, &n);
             // Only the middle sprite has the program, and all three still go out in one call, so
             // the tint must travel with the quad instead of needing a texture or state of its
             // own.
             put(Sprite::create("test/red.png"), {120, 100}, &n)
                 ->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName("cs_purple"));
             put(Sprite::create("test/red.png"), {140, 100}, &n);
         }, 2},
    };
    for (const auto& c : cases) {
        auto holder = Node::create();
        scene->addChild(holder);
        c.build(*holder);
        EXPECT_EQ(callsOfAFrame(), c.calls) << c.what;
        // A right count could still hide a wrong picture, so each case is also compared pixel for
        // pixel while its nodes are in the scene.
        EXPECT_EQ(differingPixels(picture(true), picture(false)), 0) << c.what;
        // Without this the next case's count would include these sprites.
        holder->removeFromParent();
    }
}

// Everything the renderer draws, overlapping, batched and not: the same pixels.
TEST_F(SdlBatching, TheBatchedPictureIsThePictureOfSingleQuads) {
    // The frames must be registered first, as the sprites below are made by frame name.
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("test/sheet.plist"));
    auto& programs = CustomGLProgramCache::getInstance();
    for (const char* name : {"cs_gray", "cs_highlightAdd", "cs_highlightMult", "cs_alpha"}) {
        ASSERT_TRUE(programs.addGLProgram(name, "void main() {}", "void main() {}"));
    }
    const char* frames[] = {"test/cell_red.png", "test/cell_green.png", "test/cell_blue.png", "test/cell_yellow.png"};
    const char* looks[] = {"", "cs_gray", "", "cs_highlightAdd", "", "cs_highlightMult", "cs_alpha"};
    // Frame, look and blend mode repeat every 4, 7 and 9 sprites. Their common period is 252,
    // longer than the 120 sprites, so no combined pattern comes round again and batches break at
    // many different places.
    for (int i = 0; i < 120; ++i) {
        auto s = put(Sprite::createWithSpriteFrameName(frames[i % 4]),
                     {40.0f + static_cast<float>(i % 20) * 13.5f, 40.0f + static_cast<float>(i / 20) * 11.25f});
        s->setAnchorPoint({0.5f, 0.5f});
        s->setRotation(static_cast<float>(i) * 7.0f);
        s->setScale(1.0f + static_cast<float>(i % 5) * 0.3f);
        // Runs from 120 to 239, so every sprite lets something through and a change of draw order
        // shows in the pixels.
        s->setOpacity(static_cast<std::uint8_t>(120 + i % 136));
        if (i % 9 == 4) s->setBlendMode(BlendMode::Additive);
        if (const char* look = looks[i % 7]; *look) {
            s->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(look));
        }
    }
    // Large quads drawn as tiles, one turned, under and over the small ones.
    auto large = put(Sprite::create("test/red.png"), {300, 120});
    large->setScale(9.0f, 6.5f);
    // Between the background at -100 and the small sprites at the default order, so the large one
    // is overlapped by them; the turned one below stays in front.
    scene->reorderChild(large.get(), -1);
    auto turned = put(Sprite::create("test/button.png"), {700, 350});
    turned->setAnchorPoint({0.5f, 0.5f});
    turned->setScale(3.5f);
    turned->setRotation(33.0f);
    put(Sprite::create("test/no_such_image.png"), {900, 80});
    // A clipped group, text and triangles.
    auto clip = ClippingNode::create();
    clip->setClippingRegion({500, 40, 180, 120});
    scene->addChild(clip);
    // The buttons start at (460, 30), left of and below the clip's corner at (500, 40), and step
    // inwards, so the clip has quads to cut as well as quads to let through.
    for (int i = 0; i < 6; ++i) put(Sprite::create("test/button.png"), {460.0f + 40.0f * i, 30.0f + 15.0f * i}, clip.get());
    auto label = Label::createWithTTF("批量绘制 batch", "", 30);
    label->setPosition(560, 520);
    scene->addChild(label);
    auto timer = ProgressTimer::create(Sprite::create("test/button.png"));
    timer->setType(ProgressTimer::Type::Radial);
    timer->setPercentage(70);
    timer->setPosition(950, 400);
    scene->addChild(timer);
    auto sparks = ParticleSystem::create("test/particles.json");
    ASSERT_TRUE(sparks);
    sparks->setPosition(800, 200);
    scene->addChild(sparks);
    // A render target fed with sprites of the sheet (it covers the design
    // space from the origin, where it is shown too).
    auto target = RenderTexture::create(128, 96);
    target->setAutoDraw(true);
    for (int i = 0; i < 5; ++i) put(Sprite::createWithSpriteFrameName(frames[i % 4]), {10.0f + 20.0f * i, 20}, target.get());
    scene->addChild(target);
    // One second of frames gives the particles time to appear before the first picture. Both
    // pictures are then taken without another frame, so the moving sparks stand at the same places
    // in each.
    for (int i = 0; i < 30; ++i) backend.runFrame(1.0f / 30.0f);

    const RgbaImage batched = picture(true);
    // Has to be read before the unbatched picture, whose drawing replaces the statistics.
    const std::uint32_t calls = backend.lastFrameStats().geometryCalls;
    const RgbaImage single = picture(false);
    // Shows that batching really joined quads here; with equal counts the matching pictures would
    // prove nothing.
    EXPECT_LT(calls, backend.lastFrameStats().geometryCalls);
    EXPECT_EQ(differingPixels(batched, single), 0);
}

TEST_F(SdlBatching, TheDemoLayoutLooksTheSameBatched) {
    LayoutLoadOptions options;
    // Asks for the timeline along with the nodes, since the animation below is played through it.
    options.withTimeline = true;
    LayoutResult layout = LayoutLoader::instance().load(demo::kLayoutPath, options);
    ASSERT_TRUE(layout.ok());
    scene->addChild(layout.node);
    // The timeline is run as an action on the layout's root, so runFrame moves it on; the `true`
    // passed to play makes the animation loop.
    layout.node->runAction(layout.timeline);
    layout.timeline->play(demo::kPulseAnimation, true);
    for (int frame = 0; frame < 40; ++frame) {
        backend.runFrame(1.0f / 60.0f);
        // Compares after frames 7, 15, 23, 31 and 39, five moments of the animation, since two
        // full captures for each of the 40 frames would be slow.
        if (frame % 8 != 7) continue;
        EXPECT_EQ(differingPixels(picture(true), picture(false)), 0) << "frame " << frame;
    }
}

}  // namespace
