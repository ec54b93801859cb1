/*
 * Compares node transforms, bounding boxes and displayed opacity and colour with numbers worked
 * out by hand. The y axis points up and a positive rotation turns clockwise, so 90 degrees carries
 * (x, y) to (y, -x). Several tests read a value, change the node or an ancestor and read again,
 * since a value kept from the first read must not survive the change. Points and boxes are
 * compared with fuzzyEquals because rotation brings rounding errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using enginetest::EngineTest;

class NodeGeometry : public EngineTest {};

// One transform and one point given in both spaces, so each row checks both directions. nodePoint
// counts from the lower left corner of the content, not from the anchor.
struct ConversionCase {
    std::string name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX;
    float scaleY;
    float rotation;
    Vec2 nodePoint;
    Vec2 worldPoint;
};

TEST_F(NodeGeometry, ConvertsBetweenNodeAndWorldSpace) {
    // In the third row the anchor is (20, 10) in node units and lies at (100, 50). The point (40,
    // 20) is (20, 10) away from it, doubled (40, 20), which gives (140, 70). Scale applies before
    // rotation: in the last row (0, 10) is flipped to (0, -10) and then turned to (-10, 0).
    const std::vector<ConversionCase> cases = {
        {"plain", {100, 50}, {0, 0}, {40, 20}, 1, 1, 0, {10, 10}, {110, 60}},
        {"centre anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {0, 0}, {80, 40}},
        {"scaled about the anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 2, 0, {40, 20}, {140, 70}},
        {"rotated clockwise", {100, 50}, {0, 0}, {40, 20}, 1, 1, 90, {10, 0}, {100, 40}},
        {"rotated, y axis", {100, 50}, {0, 0}, {40, 20}, 1, 1, 90, {0, 10}, {110, 50}},
        {"mirrored", {100, 50}, {0, 0}, {40, 20}, -1, 1, 0, {10, 0}, {90, 50}},
        {"mirrored about the anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, -1, 1, 0, {0, 0}, {120, 40}},
        {"flipped and rotated", {0, 0}, {0, 0}, {10, 10}, 1, -1, 90, {0, 10}, {-10, 0}},
    };
    for (const auto& c : cases) {
        auto n = add(c.name);
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        EXPECT_TRUE(n->convertToWorldSpace(c.nodePoint).fuzzyEquals(c.worldPoint)) << c.name;
        EXPECT_TRUE(n->convertToNodeSpace(c.worldPoint).fuzzyEquals(c.nodePoint)) << c.name;
        // The AR variants count from the anchor instead of the corner. With a centre anchor on a
        // 40 by 20 node, the corner (0, 0) becomes (-20, -10) there.
        const Vec2 anchorPx{c.size.width * c.anchor.x, c.size.height * c.anchor.y};
        EXPECT_TRUE(n->convertToWorldSpaceAR(c.nodePoint - anchorPx).fuzzyEquals(c.worldPoint)) << c.name;
        EXPECT_TRUE(n->convertToNodeSpaceAR(c.worldPoint).fuzzyEquals(c.nodePoint - anchorPx)) << c.name;
    }
}

TEST_F(NodeGeometry, NestedTransformsAndCacheFollowAncestorChanges) {
    auto parent = add("parent");
    parent->setPosition(100, 100);
    parent->setScale(2);
    auto child = add("child", -1, parent.get());
    child->setPosition(10, 10);
    // The parent's scale covers the child's position as well: 100 + 2 * (10 + 5) = 130 and 100 + 2
    // * 10 = 120.
    EXPECT_TRUE(child->convertToWorldSpace({5, 0}).fuzzyEquals({130, 120}));

    // Moving the grandparent's child must reach the cached world transform of the grandchild.
    parent->setPosition(0, 0);
    EXPECT_TRUE(child->convertToWorldSpace({0, 0}).fuzzyEquals({20, 20}));
    parent->setRotation(180);
    EXPECT_TRUE(child->convertToWorldSpace({0, 0}).fuzzyEquals({-20, -20}));
    EXPECT_TRUE(child->convertToNodeSpace({-20, -20}).fuzzyEquals({0, 0}));

    // Reparenting changes the world transform too.
    child->removeFromParent(false);
    EXPECT_TRUE(child->convertToWorldSpace({0, 0}).fuzzyEquals({10, 10}));
    scene->addChild(child);
    // The old parent still has its scale and half turn. Giving it another child must not bring
    // them back to the node that left.
    parent->addChild(engine::create<Node>());
    EXPECT_TRUE(child->convertToWorldSpace({0, 0}).fuzzyEquals({10, 10}));
}

// The inverse of the world transform is kept once asked for; a move of the
// node or of an ancestor after that gives a new one.
TEST_F(NodeGeometry, TheInverseWorldTransformFollowsMovesAfterItWasRead) {
    auto parent = add("parent");
    auto child = add("child", -1, parent.get());
    child->setPosition(10, 0);
    // This first read matters: it makes the node store an inverse that the later changes have to
    // replace.
    EXPECT_TRUE(child->convertToNodeSpace({10, 0}).fuzzyEquals({0, 0}));
    child->setPosition(20, 0);
    EXPECT_TRUE(child->convertToNodeSpace({20, 0}).fuzzyEquals({0, 0}));
    parent->setScale(2);
    EXPECT_TRUE(child->convertToNodeSpace({40, 0}).fuzzyEquals({0, 0}));
    // Undoing the parent's scale gives 42 / 2 = 21, and taking off the child's position of 20
    // leaves 1.
    EXPECT_TRUE(child->convertToNodeSpace({42, 0}).fuzzyEquals({1, 0}));
}

TEST_F(NodeGeometry, IgnoringTheAnchorPlacesTheLowerLeftCorner) {
    auto n = add("n");
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 50);
    // With the flag off, the centre would sit at (100, 50) and the corner at (80, 40).
    n->setIgnoreAnchorPointForPosition(true);
    EXPECT_TRUE(n->convertToWorldSpace({0, 0}).fuzzyEquals({100, 50}));
}

TEST_F(NodeGeometry, BoundingBoxIsInParentSpaceAndAxisAligned) {
    auto n = add("n");
    n->setContentSize({40, 20});
    n->setPosition(100, 50);
    EXPECT_TRUE(n->getBoundingBox().fuzzyEquals(Rect{100, 50, 40, 20}));
    n->setRotation(90);
    // The corner (40, 20) turns to (20, -40), so the box spans x from 100 to 120 and y from 10 to
    // 50: width and height swap and the origin drops.
    EXPECT_TRUE(n->getBoundingBox().fuzzyEquals(Rect{100, 10, 20, 40}));
    n->setRotation(0);
    n->setScale(-1, 1);
    // Mirroring sends the content to the left, from 60 to 100. The width stays positive and the
    // origin moves instead.
    EXPECT_TRUE(n->getBoundingBox().fuzzyEquals(Rect{60, 50, 40, 20}));
}

TEST_F(NodeGeometry, CascadeOpacityMultipliesDownOnlyFromCascadingParents) {
    auto parent = add("parent");
    auto child = add("child", -1, parent.get());
    auto grandchild = add("grandchild", -1, child.get());
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);  // no cascade yet

    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade

    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    // 128 * 128 / 255 is about 64. The node's own opacity stays 128, so the product can be worked
    // out anew when the parent changes.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);

    parent->setOpacity(255);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);

    parent->setOpacity(0);
    child->removeFromParent(false);  // leaving the fading parent restores its own value
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeGeometry, CascadeColorTintsPerChannel) {
    auto parent = add("parent");
    auto child = add("child", -1, parent.get());
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    // Each channel is multiplied by the parent's and divided by 255: 128 * 255 / 255 = 128, 255 *
    // 0 = 0, and 255 * 128 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 0, 128}));
    EXPECT_EQ(child->getColor(), (engine::Color3B{128, 255, 255}));
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 255, 255}));
}

}  // namespace
