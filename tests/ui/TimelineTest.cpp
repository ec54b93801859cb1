// Timelines and the layout-animation node: frame events and end hooks in
// order, loops, speed, pause, keyframe values, and callbacks that replay.
#include <string>
#include <vector>

#include "engine/layout/XCSBNode.h"
#include "engine/render/Sprite.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace engine;
using uitest::LogCapture;
using uitest::TempLayoutRoot;

// Runs timelines on a headless director and checks what their hooks leave behind: strings of the
// form name@frame, or a plain counter. The first fixture runs a timeline itself as an action on a
// loaded tree; the second leaves that to XCSBNode, which loads a layout and plays its animations
// by name. The usual path is to load, put the content on the running scene, set the hooks, play,
// then step frames and compare. The expected numbers rest on one step of this length moving an
// animation of speed 1 by one frame.
constexpr float kFrame = 1.0f / 60.0f;

class TimelineTest : public uitest::UiTest {
protected:
    // The sample tree on the scene with its timeline running on it, logging
    // every event frame and end hook into `seen`.
    void loadSample() {
        LayoutLoadOptions o;
        o.withTimeline = true;
        LayoutResult r = LayoutLoader::instance().load("sample/all_widgets", o);
        ASSERT_TRUE(r.ok());
        root = r.node;
        timeline = r.timeline;
        scene->addChild(root);
        root->runAction(timeline);
        // Name and frame go into one string, so a single comparison of the vector checks which
        // events came, on which frames and in what order.
        timeline->setFrameEventCallFunc(
            [this](const EventFrame& f) { seen.push_back(f.getEvent() + "@" + std::to_string(f.getFrameIndex())); });
        // This hook gets no argument, so it asks the timeline; the entry shows the frame the
        // timeline reports while the hook runs.
        timeline->setLastFrameCallFunc(
            [this] { seen.push_back("last@" + std::to_string(timeline->getCurrentFrame())); });
    }

    NodePtr root;
    TimelinePtr timeline;
    std::vector<std::string> seen;
};

TEST_F(TimelineTest, EventFramesAndTheLastFrameHookFireInOrder) {
    loadSample();
    ASSERT_TRUE(timeline->play("show", false));
    EXPECT_TRUE(seen.empty());  // nothing runs during the call
    // 29 steps from frame 0 stop one short of the end at 30.
    step(29, kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"event@10"}));
    EXPECT_TRUE(timeline->isPlaying());
    // The thirtieth step lands on the last frame, where the frame's own event comes before the end
    // hook.
    step(1, kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"event@10", "showEnd@30", "last@30"}));
    EXPECT_FALSE(timeline->isPlaying());
    // A finished animation stays on its last frame: more steps neither move it nor run the hook
    // again.
    step(30, kFrame);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
}

TEST_F(TimelineTest, ALongStepReachesEveryFrameItPasses) {
    loadSample();
    timeline->play("animation0", false);
    // Two seconds are 120 frames, twice the length of the animation. The events passed on the way
    // still come one by one, and the hook reports 60, not 120.
    step(1, 2.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"event@10", "showEnd@30", "event@45", "last@60"}));
}

TEST_F(TimelineTest, LoopedAnimationRunsTheHookAtEveryPass) {
    loadSample();
    timeline->play("animation0");  // looped by the file
    EXPECT_TRUE(timeline->isLoop());
    // Frames 0..60 make a pass of 61 frames; two passes and the first frames of a third.
    step(61 * 2 + 11, kFrame);
    // Step 61 wraps to frame 0, step 122 does so again, and step 133 is at frame 11: just past the
    // third event@10 and short of showEnd@30.
    EXPECT_EQ(seen, (std::vector<std::string>{"event@10", "showEnd@30", "event@45", "last@60", "event@10", "showEnd@30",
                                              "event@45", "last@60", "event@10"}));
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, SpeedPauseAndResumeChangeTheFrameReached) {
    loadSample();
    timeline->setTimeSpeed(2.0f);
    timeline->play("show", false);
    // Five steps at double speed cover ten frames.
    step(5, kFrame);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    timeline->pause();
    EXPECT_FALSE(timeline->isPlaying());
    step(10, kFrame);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    timeline->resume();
    // Resuming goes on from frame 10 with the speed kept: ten steps at 2 add twenty frames and end
    // exactly on 30.
    step(10, kFrame);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_FALSE(timeline->isPlaying());

    // An animation's own speed multiplies the timeline's: "blink" runs at 2.
    seen.clear();
    // Back to 1, so that the doubling seen below can come only from the animation.
    timeline->setTimeSpeed(1.0f);
    timeline->play("blink", false);
    step(15, kFrame);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"event@45", "last@60"}));
}

TEST_F(TimelineTest, KeyframesDriveTheNamedNodes) {
    loadSample();
    auto sprite = std::dynamic_pointer_cast<Sprite>(findNodeByName(root.get(), "Sprite_1"));
    auto dot = seekWidgetByName(root.get(), "red_dot_holder");
    auto button = seekWidgetByName(root.get(), "button_Start");
    ASSERT_NE(sprite, nullptr);
    // Going to a frame applies its values at once, without a step, and sends no events: frame 10
    // lies before 15, yet nothing is logged.
    timeline->gotoFrameAndPause(15);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(seen.empty());
    // Scale: linear from 0.5 at 0 to 1.0 at 30.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.75f);
    EXPECT_EQ(sprite->getTexture()->getPath(), "ui/effect/star_0.png");
    timeline->gotoFrameAndPause(45);
    // Scale holds its last keyframe; opacity eases in from 255 to 0 over 31..60.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
    // Frame 45 is 14 frames into the 29 between 31 and 60. The ease squares that share, about
    // 0.233, which leaves an opacity of about 195.6 before toByte.
    const float t = 14.0f / 29.0f;
    EXPECT_EQ(sprite->getOpacity(), toByte(255.0f * (1.0f - t * t)));
    EXPECT_EQ(sprite->getTexture()->getPath(), "ui/effect/star_2.png");
    // A constant ease holds its value until the next keyframe.
    EXPECT_FLOAT_EQ(button->getRotation(), 5.0f);
    EXPECT_TRUE(dot->isVisible());
    timeline->gotoFrameAndPause(50);
    EXPECT_FALSE(dot->isVisible());
    // Going backwards must bring the earlier values back too, here the visible dot and an earlier
    // texture.
    timeline->gotoFrameAndPause(20);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(sprite->getTexture()->getPath(), "ui/effect/star_1.png");
}

TEST_F(TimelineTest, AHookMayStartAnotherAnimation) {
    loadSample();
    // Takes the place of the hook from loadSample; if both ran, each end would be logged twice.
    timeline->setLastFrameCallFunc([this] {
        seen.push_back("last@" + std::to_string(timeline->getCurrentFrame()));
        // The name check ends the chain: without it blink would start itself again at its own end.
        if (timeline->getCurrentAnimationName() == "show") timeline->play("blink", false);
    });
    // An end hook bound to one animation runs before the general last-frame hook, as the expected
    // order shows.
    timeline->setAnimationEndCallFunc("blink", [this] { seen.push_back("blinkEnd"); });
    timeline->play("show", false);
    // 30 steps finish show and 15 steps at blink's own speed of 2 finish blink, so the change
    // inside the hook costs no extra step.
    step(30 + 15, kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"event@10", "showEnd@30", "last@30", "event@45", "blinkEnd", "last@60"}));
}

TEST_F(TimelineTest, UnknownAnimationIsRefusedWithAWarning) {
    loadSample();
    LogCapture log;
    EXPECT_FALSE(timeline->play("nope", true));
    EXPECT_EQ(log.warningsWith("nope"), 1u);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getAnimationNames(), (std::vector<std::string>{"animation0", "show", "blink"}));
}

// ---- the layout-animation node ----

class XCSBNodeTest : public uitest::UiTest {
protected:
    // GoogleTest builds a new fixture for each test, so no file, event or count carries over from
    // one test to the next.
    std::shared_ptr<XCSBNode> node = XCSBNode::create();
    std::vector<std::string> events;
    int lastFrames = 0;

    void listen() {
        node->setFrameEventCallFunc(
            [this](const EventFrame& f) { events.push_back(f.getEvent() + "@" + std::to_string(f.getFrameIndex())); });
        node->setLastFrameCallFunc([this] { ++lastFrames; });
    }
};

TEST_F(XCSBNodeTest, PlaysANamedAnimationWithItsEventFramesAndLastFrameHook) {
    // The name is accepted with its .csb ending here and without it in the tests below.
    ASSERT_TRUE(node->load("sample/effect_anim.csb"));
    scene->addChild(node);
    listen();
    ASSERT_NE(node->getNode(), nullptr);
    EXPECT_NE(findNodeByName(node->getNode().get(), "Sprite_1"), nullptr);
    ASSERT_TRUE(node->play("attack1_1", false));
    EXPECT_TRUE(node->isPlaying());
    // Five steps more than the animation needs: it must stop on frame 20 and run the hook once.
    step(25, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"event@5", "shake@8", "event@15"}));
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FALSE(node->isPlaying());
    EXPECT_EQ(node->getCurrentFrame(), 20);
    auto sprite = std::dynamic_pointer_cast<Sprite>(findNodeByName(node->getNode().get(), "Sprite_1"));
    EXPECT_EQ(sprite->getTexture()->getPath(), "frame_res/effect/hit_1.png");
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 40.0f);
}

TEST_F(XCSBNodeTest, LoopsPausesAndSpeedsUp) {
    ASSERT_TRUE(node->load("sample/effect_anim"));
    scene->addChild(node);
    listen();
    node->play("idle_1", true);
    // Frames 21..40: a pass of 20 frames with an event at 30.
    step(40, kFrame);
    // From 21, step 9 reaches the event at 30 and step 19 the end at 40. Step 20 begins the next
    // pass, so steps 29 and 39 repeat both.
    EXPECT_EQ(events, (std::vector<std::string>{"event@30", "event@30"}));
    EXPECT_EQ(lastFrames, 2);
    node->pauseAnimation();
    const int at = node->getCurrentFrame();
    step(10, kFrame);
    EXPECT_EQ(node->getCurrentFrame(), at);
    EXPECT_FALSE(node->isPlaying());
    node->resumeAnimation();
    node->setTimeSpeed(2.0f);
    EXPECT_FLOAT_EQ(node->getTimeSpeed(), 2.0f);
    // Ten steps at speed 2 make twenty frames, one whole pass, so the end is reached exactly once
    // more.
    step(10, kFrame);
    EXPECT_EQ(lastFrames, 3);
    node->stopAnimation();
    EXPECT_FALSE(node->isPlaying());
}

TEST_F(XCSBNodeTest, TimelineStoppedOnTheContentRunsAgainOnPlay) {
    ASSERT_TRUE(node->load("sample/effect_anim"));
    scene->addChild(node);
    listen();
    // Takes the timeline off the content from outside. play() has to set it running again, or the
    // steps below would advance nothing.
    node->getNode()->stopAllActions();
    node->play("attack1_1", false);
    step(21, kFrame);
    EXPECT_EQ(lastFrames, 1);
}

TEST_F(XCSBNodeTest, AsyncLoadInstallsTheFileOnALaterFrame) {
    scene->addChild(node);
    std::vector<LayoutLoadResult> codes;
    node->loadAsync("sample/effect_anim", [&](LayoutLoadResult c) {
        codes.push_back(c);
        // Hooks and play wait for the callback because play() is refused while the load is
        // pending, as checked below.
        listen();
        node->play("attack1_1", false);
    });
    EXPECT_TRUE(node->isLoading());
    EXPECT_FALSE(node->isLoaded());
    EXPECT_FALSE(node->play("attack1_1", false));
    step();
    EXPECT_EQ(codes, (std::vector<LayoutLoadResult>{LayoutLoadResult::Ok}));
    EXPECT_TRUE(node->isLoaded());
    step(21, kFrame);
    EXPECT_EQ(lastFrames, 1);
}

TEST_F(XCSBNodeTest, CancelledOrOrphanedAsyncLoadNeverCallsBack) {
    int calls = 0;
    node->loadAsync("sample/effect_anim", [&](LayoutLoadResult) { ++calls; });
    node->cancelLoadAsync();
    auto orphan = XCSBNode::create();
    orphan->loadAsync("sample/effect_anim", [&](LayoutLoadResult) { ++calls; });
    // The node has no parent, so this gives up the test's own hold on it while its load is still
    // pending.
    orphan.reset();
    // One step is enough for a load to report in the test above, so three would show a stray
    // callback.
    step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(node->isLoaded());
}

TEST_F(XCSBNodeTest, WithoutAFileOrTimelineItDoesNothing) {
    LogCapture log;
    EXPECT_FALSE(node->load("sample/absent"));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(node->play("idle_1", true));
    EXPECT_FALSE(node->isPlaying());
    // With nothing loaded the getters still answer, with frame 0 and speed 1.
    EXPECT_EQ(node->getCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(node->getTimeSpeed(), 1.0f);

    // From here the loader reads from a temporary folder, until the destructor sets the root back
    // at the end of the test.
    TempLayoutRoot files;
    files.write("plain", R"({"root": {"kind": "Node", "name": "n"}})");
    // A layout without animations is a successful load: the tree is there, the timeline is null
    // and play() returns false.
    ASSERT_TRUE(node->load("plain"));
    EXPECT_EQ(node->getTimeLine(), nullptr);
    EXPECT_FALSE(node->play("idle_1", true));
}

}  // namespace
