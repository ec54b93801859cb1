// Drawing on change only: the director draws a frame when its picture
// differs from the one last drawn, and leaves an unchanged frame undrawn.
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"

namespace {

using namespace engine;

class DrawOnChangeTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        box = add<enginetest::Box>("box", 7);
        box->setContentSize({40, 30});
        box->setPosition(100, 100);
        label = Label::createWithSystemFont("one", "", 20);
        scene->addChild(label);
        director().setDrawOnlyOnChange(true);
        step();  // the first frame is always drawn
    }

    // Frames drawn over `frames` more frames.
    std::uint64_t drawnOver(int frames = 1) {
        const auto before = rec().framesDrawn();
        step(frames, 1.0f / 60.0f);
        return rec().framesDrawn() - before;
    }

    std::shared_ptr<enginetest::Box> box;
    std::shared_ptr<Label> label;
};

TEST_F(DrawOnChangeTest, AnUnchangedSceneIsDrawnOnceAndThenLeftAsItIs) {
    EXPECT_EQ(drawnOver(30), 0u);
    EXPECT_EQ(director().getUnchangedFrames(), 30u);
    EXPECT_EQ(rec().framesDrawn(), director().getDrawnFrames());
}

TEST_F(DrawOnChangeTest, EachChangeOnScreenDrawsTheFrameOnce) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"a node moved by less than a pixel", [&] { box->setPosition(100.25f, 100); }},
        {"a colour", [&] { box->setColor({255, 0, 0}); }},
        {"a node hidden", [&] { box->setVisible(false); }},
        {"a node shown again", [&] { box->setVisible(true); }},
        {"a label's text (a new text texture)", [&] { label->setString("two"); }},
        {"a node added", [&] { add<enginetest::Box>("more", 8)->setContentSize({5, 5}); }},
        {"the window's size", [&] { director().setFrameSize({800, 600}); }},
        {"the window asks for its pixels again", [&] { director().requestRedraw(); }},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(drawnOver(), 1u) << c.what;
        EXPECT_EQ(drawnOver(5), 0u) << c.what << ": drawn once, then at rest";
    }
}

TEST_F(DrawOnChangeTest, AnActionRunningDrawsEveryFrameUntilItEnds) {
    box->runAction(MoveBy::create(0.5f, {60, 0}));
    EXPECT_EQ(drawnOver(20), 20u);
    step(30, 1.0f / 60.0f);  // past its end
    EXPECT_EQ(drawnOver(10), 0u);
}

TEST_F(DrawOnChangeTest, ATextureMadeOrReleasedBetweenFramesDrawsTheFrame) {
    // A texture id is only a name: the same id may be given out again for other pixels.
    const TextureInfo made = rec().createTexture(1, 1, std::vector<std::uint8_t>(4, 255));
    EXPECT_EQ(drawnOver(), 1u);
    rec().releaseTexture(made.id);
    EXPECT_EQ(drawnOver(), 1u);
    EXPECT_EQ(drawnOver(3), 0u);
}

TEST_F(DrawOnChangeTest, APictureOfTheNextFrameIsDrawnAlthoughNothingChanged) {
    bool answered = false;
    director().writeNextFrame("unused.png", [&](bool) { answered = true; });
    EXPECT_EQ(drawnOver(), 1u);
    EXPECT_TRUE(answered);
}

TEST_F(DrawOnChangeTest, AtRestAnAnimationIsDrawnAtTheRestFrameRateAndActivityGivesTheFullRateBack) {
    director().setRestFrameRate(4.0);
    box->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
    step(60, 1.0f / 60.0f);  // any activity of the set-up is over
    ASSERT_TRUE(director().isAtRest());
    // 4 frames a second at rest.
    const auto atRest = drawnOver(120);
    EXPECT_GE(atRest, 7u);
    EXPECT_LE(atRest, 9u);

    // The game marks itself active (the hero walks, the camera moves): every frame, and for a while after.
    director().noteActivity();
    EXPECT_EQ(drawnOver(30), 30u);
    step(static_cast<int>(Director::kActivityHold * 60) + 1, 1.0f / 60.0f);
    EXPECT_TRUE(director().isAtRest());
    EXPECT_LE(drawnOver(30), 3u);

    // Input is activity.
    InputRouter input;
    input.touchBegan(1, {10, 10});
    input.touchEnded(1, {10, 10});
    EXPECT_FALSE(director().isAtRest());
    EXPECT_EQ(drawnOver(30), 30u);
}

TEST_F(DrawOnChangeTest, AtRestAnUnchangedSceneStaysUndrawnAndAPictureAskedForIsDrawnAtOnce) {
    director().setRestFrameRate(4.0);
    EXPECT_EQ(drawnOver(60), 0u);
    box->setPosition(120, 100);
    EXPECT_EQ(drawnOver(15), 1u);  // within a quarter second
    EXPECT_EQ(drawnOver(60), 0u);
    bool answered = false;
    director().writeNextFrame("unused.png", [&](bool) { answered = true; });
    EXPECT_EQ(drawnOver(), 1u);
    EXPECT_TRUE(answered);
}

// Pictures on request only: the frames go on laying the scene out as its
// drawing does (a panel's pending layout pass), without drawing; a picture
// asked for is drawn, and turned off the next frame draws.
TEST_F(DrawOnChangeTest, OnRequestOnlyTheFramesLayTheSceneOutAndDrawOnlyThePicturesAskedFor) {
    for (const bool everyFrame : {false, true}) {
        const char* drawing = everyFrame ? "drawing every frame" : "drawing on change";
        director().setDrawOnlyOnChange(!everyFrame);
        director().setDrawOnRequestOnly(true);
        auto panel = Layout::create();
        panel->setContentSize(Size(100, 300));
        panel->setLayoutType(Layout::Type::Vertical);
        scene->addChild(panel);
        auto kid = Widget::create();
        kid->setContentSize(Size(50, 40));
        panel->addChild(kid);
        panel->requestDoLayout();
        box->setPosition(box->getPositionX() + 1, 100);
        EXPECT_EQ(drawnOver(5), 0u) << drawing;
        EXPECT_FLOAT_EQ(kid->getPositionY(), 260.0f) << drawing << ": laid out all the same";

        const auto before = rec().framesDrawn();
        director().drawScene();
        EXPECT_EQ(rec().framesDrawn(), before + 1) << drawing;
        bool answered = false;
        director().writeNextFrame("unused.png", [&](bool) { answered = true; });
        EXPECT_EQ(drawnOver(), 1u) << drawing;
        EXPECT_TRUE(answered) << drawing;

        director().setDrawOnRequestOnly(false);
        EXPECT_EQ(drawnOver(), 1u) << drawing << ": turned off";
        panel->removeFromParent();
    }
}

TEST_F(DrawOnChangeTest, TurnedOffEveryFrameIsDrawn) {
    director().setDrawOnlyOnChange(false);
    EXPECT_EQ(drawnOver(10), 10u);
}

}  // namespace
