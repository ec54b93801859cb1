// Subtrees that cull: a node marked so (a figure among a crowd) is left out
// of the window's drawing while what it drew last lies wholly outside the
// window and nothing below it has changed; anything that can bring a part of
// it onto the window draws it whole again, and a frame on the window shows
// what it showed without culling.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderTest.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;

// What a frame drew, quad by quad: texture, rect and world transform.
std::vector<std::string> picture(const RecordingRenderer& r) {
    std::vector<std::string> out;
    for (const auto& d : r.lastFrame()) {
        const QuadCommand& q = d.quad;
        out.push_back(std::to_string(q.texture) + " " + std::to_string(q.rect.origin.x) + "," +
                      std::to_string(q.rect.origin.y) + " " + std::to_string(q.rect.size.width) + "x" +
                      std::to_string(q.rect.size.height) + " @" + std::to_string(q.transform.tx) + "," +
                      std::to_string(q.transform.ty) + " " + std::to_string(q.transform.a) + "," +
                      std::to_string(q.transform.d));
    }
    return out;
}

class CullingTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        director().setFrameSize({1136, 640});
        director().setDesignResolutionSize({1136, 640}, ResolutionPolicy::ShowAll);
        // A figure: a root that culls, a body sprite and, on a head node, a name.
        figure = add<Node>("figure");
        figure->setCullsSubtree(true);
        body = Sprite::create("test/red.png", Rect{0, 0, 40, 60});
        body->setAnchorPoint({0.5f, 0.0f});
        figure->addChild(body);
        head = Node::create();
        head->setPosition(0, 70);
        figure->addChild(head);
        name = Label::createWithSystemFont("路人", "", 20);
        name->setAnchorPoint({0.5f, 0.0f});
        head->addChild(name);
    }

    // The quads of the next frame.
    std::size_t quadsNext() {
        step();
        return rec().quadCountLastFrame();
    }

    std::shared_ptr<Node> figure;
    std::shared_ptr<Sprite> body;
    std::shared_ptr<Node> head;
    std::shared_ptr<Label> name;
};

TEST_F(CullingTest, AFigureOffTheWindowIsNotDrawnAndBackOnItShowsTheSamePicture) {
    figure->setPosition(300, 200);
    ASSERT_EQ(quadsNext(), 2u) << "the body and the name";
    const auto shown = picture(rec());
    const std::optional<Rect> drawn = figure->drawnExtent();
    ASSERT_TRUE(drawn);
    EXPECT_LE(drawn->getMinX(), 280.0f);
    EXPECT_GE(drawn->getMaxX(), 320.0f);
    EXPECT_LE(drawn->getMinY(), 200.0f);
    EXPECT_GE(drawn->getMaxY(), 270.0f) << "the name above the head";

    // Off every side, and back.
    for (const Vec2 off : {Vec2{-200, 200}, Vec2{1400, 200}, Vec2{300, -300}, Vec2{300, 700}}) {
        figure->setPosition(off);
        EXPECT_EQ(quadsNext(), 0u) << off.x << "," << off.y;
        const std::optional<Rect> moved = figure->drawnExtent();
        ASSERT_TRUE(moved) << "still known: only the root moved";
        EXPECT_FLOAT_EQ(moved->getMinX() - drawn->getMinX(), off.x - 300.0f);
        EXPECT_FLOAT_EQ(moved->getMinY() - drawn->getMinY(), off.y - 200.0f);
    }
    figure->setPosition(300, 200);
    EXPECT_EQ(quadsNext(), 2u);
    EXPECT_EQ(picture(rec()), shown);
}

TEST_F(CullingTest, AFigureWithAPartOnTheWindowIsDrawnWhole) {
    // The body lies left of the window, the name's far end on it; then the
    // body's corner alone, in the window's bars the fitted design leaves.
    figure->setPosition(-30, 200);
    name->setString("一个很长很长很长的名字");
    step();
    EXPECT_EQ(quadsNext(), 2u);
    director().setFrameSize({1436, 640});
    figure->setPosition(-160, 200);
    name->setString("");
    step();
    EXPECT_EQ(quadsNext(), 1u) << "the window shows 150 design pixels left of the design";
    figure->setPosition(-200, 200);
    EXPECT_EQ(quadsNext(), 0u);
}

// Each change below a figure culled just off the window's left edge brings
// a part of it onto the window: the figure is drawn, and goes on being drawn.
TEST_F(CullingTest, AChangeBelowACulledFigureDrawsItWholeAgain) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> onto;
        std::function<void()> back;
    };
    std::shared_ptr<Sprite> more;
    const auto nothing = [] {};
    const std::vector<Case> cases = {
        {"a child moved onto the window", nothing, [&] { body->setPosition(500, 0); },
         [&] { body->setPosition(0, 0); }},
        {"a child scaled onto the window", nothing, [&] { body->setScale(20); }, [&] { body->setScale(1); }},
        {"a child turned onto the window", nothing, [&] { body->setRotation(90); }, [&] { body->setRotation(0); }},
        {"a sprite's texture rect grown onto the window", nothing, [&] { body->setTextureRect({0, 0, 1200, 60}); },
         [&] { body->setTextureRect({0, 0, 40, 60}); }},
        {"a label's text grown onto the window", nothing, [&] { name->setString(std::string(300, 'W')); },
         [&] { name->setString("路人"); }},
        {"a label's text aligned onto the window",
         [&] {
             // Below the window, a short box whose long text wraps into
             // many lines that hang down from it.
             figure->setPosition(300, -800);
             name->setDimensions(40, 20);
             name->setString(std::string(300, 'W'));
             name->setVerticalAlignment(TextVAlign::Top);
         },
         [&] { name->setVerticalAlignment(TextVAlign::Bottom); },
         [&] {
             name->setDimensions(0, 0);
             name->setString("路人");
         }},
        {"a child added on the window", nothing,
         [&] {
             more = Sprite::create("test/red.png", Rect{0, 0, 40, 60});
             more->setPosition(500, 0);
             head->addChild(more);
         },
         [&] { more->removeFromParent(); }},
        {"a hidden child shown on the window",
         [&] {
             more = Sprite::create("test/red.png", Rect{0, 0, 40, 60});
             more->setPosition(500, 0);
             more->setVisible(false);
             head->addChild(more);
         },
         [&] { more->setVisible(true); }, [&] { more->removeFromParent(); }},
    };
    for (const auto& c : cases) {
        figure->setPosition(-30, 200);
        c.before();
        step();
        ASSERT_EQ(quadsNext(), 0u) << c.what << ": culled before the change";
        c.onto();
        EXPECT_GE(quadsNext(), 1u) << c.what;
        EXPECT_GE(quadsNext(), 1u) << c.what << ": noted on the window";
        c.back();
    }
}

TEST_F(CullingTest, ATurnOrScaleAboveTheFigureDrawsItWholeOnce) {
    auto layer = add<Node>("layer");
    figure->removeFromParent();
    layer->addChild(figure);
    figure->setPosition(600, 200);
    EXPECT_EQ(quadsNext(), 2u);
    // Scaled about the origin, the figure lands off the window: drawn whole
    // once at the new scale, then left out...
    layer->setScale(3);
    EXPECT_EQ(quadsNext(), 2u);
    EXPECT_TRUE(figure->drawnExtent());
    EXPECT_EQ(quadsNext(), 0u);
    // ... and half as large, back on it.
    layer->setScale(0.5f);
    EXPECT_EQ(quadsNext(), 2u);
    EXPECT_EQ(quadsNext(), 2u);
    layer->setRotation(180);
    layer->setPosition(1000, 600);
    EXPECT_EQ(quadsNext(), 2u);
    EXPECT_EQ(quadsNext(), 2u) << "turned about the origin, moved back";
}

TEST_F(CullingTest, WhatTheCullingCannotTellIsAlwaysDrawn) {
    // A node whose drawing its state does not tell (a class of its own).
    auto box = engine::create<enginetest::Box>();
    box->setContentSize({10, 10});
    box->setTag(5);
    figure->addChild(box);
    figure->setPosition(-5000, 200);
    EXPECT_EQ(quadsNext(), 3u);
    EXPECT_FALSE(figure->drawnExtent());
    EXPECT_EQ(quadsNext(), 3u);
    box->removeFromParent();
    step();
    EXPECT_EQ(quadsNext(), 0u) << "once it is gone";

    // Visited by hand, or into a render texture, nothing is culled.
    RecordingRenderer byHand;
    byHand.beginFrame({});
    figure->visit(byHand);
    byHand.endFrame();
    EXPECT_EQ(byHand.quadCountLastFrame(), 2u);
    auto target = RenderTexture::create(64, 64);
    ASSERT_NE(target, nullptr);
    target->drawNode(*figure, Color4B::TRANSPARENT);
    EXPECT_EQ(target->lastQuads().size(), 2u);
}

TEST_F(CullingTest, ANodeThatLeavesTheFigureNoLongerCountsForIt) {
    figure->setPosition(-30, 200);
    step();
    EXPECT_EQ(quadsNext(), 0u);
    // The head leaves for the scene: its moves no longer touch the figure.
    head->removeFromParent();
    scene->addChild(head);
    step();
    head->setPosition(300, 300);
    EXPECT_EQ(quadsNext(), 1u) << "the name alone";
    EXPECT_TRUE(figure->drawnExtent());
    // A figure no longer culling draws whatever lies where.
    figure->setCullsSubtree(false);
    EXPECT_FALSE(figure->drawnExtent());
    EXPECT_EQ(quadsNext(), 2u);
    // The nodes of a figure that is gone forget it.
    figure->setCullsSubtree(true);
    std::weak_ptr<Node> gone = figure;
    auto kept = body;
    figure->removeFromParent();
    figure.reset();
    step();
    ASSERT_TRUE(gone.expired());
    ASSERT_EQ(kept->getParent(), nullptr);
    scene->addChild(kept);
    kept->setPosition(100, 100);
    kept->setTextureRect({0, 0, 20, 20});
    EXPECT_EQ(quadsNext(), 2u) << "the body and the name";
}

}  // namespace
