/*
 * Checks how an Animation's frames follow one another on a sprite and how AnimationCache keeps
 * animations by name. The fixture loads one sprite sheet, builds animations from its four cell
 * frames and turns the frame a sprite displays back into an index, so a test can compare small
 * integers. The playback tests run an Animate on a node in the scene, advance time in fixed steps
 * and then look at what is shown.
 */
#include <gtest/gtest.h>

#include "engine/actions/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "tests/render/RenderTest.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

class AnimationTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The helpers below look frames up by name, so the sheet has to be in the cache first. A
        // fatal failure in SetUp keeps the test body from running at all.
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("test/sheet.json"));
        for (const char* n :
             {"test/cell_red.png", "test/cell_green.png", "test/cell_blue.png", "test/cell_yellow.png"}) {
            names.emplace_back(n);
        }
    }
    AnimationPtr make(float delay, unsigned loops = 1) {
        auto a = Animation::create();
        for (const auto& n : names) a->addSpriteFrameWithName(n);
        a->setDelayPerUnit(delay);
        a->setLoops(loops);
        return a;
    }
    // Gives the index in names of the frame on display, or -1 when the sprite shows none of the
    // four cells, as it does with test/column.png.
    int shown(const SpritePtr& s) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (s->isFrameDisplayed(SpriteFrameCache::getInstance().getSpriteFrameByName(names[i]))) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    std::vector<std::string> names;
};

TEST_F(AnimationTest, EachFrameShowsForItsTime) {
    auto s = add<Sprite>("s");
    auto a = make(0.1f);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    s->runAction(Animate::create(a));
    // Steps of 0.05 s: frame k shows from k * 0.1 s.
    const int expected[] = {0, 1, 1, 2, 2, 3, 3, 3};
    // The first step ends at 0.05 s, still in frame 0, and the second at 0.1 s, where frame 1
    // begins. The eighth ends at 0.4 s, when the action is over and the last frame stays on.
    for (int i = 0; i < 8; ++i) {
        step(1, 0.05f);
        EXPECT_EQ(shown(s), expected[i]) << "after " << (i + 1) * 0.05f << " s";
    }
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, DelayUnitsLengthenSingleFrames) {
    auto s = add<Sprite>("s");
    auto a = Animation::create();
    a->addSpriteFrameWithName(names[0], 3.0f);
    a->addSpriteFrameWithName(names[1], 1.0f);
    a->setDelayPerUnit(0.1f);
    s->runAction(Animate::create(a));
    // Three units of 0.1 s hold frame 0 until 0.3 s: it still shows at 0.2 s, and the next step
    // reaches frame 1.
    step(2, 0.1f);
    EXPECT_EQ(shown(s), 0);
    step(1, 0.1f);
    EXPECT_EQ(shown(s), 1);
}

TEST_F(AnimationTest, RepeatedForeverEveryCycleStartsAtFrameZero) {
    auto s = add<Sprite>("s");
    s->runAction(RepeatForever::create(Animate::create(make(0.1f))));
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        step(1, 0.1f);
        seen.push_back(shown(s));
    }
    // Every cycle of 0.4 s shows 1, 2, 3 and then frame 0 of the next cycle.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(AnimationTest, LoopsPlayTheFramesAgainAndRestoreTheOriginal) {
    auto s = Sprite::createWithSpriteFrameName("test/column.png");
    scene->addChild(s);
    auto a = make(0.1f, 2);
    a->setRestoreOriginalFrame(true);
    // The duration counts the loops: 4 frames of 0.1 s, played twice.
    EXPECT_FLOAT_EQ(a->getDuration(), 0.8f);
    s->runAction(Animate::create(a));
    step(5, 0.1f);
    EXPECT_EQ(shown(s), 1);  // 0.5 s: the second cycle's frame 1
    step(3, 0.1f);
    EXPECT_EQ(shown(s), -1);
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::getInstance().getSpriteFrameByName("test/column.png")));
}

TEST_F(AnimationTest, CacheKeepsNamedAnimationsAndReadsFiles) {
    auto& cache = AnimationCache::getInstance();
    cache.addAnimation(make(0.2f), "walk");
    ASSERT_TRUE(cache.getAnimation("walk"));
    EXPECT_FLOAT_EQ(cache.getAnimation("walk")->getDelayPerUnit(), 0.2f);
    cache.removeAnimation("walk");
    EXPECT_FALSE(cache.getAnimation("walk"));

    enginetest::LogCapture log;
    EXPECT_FALSE(cache.addAnimationsWithFile("test/no_animations.json"));
    // The file that could not be read adds nothing, and "walk" was removed above.
    EXPECT_EQ(cache.animationCount(), 0u);
}

TEST_F(AnimationTest, AnimateOnANodeThatIsNotASpriteIsLoggedAndHarmless) {
    enginetest::LogCapture log;
    auto n = add("plain");
    n->runAction(Animate::create(make(0.1f)));
    step(5, 0.1f);
    EXPECT_TRUE(log.hasError("not a sprite"));
}

}  // namespace
