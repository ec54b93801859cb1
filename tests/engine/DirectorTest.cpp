/*
 * Checks how the director starts, replaces and ends scenes, fits the design size to the frame, and
 * runs the work tied to a frame. Most tests use the shared fixture, which provides a fresh
 * director, an open headless backend and a running scene, and they advance time with step(), a
 * quarter second per frame by default. Changes asked for during a frame, such as a new scene, the
 * end of the program or a frame to be written, take effect at a later point of the loop, so the
 * tests compare the state before and after stepping. DirectorStart manages the director itself
 * because it needs one without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"

namespace {

using namespace engine;
using enginetest::EngineTest;
using enginetest::LogCapture;

class DirectorTest : public EngineTest {};

TEST(DirectorStart, FirstSceneRunsAtOnceAndTheSecondReplacesItInTheNextFrame) {
    Director::resetInstance();
    auto a = Scene::create();
    auto b = Scene::create();
    Director& d = Director::instance();
    EXPECT_EQ(d.getRunningScene(), nullptr);
    d.replaceScene(a);  // nothing runs yet: starts with it
    EXPECT_EQ(d.getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    // With a scene running, runWithScene behaves like replaceScene: the new scene only waits, and
    // the switch happens inside mainLoop. Code that asks for the running scene right after the
    // call still gets the old one.
    d.runWithScene(b);  // something runs: a replacement
    EXPECT_EQ(d.getRunningScene(), a);
    d.mainLoop(0.1f);
    EXPECT_EQ(d.getRunningScene(), b);
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    d.replaceScene(b);  // the running scene itself: nothing happens
    d.mainLoop(0.1f);
    EXPECT_TRUE(b->isRunning());
    // The test still holds b, so the scene outlives the director. The reset must therefore stop it
    // explicitly and not rely on its destruction.
    Director::resetInstance();
    EXPECT_FALSE(b->isRunning());
}

// The frame and the viewport are in frame pixels, while win, visible and origin are in design
// units. The scales are pixels per design unit.
struct FitCase {
    std::string name;
    Size frame;
    ResolutionPolicy policy;
    Size win;
    Size visible;
    Vec2 origin;
    float scaleX;
    float scaleY;
    Rect viewport;
};

TEST_F(DirectorTest, DesignSizeFitPerPolicy) {
    // The two candidate scales are frame / design per axis. For the 2048 x 1536 tablet they are
    // 2048 / 1136 = 1.8028 and 1536 / 640 = 2.4. ShowAll takes the smaller: the picture is 640 *
    // 1.8028 = 1153.8 high, leaving bars of (1536 - 1153.8) / 2 = 191.1. NoBorder takes the
    // larger: the picture is 1136 * 2.4 = 2726.4 wide and starts at -339.2, so only 2048 / 2.4 =
    // 853.3 units show, from 141.3 on. ExactFit keeps both scales and distorts.
    const std::vector<FitCase> cases = {
        {"design-sized frame, fixed width",
         {1136, 640},
         ResolutionPolicy::FixedWidth,
         {1136, 640},
         {1136, 640},
         {},
         1,
         1,
         {0, 0, 1136, 640}},
        {"wide phone, fixed height",
         {2340, 1080},
         ResolutionPolicy::FixedHeight,
         {1386.6667f, 640},
         {1386.6667f, 640},
         {},
         1.6875f,
         1.6875f,
         {0, 0, 2340, 1080}},
        {"tablet, fixed width",
         {2048, 1536},
         ResolutionPolicy::FixedWidth,
         {1136, 852},
         {1136, 852},
         {},
         1.8028169f,
         1.8028169f,
         {0, 0, 2048, 1536}},
        {"tablet, show all",
         {2048, 1536},
         ResolutionPolicy::ShowAll,
         {1136, 640},
         {1136, 640},
         {},
         1.8028169f,
         1.8028169f,
         {0, 191.0986f, 2048, 1153.8028f}},
        {"tablet, no border",
         {2048, 1536},
         ResolutionPolicy::NoBorder,
         {1136, 640},
         {853.3333f, 640},
         {141.3333f, 0},
         2.4f,
         2.4f,
         {-339.2f, 0, 2726.4f, 1536}},
        {"tablet, exact fit",
         {2048, 1536},
         ResolutionPolicy::ExactFit,
         {1136, 640},
         {1136, 640},
         {},
         1.8028169f,
         2.4f,
         {0, 0, 2048, 1536}},
    };
    for (const auto& c : cases) {
        // Both sizes are set for each case, so no case depends on the one before it. FixedWidth
        // and FixedHeight keep one design side and derive the other: 2340 / (1080 / 640) =
        // 1386.67.
        director().setFrameSize(c.frame);
        director().setDesignResolutionSize({1136, 640}, c.policy);
        EXPECT_TRUE(director().getWinSize().fuzzyEquals(c.win, 1e-3f)) << c.name;
        EXPECT_TRUE(director().getVisibleSize().fuzzyEquals(c.visible, 1e-3f)) << c.name;
        EXPECT_TRUE(director().getVisibleOrigin().fuzzyEquals(c.origin, 1e-3f)) << c.name;
        EXPECT_NEAR(director().getScaleX(), c.scaleX, 1e-5) << c.name;
        EXPECT_NEAR(director().getScaleY(), c.scaleY, 1e-5) << c.name;
        // Viewport values are in the thousands, where float error is larger, hence the wider
        // tolerance.
        EXPECT_TRUE(director().getViewportRect().fuzzyEquals(c.viewport, 1e-2f)) << c.name;
    }
}

// Frame y grows downwards and design y upwards, so the top of the viewport maps to 640 and its
// bottom to 0. The bars must be subtracted first: for the centre, (768 - 191.1) / 1.8028 = 320.
TEST_F(DirectorTest, FramePixelsMapToDesignSpaceWithYUp) {
    director().setFrameSize({2048, 1536});
    director().setDesignResolutionSize({1136, 640}, ResolutionPolicy::ShowAll);
    const Rect vp = director().getViewportRect();
    EXPECT_TRUE(director().convertFrameToDesign({0, vp.getMinY()}).fuzzyEquals({0, 640}, 1e-2f));
    EXPECT_TRUE(director().convertFrameToDesign({1024, 768}).fuzzyEquals({568, 320}, 1e-2f));
    EXPECT_TRUE(director().convertFrameToDesign({2048, vp.getMaxY()}).fuzzyEquals({1136, 0}, 1e-2f));
    EXPECT_TRUE(director().convertDesignToFrame({568, 320}).fuzzyEquals({1024, 768}, 1e-2f));
}

// A refused value logs one error and leaves the earlier setting in force, so the getters still
// give what a fresh director had.
TEST_F(DirectorTest, InvalidSizesAreRefused) {
    LogCapture log;
    director().setFrameSize({0, 100});
    director().setDesignResolutionSize({-1, 640}, ResolutionPolicy::ShowAll);
    director().setContentScaleFactor(0);
    director().setAnimationInterval(-1);
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(director().getFrameSize(), (Size{1136, 640}));
    EXPECT_EQ(director().getContentScaleFactor(), 1.0f);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(DirectorTest, FramesCountAndPauseHoldsTheClockButKeepsDrawing) {
    const auto frames = director().getTotalFrames();
    auto n = add("n");
    n->runAction(MoveBy::create(1, {100, 0}));
    step(2);
    EXPECT_EQ(director().getTotalFrames(), frames + 2);
    EXPECT_FLOAT_EQ(director().getDeltaTime(), 0.25f);
    director().pause();
    step(2);
    // Two steps of 0.25 s at 100 units per second gave 50, and the two paused steps add nothing.
    EXPECT_EQ(n->getPositionX(), 50);
    // All four frames were drawn, the paused ones included. Using the director's frame count as
    // the base works because both counters started together in SetUp.
    EXPECT_EQ(backend.recordingRenderer().framesDrawn(), frames + 4);
    director().resume();
    // Resuming does not make up for the paused time: one step adds 25, not 75.
    step(1);
    EXPECT_EQ(n->getPositionX(), 75);
}

TEST_F(DirectorTest, EndStopsAtTheEndOfTheFrame) {
    int ticks = 0;
    auto n = add("n");
    // An interval of 0 calls back in each frame, so a loop that went on after end() would show up
    // as more than one tick in the five steps.
    n->schedule(
        [&](float) {
            ++ticks;
            director().end();
        },
        0.0f);
    step(5);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(director().isEnded());
    EXPECT_FALSE(n->isRunning());
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(DirectorTest, ResetDropsEveryCallbackActionAndListener) {
    auto n = add("n");
    int owner = 0;
    director().getScheduler().schedule([](float) {}, &owner, ScheduleOptions{});
    n->runAction(MoveBy::create(1, {1, 0}));
    director().getEventDispatcher().addCustomEventListener("e", [](EventCustom*) {});
    // The backend is closed before the director goes, the same order as in TearDown, which runs
    // again afterwards.
    backend.close();
    Director::resetInstance();
    // The node is still alive through n, so it must have been stopped by the reset.
    EXPECT_FALSE(n->isRunning());
    Director& fresh = Director::instance();
    EXPECT_EQ(fresh.getRunningScene(), nullptr);
    EXPECT_EQ(fresh.getScheduler().scheduledCount(), 1u);  // the action manager's own update
    EXPECT_EQ(fresh.getActionManager().getNumberOfRunningActions(), 0u);
    EXPECT_EQ(fresh.getEventDispatcher().getListenerCount(), 0u);
    EXPECT_EQ(fresh.getTotalFrames(), 0u);
}

TEST_F(DirectorTest, ReleasePoolKeepsObjectsForTheFrame) {
    auto object = std::make_shared<int>(1);
    std::weak_ptr<int> watch = object;
    // The move leaves the director as the only owner, so the weak pointer shows exactly when the
    // pool lets go.
    director().releaseAtFrameEnd(std::move(object));
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(director().getReleasePoolSize(), 1u);
    step();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(director().getReleasePoolSize(), 0u);
}

TEST_F(DirectorTest, SceneTakesTheWindowSize) {
    director().setFrameSize({2340, 1080});
    director().setDesignResolutionSize({1136, 640}, ResolutionPolicy::FixedHeight);
    // The size is taken from the window at creation, so the design resolution has to be set before
    // the scene is made.
    EXPECT_TRUE(Scene::create()->getContentSize().fuzzyEquals({1386.6667f, 640}, 1e-3f));
}

TEST_F(DirectorTest, AFrameRequestIsWrittenAfterTheNextFrameIsDrawnAndAnsweredOnce) {
    struct Write {
        std::string path;
        std::uint64_t framesDrawn;
    };
    // Each write notes how many frames had been drawn at that moment, which lets the test prove
    // the order of drawing and writing.
    std::vector<Write> writes;
    bool writerSucceeds = true;
    const int owner = 0;
    director().setFrameWriter(&owner, [&](const std::string& path) {
        writes.push_back({path, backend.recordingRenderer().framesDrawn()});
        return writerSucceeds;
    });
    ASSERT_TRUE(director().canWriteFrames());

    std::vector<std::string> answers;
    const auto drawn = backend.recordingRenderer().framesDrawn();
    director().writeNextFrame("a.png", [&](bool ok) {
        answers.push_back(std::string("a ") + (ok ? "written" : "failed"));
        // Asked from an answer: the frame after.
        director().writeNextFrame(
            "b.png", [&](bool ok2) { answers.push_back(std::string("b ") + (ok2 ? "written" : "failed")); });
    });
    EXPECT_TRUE(writes.empty()) << "nothing before a frame";
    // The answer to "a" asks for "b" while the requests of this frame are being handled. That
    // request must wait, so this step yields a single write.
    step(1);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].path, "a.png");
    EXPECT_EQ(writes[0].framesDrawn, drawn + 1) << "written after that frame was drawn";
    EXPECT_EQ(answers, (std::vector<std::string>{"a written"}));
    writerSucceeds = false;
    // The first of these frames handles "b" and the second finds nothing to do. The writer was
    // called for "b" and returned false, so there are two writes but one failed answer.
    step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"a written", "b failed"}));
    EXPECT_EQ(writes.size(), 2u);

    // Only the owner takes its writer away; without one a request fails.
    const int other = 0;
    // Both ints hold 0, so the owner is recognised by its address and not by its value.
    director().clearFrameWriter(&other);
    EXPECT_TRUE(director().canWriteFrames());
    director().clearFrameWriter(&owner);
    EXPECT_FALSE(director().canWriteFrames());
    director().writeNextFrame("c.png",
                              [&](bool ok) { answers.push_back(std::string("c ") + (ok ? "written" : "failed")); });
    // The request is accepted without a writer and answered with false at the next frame. The
    // number of writes stays at two.
    step(1);
    EXPECT_EQ(answers.back(), "c failed");
    EXPECT_EQ(writes.size(), 2u);

    // A request still waiting when the director goes is dropped unanswered.
    director().writeNextFrame("d.png", [&](bool) { answers.push_back("d"); });
    const auto count = answers.size();
    // Here the director goes before the backend is closed, the reverse of the fixture's order, so
    // the close in TearDown must cope with that.
    engine::Director::resetInstance();
    EXPECT_EQ(answers.size(), count);
}

}  // namespace
