// Progress timers, digit labels, clipping, render textures, colour layers and motion streaks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/ClippingNode.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LayerColor.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tests/render/RenderTest.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

class NodesTest : public RenderTest {};

// Compares points with a small tolerance, so that float rounding in computed polygon corners does
// not fail a test.
bool near(Vec2 a, Vec2 b) {
    return a.fuzzyEquals(b, 1e-4f);
}

TEST_F(NodesTest, ProgressPercentageIsClamped) {
    auto p = ProgressTimer::create(Sprite::create("test/red.png"));
    // Finite values are clamped to 0..100, but NaN and infinity both become 0; infinity is not
    // treated as a very large value that would end at 100.
    const struct {
        float in;
        float out;
    } cases[] = {{42, 42},
                 {0, 0},
                 {100, 100},
                 {-5, 0},
                 {150, 100},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 0}};
    for (const auto& c : cases) {
        p->setPercentage(c.in);
        EXPECT_FLOAT_EQ(p->getPercentage(), c.out) << c.in;
    }
}

TEST_F(NodesTest, ProgressToRunsFromTheCurrentValue) {
    auto p = ProgressTimer::create(Sprite::create("test/red.png"));
    scene->addChild(p);
    p->setPercentage(20);
    // ProgressTo takes its start from the timer, here 20, so half the duration gives 20 + (60 -
    // 20) x 0.5 = 40.
    p->runAction(ProgressTo::create(1.0f, 60));
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(p->getPercentage(), 40);
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(p->getPercentage(), 60);
    // ProgressFromTo brings its own start and ignores the 60 reached above: after a quarter of the
    // time it stands at 100 - 25 = 75.
    p->runAction(ProgressFromTo::create(1.0f, 100, 0));
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(p->getPercentage(), 75);
}

TEST_F(NodesTest, BarGrowsFromItsMidpointAlongTheRate) {
    auto p = ProgressTimer::create(Sprite::create("test/red.png"));
    p->setType(ProgressTimer::Type::Bar);
    p->setMidpoint({0, 0.5f});
    // The bar fraction is a rect in units of the whole image. An axis with rate 0 stays at full
    // length, so 25 percent gives width 0.25 and height 1.
    p->setBarChangeRate({1, 0});
    p->setPercentage(25);
    EXPECT_EQ(p->getBarFraction(), (Rect{0, 0, 0.25f, 1}));
    // Reversing mirrors the bar to the other end: it now starts at 1 - 0.25 = 0.75.
    p->setReverseDirection(true);
    EXPECT_EQ(p->getBarFraction(), (Rect{0.75f, 0, 0.25f, 1}));
    p->setReverseDirection(false);
    // From the middle with both rates at 1, each side shrinks to half and is centred, leaving 0.25
    // free at every edge.
    p->setMidpoint({0.5f, 0.5f});
    p->setBarChangeRate({1, 1});
    p->setPercentage(50);
    EXPECT_EQ(p->getBarFraction(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));

    // Drawn as the matching part of the image (texture rows run downwards).
    p->setMidpoint({0, 0});
    // The 64 x 48 image fills upwards from its lower edge, so a quarter is 12 high at y = 0. In
    // the texture that lower strip begins at row 48 - 12 = 36.
    p->setBarChangeRate({0, 1});
    p->setPercentage(25);
    scene->addChild(p);
    step(1);
    ASSERT_EQ(rec().lastFrame().size(), 1u);
    const auto& q = rec().lastFrame()[0].quad;
    EXPECT_EQ(q.rect, (Rect{0, 0, 64, 12}));
    EXPECT_EQ(q.source, (Rect{0, 36, 64, 12}));
}

// The polygon lies in the unit square with y upwards. It starts at the centre, goes to the middle
// of the top edge, then follows the border and takes in each corner it passes; a quarter turn
// passes (1, 1) and ends at (1, 0.5).
TEST_F(NodesTest, RadialSweepsClockwiseFromTwelve) {
    auto p = ProgressTimer::create(Sprite::create("test/red.png"));
    p->setPercentage(0);
    EXPECT_TRUE(p->getRadialPolygon().empty());

    p->setPercentage(25);
    auto poly = p->getRadialPolygon();
    ASSERT_EQ(poly.size(), 4u);
    EXPECT_TRUE(near(poly[0], {0.5f, 0.5f}));
    EXPECT_TRUE(near(poly[1], {0.5f, 1}));
    EXPECT_TRUE(near(poly[2], {1, 1}));
    EXPECT_TRUE(near(poly[3], {1, 0.5f}));

    // Reversed, the sweep runs anticlockwise, so the corner and the end point are mirrored to the
    // left half.
    p->setReverseDirection(true);
    poly = p->getRadialPolygon();
    ASSERT_EQ(poly.size(), 4u);
    EXPECT_TRUE(near(poly[2], {0, 1}));
    EXPECT_TRUE(near(poly[3], {0, 0.5f}));

    p->setReverseDirection(false);
    p->setPercentage(100);
    poly = p->getRadialPolygon();
    // Centre, top, the four corners, back to the top.
    ASSERT_EQ(poly.size(), 7u);
    EXPECT_TRUE(near(poly.back(), poly[1]));

    scene->addChild(p);
    // The counter rises by one for the whole seven-point polygon, so it counts submissions and not
    // single triangles.
    const auto before = rec().trianglesSubmitted();
    step(1);
    EXPECT_EQ(rec().trianglesSubmitted(), before + 1);
}

TEST_F(NodesTest, DigitLabelCutsCellsFromTheCharacterMap) {
    // A character's cell is its distance from the start character '0', times the cell width of 8:
    // '1' starts at 8, '9' at 72 and '5' at 40. On screen the glyphs stand side by side in text
    // order.
    auto label = LabelAtlas::create("1095", "test/digits.png", 8, 12, '0');
    EXPECT_EQ(label->getContentSize(), (Size{32, 12}));
    const auto& g = label->getGlyphs();
    ASSERT_EQ(g.size(), 4u);
    const float sourceX[] = {8, 0, 72, 40};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(g[i].drawn);
        EXPECT_EQ(g[i].source, (Rect{sourceX[i], 0, 8, 12})) << i;
        EXPECT_EQ(g[i].rect, (Rect{8.0f * static_cast<float>(i), 0, 8, 12})) << i;
    }
    scene->addChild(label);
    step(1);
    EXPECT_EQ(rec().lastFrame().size(), 4u);
}

// A character without a cell still has a glyph entry, marked as not drawn, and still takes up a
// cell's width. So '2', the third character, stands at x = 2 x 8 = 16 whether or not '/' is drawn.
TEST_F(NodesTest, DigitLabelKeepsThePlaceOfCharactersOutsideTheMap) {
    auto label = LabelAtlas::create("1/2:", "test/digits.png", 8, 12, '0');
    const auto& g = label->getGlyphs();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_TRUE(g[0].drawn);
    EXPECT_FALSE(g[1].drawn);  // '/' comes before '0'
    EXPECT_TRUE(g[2].drawn);
    EXPECT_FALSE(g[3].drawn);  // ':' is the eleventh cell of a ten-cell map
    EXPECT_EQ(g[2].rect.origin.x, 16);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
}

// With no image to tell the number of columns, all cells count as one row: '9' lies at 9 x 27 =
// 243 in row 0. The layout still works, 3 x 27 = 81 wide, and no error is logged.
TEST_F(NodesTest, DigitLabelOfAMissingImageCountsOneRow) {
    enginetest::LogCapture log;
    auto label = LabelAtlas::create("789", "ui/fonteffect/none.png", 27, 36, '0');
    ASSERT_EQ(label->getGlyphs().size(), 3u);
    EXPECT_EQ(label->getGlyphs()[2].source, (Rect{9 * 27, 0, 27, 36}));
    EXPECT_EQ(label->getContentSize(), (Size{81, 36}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(NodesTest, ClippingNodeClipsChildrenToTheStencilBounds) {
    auto stencil = Node::create();
    stencil->setContentSize({100, 50});
    stencil->setPosition(10, 20);
    // The stencil's position counts within the clipping node, so the clip in the frame starts at
    // (100 + 10, 100 + 20).
    auto clip = ClippingNode::create(stencil);
    clip->setPosition(100, 100);
    scene->addChild(clip);
    auto inside = Sprite::create("test/red.png");
    clip->addChild(inside);
    auto outside = Sprite::create("test/red.png");
    scene->addChild(outside);
    step(1);
    // The quads come in child order. The second sprite is a sibling of the clipping node and must
    // be unclipped, which shows that the clip ends with the node's own children.
    ASSERT_EQ(rec().lastFrame().size(), 2u);
    EXPECT_TRUE(rec().lastFrame()[0].clipped);
    EXPECT_EQ(rec().lastFrame()[0].clip, (Rect{110, 120, 100, 50}));
    EXPECT_FALSE(rec().lastFrame()[1].clipped);
    EXPECT_EQ(rec().unbalancedClips(), 0u);

    // An explicit region replaces the stencil's bounds. It too is given in the node's own space,
    // so its origin (0, 0) becomes (100, 100).
    clip->setClippingRegion({0, 0, 5, 5});
    step(1);
    EXPECT_EQ(rec().lastFrame()[0].clip, (Rect{100, 100, 5, 5}));
}

TEST_F(NodesTest, AShapeClipOnARendererWithoutShapesClipsToTheStencilsBoxAndDrawsNoStencil) {
    // A picture as the stencil, its shape asked for; the recording renderer cannot follow shapes.
    auto stencil = Sprite::create("test/red.png");
    // Anchored at its lower-left corner, the sprite's box begins exactly at its position, which
    // gives the clip origin (110, 120); its size is the image's 64 x 48.
    stencil->setAnchorPoint({0, 0});
    stencil->setPosition(10, 20);
    auto clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->setPosition(100, 100);
    scene->addChild(clip);
    clip->addChild(Sprite::create("test/red.png"));
    ASSERT_TRUE(clip->clipsToShape());
    step(1);
    ASSERT_EQ(rec().lastFrame().size(), 1u) << "the stencil itself is not drawn";
    EXPECT_TRUE(rec().lastFrame()[0].clipped);
    EXPECT_EQ(rec().lastFrame()[0].clip, (Rect{110, 120, 64, 48}));
    EXPECT_EQ(rec().unbalancedClips(), 0u);
}

TEST_F(NodesTest, RenderTextureRecordsWhatIsDrawnIntoIt) {
    auto rt = RenderTexture::create(128, 64);
    ASSERT_TRUE(rt);
    auto content = Sprite::create("test/red.png");
    // Every begin needs its end: the depth returns to 0 only then, and until that point drawing
    // goes into the texture. The content is visited with the texture's own renderer, not the
    // scene's.
    rt->beginWithClear(Color4B::TRANSPARENT);
    EXPECT_EQ(rec().renderTargetDepth(), 1);
    content->visit(rt->renderer());
    rt->end();
    EXPECT_EQ(rec().renderTargetDepth(), 0);
    ASSERT_EQ(rt->lastQuads().size(), 1u);
    EXPECT_EQ(rt->lastQuads()[0].texture, content->getTexture()->getName());

    // Auto-draw: children go into the texture, the node shows the texture.
    rt->setAutoDraw(true);
    // Only the child's quad is recorded after the step: the one drawn by hand above is gone, since
    // the new pass replaces the old recording.
    rt->addChild(Sprite::create("test/button.png"));
    scene->addChild(rt);
    step(1);
    EXPECT_EQ(rt->lastQuads().size(), 1u);
    bool shown = false;
    for (const auto& d : rec().lastFrame()) shown = shown || d.quad.texture == rt->getTexture()->getName();
    EXPECT_TRUE(shown);
}

TEST_F(NodesTest, RenderTextureRefusesBadSizes) {
    enginetest::LogCapture log;
    // A refused size yields a null pointer, both for a zero side and for one that is too large, so
    // callers must check the result.
    EXPECT_FALSE(RenderTexture::create(0, 10));
    EXPECT_FALSE(RenderTexture::create(10, 100000));
    EXPECT_TRUE(log.hasError("not a valid size"));
}

TEST_F(NodesTest, LayerColorFillsItsSizeInItsColour) {
    auto layer = LayerColor::create(Color4B(10, 20, 30, 128), 200, 100);
    scene->addChild(layer);
    step(1);
    ASSERT_EQ(rec().lastFrame().size(), 1u);
    // A colour layer is a quad without a texture. Its colour arrives as given, with the alpha of
    // 128 not multiplied into red, green and blue.
    const auto& q = rec().lastFrame()[0].quad;
    EXPECT_EQ(q.texture, kNoTexture);
    EXPECT_EQ(q.rect, (Rect{0, 0, 200, 100}));
    EXPECT_EQ(q.color, (Color4B{10, 20, 30, 128}));
    EXPECT_EQ(LayerColor::create()->getContentSize(), director().getWinSize());
}

TEST_F(NodesTest, MotionStreakTrailsAndFades) {
    // The trail lasts 0.5 seconds and needs 2 units between points. The five moves are 10 apart
    // and the first point is only 0.4 seconds old at the end, so all five are still there.
    auto streak = MotionStreak::create(0.5f, 2.0f, 8.0f, Color3B::YELLOW, "");
    scene->addChild(streak);
    for (int i = 0; i < 5; ++i) {
        streak->setPosition(static_cast<float>(i) * 10.0f, 0);
        step(1, 0.1f);
    }
    EXPECT_EQ(streak->getPointCount(), 5u);
    // Standing still, the trail fades down to the point where the node stands.
    step(5, 0.1f);
    EXPECT_LE(streak->getPointCount(), 1u);
    streak->setPosition(100, 0);
    step(1, 0.1f);
    const auto count = streak->getPointCount();
    streak->setPosition(100.5f, 0);  // closer than the minimum segment
    step(1, 0.1f);
    EXPECT_EQ(streak->getPointCount(), count);
}

}  // namespace
