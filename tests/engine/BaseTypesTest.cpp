/*
 * Pins down the arithmetic of the engine's transforms, rectangles, colour channels and
 * interpolation with plain values, without a director or a scene.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Types.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(AffineTransform, CompositionAppliesRightOperandFirstAndInverseUndoesIt) {
    const AffineTransform t = AffineTransform::translation(10, 5);
    const AffineTransform s = AffineTransform::scaling(2, -3);
    const AffineTransform r = AffineTransform::rotation(90);
    // The point (1, 2) is scaled to (2, -6), turned clockwise to (-6, -2) and moved to (4, 3).
    // Another order of the factors would give another point.
    const AffineTransform m = t * r * s;
    const Vec2 p{1, 2};
    const Vec2 expected = t.apply(r.apply(s.apply(p)));
    EXPECT_TRUE(m.apply(p).fuzzyEquals(expected));
    // Clockwise: the x axis turns to -y.
    EXPECT_TRUE(r.apply(Vec2{1, 0}).fuzzyEquals({0, -1}));
    EXPECT_TRUE(m.inverted().apply(m.apply(p)).fuzzyEquals(p));
    EXPECT_TRUE((m * m.inverted()).apply(Vec2{7, -4}).fuzzyEquals({7, -4}));
}

// A scale of 0 on one axis makes the determinant zero, and dividing by it would fill the inverse
// with infinities.
TEST(AffineTransform, SingularInverseIsIdentityInsteadOfInfinities) {
    const AffineTransform zero = AffineTransform::scaling(0, 1);
    EXPECT_TRUE(zero.inverted().isIdentity());
}

// Turning clockwise sends (40, 0) to (0, -40) and (0, 20) to (20, 0), so the bounds run from (0,
// -40) to (20, 0). Moved by (100, 50) they start at (100, 10), with width and height swapped.
TEST(AffineTransform, RectBoundsOfRotatedRect) {
    const Rect r = (AffineTransform::translation(100, 50) * AffineTransform::rotation(90)).apply(Rect{0, 0, 40, 20});
    EXPECT_TRUE(r.fuzzyEquals(Rect{100, 10, 20, 40}));
}

// The far edges belong to the rectangle, so (10, 10) is inside. Rectangles that do not meet
// intersect in the default Rect. The union spans x 0 to 21 and y -5 to 10, hence a height of 15.
TEST(Rect, ContainsEdgesIntersectionAndUnion) {
    const Rect a{0, 0, 10, 10};
    EXPECT_TRUE(a.containsPoint({10, 10}));
    EXPECT_TRUE(a.containsPoint({0, 5}));
    EXPECT_FALSE(a.containsPoint({10.01f, 5}));
    EXPECT_EQ(a.intersection(Rect{5, 5, 10, 10}), (Rect{5, 5, 5, 5}));
    EXPECT_EQ(a.intersection(Rect{20, 20, 1, 1}), Rect{});
    EXPECT_EQ(a.unionWith(Rect{20, -5, 1, 1}), (Rect{0, -5, 21, 15}));
    EXPECT_FALSE(a.intersectsRect(Rect{11, 0, 1, 1}));
}

// The product is a * b / 255, rounded: 128 * 128 / 255 is 64.25 and gives 64, and 1 * 1 / 255
// gives 0. Multiplying by 255 must leave a channel unchanged, or opaque white parents would darken
// their children.
TEST(Colors, ChannelProductRoundsAndKeepsExtremes) {
    struct Case {
        int a, b, expected;
    };
    for (const Case c : {Case{255, 255, 255}, Case{255, 77, 77}, Case{0, 255, 0}, Case{128, 128, 64},
                         Case{128, 255, 128}, Case{1, 1, 0}}) {
        EXPECT_EQ(engine::multiplyChannel(static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.b)), c.expected)
            << c.a << " * " << c.b;
    }
    EXPECT_EQ(engine::Color4F(engine::Color4B{255, 0, 128, 255}).toColor4B(), (engine::Color4B{255, 0, 128, 255}));
    // Values outside the byte range are clamped; a bare cast would not do that.
    EXPECT_EQ(engine::toByte(300.0f), 255);
    EXPECT_EQ(engine::toByte(-3.0f), 0);
}

// The comparison is exact on purpose: a + (b - a) * t can miss b by a rounding error at t = 1.
TEST(Lerp, EndsAreExact) {
    EXPECT_EQ(engine::lerp(0.1f, 0.3f, 1.0f), 0.3f);
    EXPECT_EQ(engine::lerp(0.1f, 0.3f, 0.0f), 0.1f);
}

}  // namespace
