// The desktop renderers drawing offscreen and read back: blend modes, clips
// by rectangle and by a stencil's shape (in both renderers), render targets,
// batching and programs that do not compile (OpenGL ES 2). The ES 2 cases
// skip where no ES 2 context can be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/customshader/shader_helper.h"
#include "tests/common/LogLines.h"
#include "tests/desktop/OffscreenFrame.h"
#include "tests/support/Display.h"

namespace {

using namespace engine;
using offscreen::Frame;
using offscreen::kBackground;

// The result is the largest single-channel difference, not a sum, so a limit of 3 lets each
// channel be off by 3 at once. For example {60, 70, 80} against {40, 200, 60} gives 20, 130 and
// 20, hence 130.
int gap(Color3B a, Color3B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Pixels that differ by more than `tolerance` in a channel (-1: the sizes differ).
int differing(const RgbaImage& a, const RgbaImage& b, int tolerance = 0) {
    // Checked before any pixel is read, because the loops use the size of `a` to index `b` as
    // well. The -1 also fails a caller that expects exactly 0 differences.
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            int d = 0;
            // Only the three colour channels are compared; a difference in alpha alone is not
            // counted. A pixel counts once however many of its channels differ.
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.channel(x, y, c) - b.channel(x, y, c)));
            n += d > tolerance ? 1 : 0;
        }
    }
    return n;
}

// A clear picture with an opaque disc (radius r) in the middle; the alpha
// falls off over one texel at the rim.
Texture2DPtr discTexture(int side, float r, Color4B colour = {255, 255, 255, 255}) {
    std::vector<std::uint8_t> px;
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            // The half moves from the texel's corner to its centre, which keeps the disc
            // symmetric. With side 64 the middle is 32, so texels 31 and 32 lie at -0.5 and +0.5.
            const float dx = static_cast<float>(i) + 0.5f - side / 2.0f;
            const float dy = static_cast<float>(j) + 0.5f - side / 2.0f;
            // Coverage falls from 1 to 0 across the rim: with r = 28 a texel centre 27.5 away gets
            // 1, one 28 away gets 0.5 and one 28.5 away gets 0. The clamp keeps the far inside and
            // outside at exactly 1 and 0.
            const float inside = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            // The colour stays at full strength in clear texels too; only alpha carries the shape,
            // and alpha is what a stencil's threshold is compared with. A coverage of 0.5 at alpha
            // 255 is cut down to 127.
            px.insert(px.end(), {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(inside * colour.a)});
        }
    }
    return Texture2D::createWithPixels(side, side, px);
}

// ---- both renderers ----

class BothRenderers : public ::testing::TestWithParam<RendererChoice> {
protected:
    // A failed assertion or a skip here keeps the test body from running, but TearDown still runs.
    // That is fine after a failed open, since Frame::close returns at once when nothing was
    // opened.
    void SetUp() override {
        ASSERT_TRUE(frame.open(GetParam()));
        // A successful open does not prove that the wanted renderer is the active one, so the
        // backend is asked. Without this the Gles2 run could pass while drawing through another
        // renderer.
        if (GetParam() == RendererChoice::Gles2 && !frame.isGles())
            RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
    }
    void TearDown() override { frame.close(); }
    Frame frame;
};

TEST_P(BothRenderers, AShapeClipShowsItsContentOnlyWhereTheStencilIsOpaqueEnough) {
    // A 64 x 64 disc of radius 28 at (200, 100) clips a green square that covers its whole box.
    auto clip = ClippingNode::create(Sprite::createWithTexture(discTexture(64, 28)));
    // With the anchor at the corner, the stencil's box spans 200 to 264 by 100 to 164 and the
    // disc's centre is (232, 132). The points in the table below are worked out from these
    // numbers.
    clip->getStencil()->setAnchorPoint({0, 0});
    clip->getStencil()->setPosition(200, 100);
    // The disc's alpha passes 0.5 at a distance of 28, so this threshold puts the clip's edge at
    // the nominal radius, in the middle of the soft rim.
    clip->setAlphaThreshold(0.5f);
    frame.scene->addChild(clip);
    auto fill = frame.put(Frame::swatch({40, 200, 60, 255}, 100, 100), 182, 82, clip.get());
    // A square clip rectangle inside the same shape clip: their meet shows.
    auto inner = ClippingNode::create();
    // The clipping node was never moved, so the rectangle can be given in frame coordinates: x
    // from 232 to 272 and y from 100 to 164. It starts at the disc's centre line, leaving the left
    // half of the disc to the green square.
    inner->setClippingRegion({232, 100, 40, 64});
    clip->addChild(inner);
    // The yellow square has the same place and size as the green one and is drawn over it. Where
    // green still shows inside the disc, as at x = 215, the inner rectangle has therefore cut the
    // yellow away.
    frame.put(Frame::swatch({250, 230, 40, 255}, 100, 100), 182, 82, inner.get());
    const RgbaImage img = frame.shoot();

    const Color3B green{40, 200, 60};
    const Color3B yellow{250, 230, 40};
    const struct {
        int x, y;
        Color3B want;
        const char* what;
    } cases[] = {
        {215, 132, green, "inside the disc"},
        {203, 103, kBackground, "a corner of the stencil's box, outside the disc"},
        {260, 160, kBackground, "the box's top-right corner"},
        {231, 158, green, "just inside the top of the disc"},
        {190, 132, kBackground, "left of the box, where the square still reaches"},
        {250, 132, yellow, "inside both clips"},
        {250, 163, kBackground, "inside the rectangle, outside the disc"},
    };
    // Pixel centres decide the cases: (231, 158) is about 26.5 from the disc's centre and so
    // inside 28, while (203, 103) is about 40 away. The points keep clear of the soft rim, and the
    // 3 leaves room for rounding.
    for (const auto& c : cases) EXPECT_LE(gap(Frame::at(img, c.x, c.y), c.want), 3) << c.what;

    // The same stencil at threshold 1 clips to its box: the corners show the content.
    clip->setAlphaThreshold(1.0f);
    // Only the threshold changed between the two pictures. The corner must be green rather than
    // yellow, as x = 203 is left of the inner rectangle, and x = 190 shows that the stencil's box
    // still limits the content.
    const RgbaImage box = frame.shoot();
    EXPECT_LE(gap(Frame::at(box, 203, 103), green), 3);
    EXPECT_LE(gap(Frame::at(box, 190, 132), kBackground), 3);
    (void)fill;
}

// The centres are (332, 332) and (372, 332), so the lens runs from x = 342 to 362 along the middle
// line. A renderer that replaced the outer shape with the inner one, instead of intersecting them,
// would paint the inner disc's right side as well.
TEST_P(BothRenderers, NestedShapeClipsShowWhereBothShapesAre) {
    // Two discs side by side, each of radius 30, overlapping in a lens.
    auto outer = ClippingNode::create(Sprite::createWithTexture(discTexture(64, 30)));
    outer->getStencil()->setAnchorPoint({0, 0});
    outer->getStencil()->setPosition(300, 300);
    outer->setAlphaThreshold(0.5f);
    frame.scene->addChild(outer);
    auto inner = ClippingNode::create(Sprite::createWithTexture(discTexture(64, 30)));
    inner->getStencil()->setAnchorPoint({0, 0});
    inner->getStencil()->setPosition(340, 300);
    inner->setAlphaThreshold(0.5f);
    outer->addChild(inner);
    // This square spans 280 to 480 by 280 to 380 and covers both discs entirely, so wherever its
    // colour is missing a clip removed it.
    frame.put(Frame::swatch({200, 60, 200, 255}, 200, 100), 280, 280, inner.get());
    // Drawn after the inner clip ends: only the outer disc holds it.
    frame.put(Frame::swatch({250, 250, 250, 255}, 12, 12), 306, 326, outer.get());
    const RgbaImage img = frame.shoot();
    // The point (352, 332) is about 20 from either centre, well inside both radii of 30.
    EXPECT_LE(gap(Frame::at(img, 352, 332), {200, 60, 200}), 3) << "in the lens";
    EXPECT_LE(gap(Frame::at(img, 320, 345), kBackground), 3) << "in the outer disc only";
    // The white square ends at x = 318, left of the inner disc, which begins at 342. It can show
    // only if the inner shape has stopped clipping by the time the square is drawn.
    EXPECT_LE(gap(Frame::at(img, 312, 332), {250, 250, 250}), 3) << "the outer clip still holds after the inner";
    // About 23 from the inner centre but 63 from the outer one: the inner stencil must not open up
    // pixels that the outer one has closed.
    EXPECT_LE(gap(Frame::at(img, 395, 332), kBackground), 3) << "in the inner disc only";
}

TEST_P(BothRenderers, AStencilWithAParentClipsWhereItStandsInTheClippingNodesSpace) {
    // The mini map's arrangement: the stencil is a child of the clipping node's parent.
    auto panel = Node::create();
    panel->setPosition(500, 200);
    frame.scene->addChild(panel);
    // The button is drawn as an ordinary child of the panel and is also the clip's stencil. Its
    // grey differs from the content's green, so the middle check can tell which of the two ended
    // up on top.
    auto button = Sprite::createWithTexture(discTexture(64, 28, {90, 90, 90, 255}));
    button->setAnchorPoint({0, 0});
    panel->addChild(button);
    auto clip = ClippingNode::create(button);
    clip->setAlphaThreshold(0.05f);
    // Added after the button, so the clipped content is drawn over it.
    panel->addChild(clip);
    frame.put(Frame::swatch({40, 200, 60, 255}, 64, 64), 0, 0, clip.get());
    const RgbaImage img = frame.shoot();
    // The panel stands at (500, 200), so the disc's centre lands at (532, 232). If the panel's
    // position were left out or applied twice for the stencil, the clip would lie elsewhere and
    // this point would not be green.
    EXPECT_LE(gap(Frame::at(img, 532, 232), {40, 200, 60}), 3) << "the middle shows the content";
    EXPECT_LE(gap(Frame::at(img, 502, 202), kBackground), 3) << "the corner shows what lies below";
}

TEST_P(BothRenderers, ARectangleClipCutsAtItsEdges) {
    auto clip = ClippingNode::create();
    clip->setClippingRegion({600, 400, 50, 30});
    frame.scene->addChild(clip);
    frame.put(Frame::swatch({230, 60, 60, 255}, 100, 100), 580, 380, clip.get());
    const RgbaImage img = frame.shoot();
    // The region starts at (600, 400) and is 50 by 30, so the last pixel inside is (649, 429); x =
    // 599 and y = 430 are the first ones outside. The colours are opaque and the edges fall on
    // whole pixels, so the comparison is exact.
    EXPECT_EQ(Frame::at(img, 600, 400), (Color3B{230, 60, 60}));
    EXPECT_EQ(Frame::at(img, 649, 429), (Color3B{230, 60, 60}));
    EXPECT_EQ(Frame::at(img, 599, 410), kBackground);
    EXPECT_EQ(Frame::at(img, 620, 430), kBackground);
}

TEST_P(BothRenderers, ARenderTargetKeepsTheTopOfItsAreaOnTop) {
    // Red above green in the target, shown at (700, 100).
    auto target = RenderTexture::create(40, 40);
    ASSERT_TRUE(target);
    // Placed at y = 20, red fills the upper half of the 40 x 40 target and green the lower half. A
    // target shown upside down would swap the two and fail both colour checks.
    auto red = Sprite::createWithTexture(Frame::swatch({220, 40, 40, 255}, 40, 20));
    red->setAnchorPoint({0, 0});
    red->setPosition(0, 20);
    auto green = Sprite::createWithTexture(Frame::swatch({40, 200, 60, 255}, 40, 20));
    green->setAnchorPoint({0, 0});
    auto holder = Node::create();
    holder->addChild(red);
    holder->addChild(green);
    // The holder never joins the scene, so its sprites reach the frame only through the target's
    // picture.
    target->drawNode(*holder, Color4B::TRANSPARENT);
    // Puts the picture's bottom-left corner on the target's position. The check at (720, 130) then
    // reads target point (20, 30), in the red, and (745, 110) lies 5 past the right edge.
    target->getSprite()->setAnchorPoint({0, 0});
    target->setPosition(700, 100);
    frame.scene->addChild(target);
    const RgbaImage img = frame.shoot();
    EXPECT_LE(gap(Frame::at(img, 720, 130), {220, 40, 40}), 3) << "top";
    EXPECT_LE(gap(Frame::at(img, 720, 110), {40, 200, 60}), 3) << "bottom";
    EXPECT_LE(gap(Frame::at(img, 745, 110), kBackground), 3) << "outside";
}

// Draws one quad of a texture it does not hold.
class QuadOf : public Node {
public:
    // Only the name is kept, not a Texture2DPtr, so this node does not keep the texture alive. The
    // test needs exactly that.
    TextureId texture = kNoTexture;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override {
        QuadCommand q;
        q.texture = texture;
        q.rect = {0, 0, 40, 40};
        // The rectangle is in the node's own space and the transform places it: with the node at
        // (100, 100) the quad covers 100 to 140 both ways.
        q.transform = toWorld;
        renderer.drawQuad(q);
    }
};

// Lets go of a texture when drawn.
class LetGo : public Node {
public:
    Texture2DPtr texture;
    // The release happens during the drawing pass, when quads queued earlier in the same frame may
    // not have gone out yet.
    void draw(Renderer&, const AffineTransform&) override { texture.reset(); }
};

// The order of the children matters: the quad's node is added first, so its quad is submitted
// before the other node drops the texture. That node's pointer is the one the test keeps, and the
// quad's node has just the name.
TEST_P(BothRenderers, AQuadWhoseTextureGoesLaterInTheFrameIsStillDrawn) {
    auto letGo = engine::create<LetGo>();
    letGo->texture = Frame::swatch({250, 200, 0, 255});
    auto user = engine::create<QuadOf>();
    user->texture = letGo->texture->getName();
    user->setPosition(100, 100);
    frame.scene->addChild(user);
    frame.scene->addChild(letGo);
    // The texture goes while the quad waits in the batch.
    const RgbaImage img = frame.shoot(0);
    // Asking shoot for 0 frames makes the captured drawing the first one, the very one in which
    // the texture goes. After an earlier frame the texture would already be gone before the quad
    // was submitted.
    EXPECT_EQ(Frame::at(img, 120, 120), (Color3B{250, 200, 0}));
}

// Runs each BothRenderers case once for either choice. The name function must give a distinct name
// of letters, digits or underscores for each value, because gtest builds the test names from it.
INSTANTIATE_TEST_SUITE_P(Renderers, BothRenderers, ::testing::Values(RendererChoice::Sdl, RendererChoice::Gles2),
                         [](const auto& info) { return std::string(rendererChoiceName(info.param)); });

// ---- OpenGL ES 2 ----

class Gles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame.open(RendererChoice::Gles2));
        if (!frame.isGles()) RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
    }
    void TearDown() override { frame.close(); }
    // The cast to a reference throws when the active renderer is another one, so call this only
    // while the frame is open on ES 2, as SetUp has made sure.
    GlesRenderer& gles() { return dynamic_cast<GlesRenderer&>(*Director::instance().getRenderer()); }
    Frame frame;
};

TEST_F(Gles, BlendModesMixAsTheirFactorsSay) {
    // A half-transparent orange square over the background, and over a
    // clear render target for the light that follows the destination's alpha.
    const Color4B orange{200, 100, 50, 128};
    // About 0.502, not exactly one half. The expected colours use this value so that they follow
    // what an 8-bit alpha of 128 really gives.
    const float a = 128 / 255.0f;
    // The source's share of a channel after its alpha: 200 becomes 100, 100 becomes 50 and 50
    // becomes 25.
    auto light = [&](int c) { return static_cast<int>(std::lround(c * a)); };
    // Over the background {60, 70, 80} the rows come to {130, 85, 65} for Normal, {160, 120, 105}
    // for both additive modes and {54, 49, 48} for Multiply. No sum passes 255, so clamping plays
    // no part.
    const struct {
        BlendMode mode;
        Color3B over;  // over the background
        const char* what;
    } cases[] = {
        {BlendMode::Normal,
         {static_cast<std::uint8_t>(light(200) + std::lround(60 * (1 - a))),
          static_cast<std::uint8_t>(light(100) + std::lround(70 * (1 - a))),
          static_cast<std::uint8_t>(light(50) + std::lround(80 * (1 - a)))},
         "source over"},
        {BlendMode::Additive,
         {static_cast<std::uint8_t>(60 + light(200)), static_cast<std::uint8_t>(70 + light(100)),
          static_cast<std::uint8_t>(80 + light(50))},
         "light added"},
        {BlendMode::Multiply,
         {static_cast<std::uint8_t>(std::lround(60 * (200 / 255.0f * a + 1 - a))),
          static_cast<std::uint8_t>(std::lround(70 * (100 / 255.0f * a + 1 - a))),
          static_cast<std::uint8_t>(std::lround(80 * (50 / 255.0f * a + 1 - a)))},
         "the destination multiplied where the source covers it"},
        {BlendMode::AdditiveByDestinationAlpha,
         {static_cast<std::uint8_t>(60 + light(200)), static_cast<std::uint8_t>(70 + light(100)),
          static_cast<std::uint8_t>(80 + light(50))},
         "over an opaque destination: light added"},
    };
    for (const auto& c : cases) {
        // Clearing the scene takes the background away too, so it is put back each time; otherwise
        // the modes would mix with the previous square or with an empty frame.
        frame.scene->removeAllChildren();
        frame.scene->addChild(LayerColor::create(Color4B(kBackground, 255)), -100);
        frame.put(Frame::swatch(orange, 20, 20), 100, 100)->setBlendMode(c.mode);
        const RgbaImage img = frame.shoot();
        EXPECT_LE(gap(Frame::at(img, 110, 110), c.over), 2) << c.what;
    }

    // In a target half clear (left) and half opaque black (right), the light
    // by the destination's alpha shows only on the right.
    frame.scene->removeAllChildren();
    frame.scene->addChild(LayerColor::create(Color4B(kBackground, 255)), -100);
    auto target = RenderTexture::create(40, 20);
    auto holder = Node::create();
    auto black = Sprite::createWithTexture(Frame::swatch({0, 0, 0, 255}, 20, 20));
    black->setAnchorPoint({0, 0});
    black->setPosition(20, 0);
    // Black goes in before the light, because the light's blending reads the alpha already in the
    // target: 1 from x = 20 to 40, and 0 to the left of it, where only the clear colour is.
    holder->addChild(black);
    auto lit = Sprite::createWithTexture(Frame::swatch({200, 100, 50, 255}, 40, 20));
    lit->setAnchorPoint({0, 0});
    lit->setBlendMode(BlendMode::AdditiveByDestinationAlpha);
    holder->addChild(lit);
    target->drawNode(*holder, Color4B::TRANSPARENT);
    target->getSprite()->setAnchorPoint({0, 0});
    target->setPosition(300, 300);
    frame.scene->addChild(target);
    const RgbaImage img = frame.shoot();
    // The point is target x = 10, in the clear half. The exact match requires that the light left
    // neither colour nor coverage there; x = 330 reads target x = 30, where 200, 100, 50 is added
    // to black in full.
    EXPECT_EQ(Frame::at(img, 310, 310), kBackground) << "no light on the clear half";
    EXPECT_LE(gap(Frame::at(img, 330, 310), {200, 100, 50}), 2) << "full light on the opaque half";
}

TEST_F(Gles, BatchesBreakWhereTheyMustAndThePictureIsThatOfSingleQuads) {
    auto tex = Frame::swatch({40, 200, 60, 255});
    shader_helper::init();
    // Draws a frame and returns the calls of that same frame, so each count belongs to the scene
    // as it stands at the call.
    auto calls = [&] {
        frame.backend.runFrame(1.0f / 60.0f);
        return frame.backend.lastFrameStats().geometryCalls;
    };
    // The three sprites share one texture and stand 20 apart at a width of 8, so a break in the
    // batch comes from the style alone. The index lets a case change just the middle one.
    auto put3 = [&](Node& n, const std::function<void(Sprite&, int)>& style) {
        for (int i = 0; i < 3; ++i) style(*frame.put(tex, 100 + 20 * i, 100, &n), i);
    };
    // The counts are one for the background plus the runs: three alike make 1 + 1 = 2, while a
    // different middle sprite splits them into 1 + 3 = 4.
    const struct {
        const char* what;
        std::function<void(Node&)> build;
        std::uint32_t calls;  // the background's call included
    } cases[] = {
        {"three of a texture", [&](Node& n) { put3(n, [](Sprite&, int) {}); }, 2},
        {"a program between",
         [&](Node& n) { put3(n, [](Sprite& s, int i) { if (i == 1) s.setGLProgramState(shader_helper::gray()); }); }, 4},
        {"one program's quads share a call",
         [&](Node& n) { put3(n, [](Sprite& s, int) { s.setGLProgramState(shader_helper::Sepia()); }); }, 2},
        {"another blend mode between",
         [&](Node& n) { put3(n, [](Sprite& s, int i) { if (i == 1) s.setBlendMode(BlendMode::Additive); }); }, 4},
        {"a node-local program draws quad by quad",
         [&](Node& n) { put3(n, [](Sprite& s, int) { s.setGLProgramState(shader_helper::shadow()); }); }, 4},
    };
    for (const auto& c : cases) {
        auto holder = Node::create();
        frame.scene->addChild(holder);
        c.build(*holder);
        EXPECT_EQ(calls(), c.calls) << c.what;
        // The next case must start from the background alone, or these sprites would add to its
        // count.
        holder->removeFromParent();
    }

    // A busy picture, batched and not: the same pixels.
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("test/sheet.plist"));
    const char* frames[] = {"test/cell_red.png", "test/cell_green.png", "test/cell_blue.png", "test/cell_yellow.png"};
    // The null entry leaves a sprite with the stock program, so programmed and plain runs
    // alternate in the picture.
    const GLProgramStatePtr looks[] = {nullptr, shader_helper::gray(), shader_helper::HighLightAdd(0.3f, 0.1f, 0, 0.2f),
                                       shader_helper::Blur(shader_helper::vec(64, 32)), shader_helper::circular()};
    for (int i = 0; i < 120; ++i) {
        auto s = Sprite::createWithSpriteFrameName(frames[i % 4]);
        // Twenty to a row in six rows, closer together than is needed to keep them apart, at
        // fractional positions: i = 25 stands at (107.5, 51.25). Rotation, scale and overlap make
        // the draw order and the sampling visible in the pixels.
        s->setPosition(40.0f + static_cast<float>(i % 20) * 13.5f, 40.0f + static_cast<float>(i / 20) * 11.25f);
        s->setRotation(static_cast<float>(i) * 7.0f);
        s->setScale(1.0f + static_cast<float>(i % 5) * 0.3f);
        // Since i stays below 120 the opacity runs from 120 to 239, never fully opaque, so a
        // wrongly ordered batch changes the blended colours.
        s->setOpacity(static_cast<std::uint8_t>(120 + i % 136));
        if (i % 9 == 4) s->setBlendMode(BlendMode::Additive);
        // The look changes every 12 sprites, giving runs long enough to batch; the five looks come
        // round twice in 120 sprites.
        if (const auto& look = looks[(i / 12) % 5]) s->setGLProgramState(look);
        frame.scene->addChild(s);
    }
    auto label = Label::createWithTTF("批量绘制 batch", "", 30);
    label->setPosition(560, 520);
    frame.scene->addChild(label);
    auto timer = ProgressTimer::create(Sprite::create("test/button.png"));
    timer->setType(ProgressTimer::Type::Radial);
    timer->setPercentage(70);
    timer->setPosition(950, 400);
    frame.scene->addChild(timer);
    frame.put(TextureCache::getInstance().addImage("test/no_such_image.png"), 900, 80);
    frame.backend.setDrawBatching(true);
    const RgbaImage batched = frame.shoot();
    // Read before the next shoot, whose frames replace these numbers.
    const std::uint32_t batchedCalls = frame.backend.lastFrameStats().geometryCalls;
    // The switch can stay off afterwards, because gtest builds a new fixture, and so a new
    // backend, for each test.
    frame.backend.setDrawBatching(false);
    const RgbaImage single = frame.shoot();
    // Guards the pixel comparison: if the switch did nothing, the two pictures would match without
    // proving anything about batching.
    EXPECT_LT(batchedCalls, frame.backend.lastFrameStats().geometryCalls);
    EXPECT_EQ(differing(batched, single), 0);
}

TEST_F(Gles, AProgramThatDoesNotCompileIsRefusedAndLogged) {
    offscreen::EngineLog engineLog;
    testlog::LogLines clientLog;
    // A stage with a main but no valid body: the cache refuses it, and the
    // client's registration logs it and goes on.
    EXPECT_FALSE(shader_helper::addGLProgram("cs_broken", "void main() { gl_Position = nothing; }",
                                             "void main() { gl_FragColor = vec4(1.0); }"));
    EXPECT_TRUE(clientLog.contains("Add Shader Failed: cs_broken"));
    // Exactly one line, so a refusal that is logged twice fails as well.
    EXPECT_EQ(engineLog.count("program 'cs_broken' does not compile"), 1);
    EXPECT_FALSE(CustomGLProgramCache::getInstance().hasGLProgram("cs_broken"));
    // The vertex source uses eng_PMatrix and a_position without declaring them, so it can compile
    // only if the engine supplies both. It also shows that a refusal does not stop later programs
    // from being added.
    EXPECT_TRUE(shader_helper::addGLProgram("cs_fine", "void main() { gl_Position = eng_PMatrix * a_position; }",
                                            "void main() { gl_FragColor = vec4(1.0); }"));
    EXPECT_TRUE(gles().programReady("cs_fine"));
}

TEST_F(Gles, AProgramAddedBeforeTheRendererThatDoesNotCompileDrawsAsTheStockOne) {
    // Added while no renderer could check it, then used by an ES 2 renderer:
    // drawn as the stock program, logged once.
    frame.close();
    // Added after the close, since closing resets the render caches. With no renderer to try it,
    // the cache accepts the broken source.
    ASSERT_TRUE(CustomGLProgramCache::getInstance().addGLProgram("cs_late", "void main() { broken }",
                                                                 "void main() { gl_FragColor = vec4(1.0); }"));
    // The second argument keeps the render caches; a fresh start would drop cs_late before the
    // renderer could meet it.
    ASSERT_TRUE(frame.open(RendererChoice::Gles2, false));
    ASSERT_TRUE(CustomGLProgramCache::getInstance().hasGLProgram("cs_late"));
    // Starts listening after the renderer is open, so the line counted below has to come from
    // drawing with the program, not from opening.
    offscreen::EngineLog log;
    auto sprite = frame.put(Frame::swatch({30, 140, 220, 255}, 20, 20), 100, 100);
    sprite->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName("cs_late"));
    RgbaImage img = frame.shoot(2);
    // The fragment stage of cs_late would give white, so the swatch's own colour shows that the
    // stock program drew it.
    EXPECT_EQ(Frame::at(img, 110, 110), (Color3B{30, 140, 220}));
    // Two frames and the capture draw the sprite three times, yet the failure may be logged only
    // once.
    EXPECT_EQ(log.count("program 'cs_late' does not compile"), 1);
}

}  // namespace
