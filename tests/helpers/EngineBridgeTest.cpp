/*
 * Checks the helpers that stand between the game code and the engine: sizes and scale, the running
 * scene, the platform, the removal of nodes and ready-made tweens. Some values are stored once and
 * stay as they were, others are asked from the director each time, and the tests change the
 * director in between to tell the two apart. The removal and tween tests step frames of 0.25 s,
 * since a released node or a finished action only shows after the right frame. Stored values
 * outlast a single test, so the fixture resets them before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/helpers/EngineActionHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/Timer.h"
#include "engine/actions/ActionInterval.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "tests/helpers/HelpersTest.h"

namespace {

class EngineBridge : public helperstest::HelpersTest {
protected:
    // The helpers keep their values outside the fixture, so both are reset here and again in
    // TearDown; a size loaded by one test would otherwise be found by the next.
    void SetUp() override {
        HelpersTest::SetUp();
        engineglobal::reset();
        engineHelper::reset();
    }
    void TearDown() override {
        engineglobal::reset();
        engineHelper::reset();
        HelpersTest::TearDown();
    }
};

TEST_F(EngineBridge, WinSizeKeepsTheSizeOfLoadTime) {
    director().setDesignResolutionSize({1136, 640}, engine::ResolutionPolicy::ExactFit);
    engineglobal::load();
    EXPECT_EQ(WIN_SIZE, engine::Size(1136, 640));
    // Half of the size: 1136 / 2 = 568 and 640 / 2 = 320.
    EXPECT_EQ(WIN_CENTER, engine::Vec2(568, 320));

    director().setDesignResolutionSize({800, 600}, engine::ResolutionPolicy::ExactFit);
    engineglobal::load();  // loaded once: nothing changes
    // The director does follow the new size, which proves that the old values below come from the
    // first load and not from a change that had no effect.
    EXPECT_EQ(director().getWinSize(), engine::Size(800, 600));
    EXPECT_EQ(WIN_SIZE, engine::Size(1136, 640));
    EXPECT_EQ(WIN_CENTER, engine::Vec2(568, 320));
}

TEST_F(EngineBridge, ConstantsAndContentScaleConversions) {
    EXPECT_EQ(ccp(3, 4), engine::Vec2(3, 4));
    EXPECT_EQ(ARIAL_FONT_NAME, "Arial");
    EXPECT_EQ((std::vector<int>{CCEVENT_TOUCHBEGAN, CCEVENT_TOUCHMOVED, CCEVENT_TOUCHENDED, CCEVENT_TOUCHCANCELLED}),
              (std::vector<int>{0, 1, 2, 3}));
    director().setContentScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(contentScaleFactor(), 2.0f);  // asked anew
    // At a scale of 2 a pixel position is halved and a point position doubled.
    EXPECT_EQ(pixelsToPoints({10, 20}), engine::Vec2(5, 10));
    EXPECT_EQ(pointsToPixels({10, 20}), engine::Vec2(20, 40));
}

TEST_F(EngineBridge, CachedMetricsAreEmptyBeforeInitAndNotRefreshed) {
    // Without init there is no value at all, not a size of zero, so callers have to test before
    // they read.
    EXPECT_FALSE(engineHelper::getWinSize().has_value());
    EXPECT_FALSE(engineHelper::getVisibleSize().has_value());
    EXPECT_FALSE(engineHelper::getVisibleOrigin().has_value());
    engineHelper::init();
    ASSERT_TRUE(engineHelper::getWinSize().has_value());
    // A copy, not a reference, so the comparison at the end has something to differ from.
    const engine::Size cached = *engineHelper::getWinSize();
    EXPECT_EQ(cached, director().getWinSize());
    EXPECT_EQ(*engineHelper::getVisibleSize(), director().getVisibleSize());
    EXPECT_EQ(*engineHelper::getVisibleOrigin(), director().getVisibleOrigin());
    director().setDesignResolutionSize({640, 480}, engine::ResolutionPolicy::ExactFit);
    EXPECT_EQ(*engineHelper::getWinSize(), cached);
}

TEST_F(EngineBridge, RunningSceneIsAskedLive) {
    EXPECT_EQ(engineHelper::getRunningScene(), scene);
    auto next = engine::Scene::create();
    engineHelper::setScene(next);
    // The fixture already has a running scene, so the new one takes over only in the next frame.
    step();
    EXPECT_EQ(engineHelper::getRunningScene(), next);
}

// Uses no fixture because it has to begin without a running scene. It opens its own backend and
// resets the director at both ends, so that no scene is left for another test.
TEST(EngineHelperScene, SetSceneStartsTheControllerThenReplaces) {
    engine::Director::resetInstance();
    engine::HeadlessBackend backend;
    ASSERT_TRUE(backend.open());
    EXPECT_EQ(engineHelper::getRunningScene(), nullptr);
    auto a = engine::Scene::create();
    auto b = engine::Scene::create();
    engineHelper::setScene(a);
    // No scene was running, so the first one starts at once without a frame; the second one below
    // needs a step to replace it.
    EXPECT_EQ(engineHelper::getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    engineHelper::setScene(b);
    backend.step(1);
    EXPECT_EQ(engineHelper::getRunningScene(), b);
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    backend.close();
    engine::Director::resetInstance();
}

TEST_F(EngineBridge, TargetPlatformOfThisBuildAndItsOverride) {
#if defined(__linux__) && !defined(__ANDROID__)
    EXPECT_EQ(engineHelper::getTargetPlatform(), TargetPlatform::Linux);
#endif
    EXPECT_FALSE(engineHelper::isPhonePlatform(engineHelper::getTargetPlatform()));
    // From here on the platform reported is the override. The later calls pass a platform of their
    // own and are not affected by it.
    engineHelper::setTargetPlatform(TargetPlatform::iPad);
    EXPECT_EQ(engineHelper::getTargetPlatform(), TargetPlatform::iPad);
    EXPECT_TRUE(engineHelper::isPhonePlatform(TargetPlatform::Android));
    EXPECT_TRUE(engineHelper::isPhonePlatform(TargetPlatform::iPhone));
    EXPECT_FALSE(engineHelper::isPhonePlatform(TargetPlatform::Windows));
}

TEST_F(EngineBridge, SafeRemovalDefersTheReleaseAndHonoursCleanup) {
    struct Case {
        bool cleanup;
        bool actionsAfter;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.cleanup ? "cleanup" : "no cleanup");
        auto node = add("n");
        // Lasts 10 s, far longer than the single frame of this test, so an action that is gone was
        // stopped by the cleanup and did not simply end.
        node->runAction(engine::MoveBy::create(10.0f, {10, 0}));
        std::weak_ptr<engine::Node> watch = node;
        engine::Node* raw = node.get();
        // Gives up the test's own reference, so only the scene keeps the node alive. The weak
        // pointer watches its end, and raw may be used only until the step below.
        node.reset();
        engineHelper::safeRemoveFromParent(raw, c.cleanup);
        EXPECT_EQ(raw->getParent(), nullptr);
        // The node has left its parent but has to live until the end of the frame, so that code
        // still working on it does not lose it.
        ASSERT_FALSE(watch.expired()) << "released before the end of the frame";
        EXPECT_EQ(raw->getNumberOfRunningActions() > 0, c.actionsAfter);
        step();
        EXPECT_TRUE(watch.expired());
    }
}

TEST_F(EngineBridge, NodeMayRemoveItselfFromItsOwnTimer) {
    auto node = add("self");
    std::weak_ptr<engine::Node> watch = node;
    engine::Node* raw = node.get();
    node.reset();
    timer t;
    t.start(0.25f, [&](float) {
        engineHelper::safeRemoveFromParent(raw, true);
        EXPECT_FALSE(watch.expired());
        // Stops the timer in its first call. The node is released after this frame, and another
        // call would use raw on a dead node.
        t.stop();
    });
    step(2);
    EXPECT_TRUE(watch.expired());
}

TEST_F(EngineBridge, SafeRemoveChildLeavesOtherParentsAlone) {
    auto parent = add("parent");
    auto other = add("other");
    auto child = add("child", -1, parent.get());
    // The child belongs to another parent, so the call must change nothing.
    engineHelper::safeRemoveChild(other.get(), child.get(), true);
    EXPECT_EQ(child->getParent(), parent.get());
    engineHelper::safeRemoveChild(parent.get(), child.get(), true);
    EXPECT_EQ(child->getParent(), nullptr);
    // Null and a node without a parent are both accepted and do nothing.
    engineHelper::safeRemoveFromParent(nullptr, true);
    engineHelper::safeRemoveFromParent(child.get(), true);  // no parent any more: nothing
}

// ---- tweens ----

struct RemovalCase {
    std::string name;
    engine::FiniteTimeActionPtr action;
    // Frames of 0.25 s after which the node is still attached, and after
    // which it is gone (the removal runs in the frame that reaches its time).
    int framesAttached;
    // Counted from the start of the action, not from framesAttached; the loop steps only the
    // difference.
    int removedAfter;
};

TEST_F(EngineBridge, RemovalTweensWaitAndFadeAsLongAsAskedAndNoLonger) {
    // A removal comes after delay plus fade: 0.5 + 0.5 = 1 s is four frames, so the node is still
    // there after three. Negative times count as zero, and with no time at all the removal runs in
    // the first frame. The 2 in the ease cases shapes the fade and adds no time.
    const std::vector<RemovalCase> cases = {
        {"delayFadoutRemove(0, 0)", engineActionHelper::delayFadoutRemove(0, 0), 0, 1},
        {"delayFadoutRemove(-1, -1)", engineActionHelper::delayFadoutRemove(-1, -1), 0, 1},
        {"delayRemove(0)", engineActionHelper::delayRemove(0), 0, 1},
        {"delayRemove(0.5)", engineActionHelper::delayRemove(0.5f), 1, 2},
        {"delayFadoutRemove(0.5, 0.5)", engineActionHelper::delayFadoutRemove(0.5f, 0.5f), 3, 4},
        {"delayEaseInFadoutRemove(0, 2, 0.5)", engineActionHelper::delayEaseInFadoutRemove(0, 2, 0.5f), 1, 2},
        {"delayEaseOutFadoutRemove(0.25, 2, 0)", engineActionHelper::delayEaseOutFadoutRemove(0.25f, 2, 0), 0, 1},
        {"removeWhenActionFinish(move 0.5, 0, 0)",
         engineActionHelper::removeWhenActionFinish(engine::MoveBy::create(0.5f, {5, 0}), 0, 0), 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test keeps its own reference, so the node can still be asked for its parent after
        // the removal.
        auto node = add("tweened");
        node->runAction(c.action);
        step(c.framesAttached);
        EXPECT_NE(node->getParent(), nullptr);
        step(c.removedAfter - c.framesAttached);
        EXPECT_EQ(node->getParent(), nullptr);
    }
}

TEST_F(EngineBridge, RemovalWithoutFadeKeepsTheOpacityAndWithFadeEndsAtZero) {
    auto plain = add("plain");
    plain->runAction(engineActionHelper::delayFadoutRemove(0, 0));
    step();
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(plain->getOpacity(), 255);

    auto faded = add("faded");
    // 0.25 s of delay and 0.5 s of fade make three frames. After two of them the fade is half
    // done, and after the third it has reached zero.
    faded->runAction(engineActionHelper::delayFadoutRemove(0.25f, 0.5f));
    step(2);
    EXPECT_GT(faded->getOpacity(), 0);
    EXPECT_LT(faded->getOpacity(), 255);
    step(1);
    EXPECT_EQ(faded->getOpacity(), 0);
}

TEST_F(EngineBridge, FadeInTweensStartAfterTheDelay) {
    struct Case {
        std::string name;
        engine::FiniteTimeActionPtr action;
    };
    const std::vector<Case> cases = {
        {"delayFadeIn", engineActionHelper::delayFadeIn(0.5f, 0.5f)},
        {"delayEaseInFadeIn", engineActionHelper::delayEaseInFadeIn(0.5f, 2, 0.5f)},
        {"delayEaseOutFadeIn", engineActionHelper::delayEaseOutFadeIn(0.5f, 2, 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = add("fading");
        node->setOpacity(0);
        node->runAction(c.action);
        // Two frames use up the delay of 0.5 s with the opacity untouched; the next two are the
        // fade. Unlike the removal tweens, the node stays attached at the end.
        step(2);
        EXPECT_EQ(node->getOpacity(), 0);
        step(2);
        EXPECT_EQ(node->getOpacity(), 255);
        EXPECT_NE(node->getParent(), nullptr);
    }
}

TEST_F(EngineBridge, MoveToStartsAtTheSourceEndsAtTheTargetAndCarriesTheTag) {
    auto node = add("mover");
    // Placed far from the path on purpose: the tween has to put the node at (10, 20) first instead
    // of moving it from here.
    node->setPosition(500, 500);
    auto action = engineActionHelper::moveTo(10, 20, 110, 220, 1.0f, 77);
    EXPECT_EQ(action->getTag(), 77);
    node->runAction(action);
    step(2);
    // Half of the second has passed, so the node is midway: (10 + 110) / 2 = 60 and (20 + 220) / 2
    // = 120.
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 120, 1e-3);
    EXPECT_NE(node->getActionByTag(77), nullptr);
    step(2);
    EXPECT_EQ(node->getPosition(), engine::Vec2(110, 220));
}

TEST_F(EngineBridge, ElasticScalesEndExactlyOnTheScale) {
    for (auto action : {engineActionHelper::easeElasticInScale(2, 3, 0.5f, 0.3f),
                        engineActionHelper::easeElasticOutScale(2, 3, 0.5f, 0.3f)}) {
        auto node = add("scaled");
        node->runAction(action);
        // Two frames cover the 0.5 s of the tween. An elastic curve swings past its target on the
        // way, so only the end is checked, and there x and y must have their own scales.
        step(2);
        EXPECT_FLOAT_EQ(node->getScaleX(), 2);
        EXPECT_FLOAT_EQ(node->getScaleY(), 3);
    }
}

}  // namespace
