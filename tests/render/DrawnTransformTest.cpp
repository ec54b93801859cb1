// What a drawn sprite's quad carries: the world transform of the sprite,
// the composition of every ancestor's transform with its own, whatever
// changed since the last frame (the sprite, a node above it, or nothing),
// and the sprite's own texture rect, colour and opacity.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderTest.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;

// Three nested nodes of which only the sprite draws, so a frame holds exactly one quad. Each level
// has a transform of its own, so leaving one out of the composition changes the result.
class DrawnTransformTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        outer = add<Node>("outer");
        outer->setPosition(300, 200);
        outer->setRotation(30);
        // Unequal scales do not commute with the turn and the skew, so a product taken in the
        // wrong order gives other numbers.
        outer->setScale(1.5f, 0.75f);
        inner = Node::create();
        inner->setPosition(40, -20);
        inner->setSkewX(10);
        // The size gives the anchor an effect: the middle of 50 by 30 is (25, 15), while on a node
        // without a size the later case that ignores the anchor would change nothing.
        inner->setContentSize({50, 30});
        inner->setAnchorPoint({0.5f, 0.5f});
        outer->addChild(inner);
        sprite = Sprite::create("test/red.png", Rect{2, 3, 20, 10});
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition(5, 7);
        inner->addChild(sprite);
    }

    // The sprite's world transform composed from the nodes' own transforms.
    AffineTransform expected() const {
        // The outermost transform stands on the left, so a point passes through the sprite's
        // transform first and the outer node's last. The scene is not in the product, which
        // therefore matches a world transform only while the scene adds no transform of its own.
        return outer->getNodeToParentTransform() * inner->getNodeToParentTransform() *
               sprite->getNodeToParentTransform();
    }

    std::shared_ptr<Node> outer;
    std::shared_ptr<Node> inner;
    std::shared_ptr<Sprite> sprite;
};

void expectNear(const AffineTransform& got, const AffineTransform& want, const std::string& what) {
    // The tolerance is absolute. Floats near 400 lie about 0.00003 apart, so it leaves room for
    // only a few rounding steps in tx and ty; cases with much larger positions would need a wider
    // one.
    constexpr float kTolerance = 1e-4f;
    EXPECT_NEAR(got.a, want.a, kTolerance) << what;
    EXPECT_NEAR(got.b, want.b, kTolerance) << what;
    EXPECT_NEAR(got.c, want.c, kTolerance) << what;
    EXPECT_NEAR(got.d, want.d, kTolerance) << what;
    EXPECT_NEAR(got.tx, want.tx, kTolerance) << what;
    EXPECT_NEAR(got.ty, want.ty, kTolerance) << what;
}

TEST_F(DrawnTransformTest, TheQuadFollowsEveryChangeAboveAndOfTheSprite) {
    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    // The changes add up, as nothing is reset between them: the outer node moves while the sprite
    // is already turned and mirrored. Reordering or removing a case alters the state the later
    // ones start from.
    const std::vector<Change> changes = {
        {"first frame", [] {}},
        {"nothing changed", [] {}},
        {"the sprite moved", [&] { sprite->setPosition(-12, 9); }},
        {"the sprite turned", [&] { sprite->setRotation(-47.5f); }},
        {"the sprite scaled and mirrored", [&] { sprite->setScale(-2.0f, 1.25f); }},
        {"the outer node moved", [&] { outer->setPosition(-80, 410); }},
        {"the outer node turned a quarter", [&] { outer->setRotation(90); }},
        {"the inner node skewed the other way", [&] { inner->setSkewY(-25); }},
        {"the inner node ignores its anchor", [&] { inner->setIgnoreAnchorPointForPosition(true); }},
        {"all three at once",
         [&] {
             outer->setScale(0.5f);
             inner->setPosition(1, 2);
             sprite->setRotation(200);
         }},
        {"the outer node read before the frame",
         [&] {
             // Reading the outer node's world transform between the change and the frame must not
             // use the change up: if it only marked this node as current, the sprite below would
             // be drawn with a stale transform.
             outer->setRotation(-15);
             (void)outer->getNodeToWorldTransform();
         }},
    };
    for (const auto& change : changes) {
        change.apply();
        step();
        ASSERT_EQ(rec().lastFrame().size(), 1u) << change.name;
        const QuadCommand& q = rec().lastFrame()[0].quad;
        // The quad is compared with the product of the local transforms and then with the sprite's
        // own world transform. Both are asked for after the frame, so the drawing has to bring the
        // transforms up to date by itself.
        expectNear(q.transform, expected(), change.name);
        expectNear(q.transform, sprite->getNodeToWorldTransform(), change.name);
    }
}

// A sprite drawn by hand (as into a render texture) right after a node
// above it moved, before anything else asked for a world transform.
TEST_F(DrawnTransformTest, ASpriteDrawnAloneFollowsTheNodesAboveItThatMoved) {
    // One frame comes first, so each move below changes transforms that have already been used for
    // drawing.
    step();
    const std::vector<std::function<void()>> moves = {
        [&] { outer->setPosition(10, 20); },
        [&] { inner->setRotation(75); },
        [&] {
            outer->setRotation(-120);
            inner->setScale(3);
        },
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        moves[i]();
        RecordingRenderer alone;
        alone.beginFrame({});
        // Only the sprite is visited. The nodes above it are passed over, so it has to find out by
        // itself that they moved.
        sprite->visit(alone);
        alone.endFrame();
        ASSERT_EQ(alone.lastFrame().size(), 1u) << "move " << i;
        expectNear(alone.lastFrame()[0].quad.transform, expected(), "move " + std::to_string(i));
    }
}

TEST_F(DrawnTransformTest, TheQuadCarriesTheSpritesRectColourAndOpacity) {
    sprite->setColor(Color3B(10, 20, 30));
    sprite->setOpacity(128);
    sprite->setFlippedX(true);
    step();
    ASSERT_EQ(rec().lastFrame().size(), 1u);
    const QuadCommand& q = rec().lastFrame()[0].quad;
    EXPECT_EQ(q.texture, sprite->getTexture()->getName());
    // Flipping is carried as a flag; the source rect stays as it was set.
    EXPECT_TRUE(q.source.fuzzyEquals(Rect{2, 3, 20, 10}));
    EXPECT_TRUE(q.flipX);
    EXPECT_FALSE(q.flipY);
    EXPECT_TRUE(q.rect.fuzzyEquals(sprite->getQuadRect()));
    EXPECT_EQ(q.color, Color4B(10, 20, 30, 128));
    EXPECT_EQ(q.blend, BlendMode::Normal);
    EXPECT_EQ(q.program, kStandardProgram);
    EXPECT_EQ(q.uniforms, nullptr);
}

}  // namespace
