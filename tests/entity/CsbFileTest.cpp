// Layout animation files: loading, the reuse cache and its sweep, playing by
// name with the loop table, the end-of-animation and event-frame hooks, the
// removal forms, and the looks of figure models and effects.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "tests/entity/EntityTest.h"
#include "tests/native/TempDir.h"

namespace entitytest {
namespace {

// One step of this length moves a 60 fps timeline by about one frame, so the step counts in the
// tests can be read as animation frames.
constexpr float kFrame = 1.0f / 60.0f;
// The tests ask for a .csb path, while the fixture writes a .json file of the same name under
// res/ui of the loader's root. The path is also the key of the reuse cache.
constexpr const char* kFigure = "fig/a.csb";
constexpr const char* kBare = "fig/bare.csb";

// A figure: "Node"/"Sprite_1" and one timeline of five animations at 60 fps.
constexpr const char* kFigureJson = R"({
  "root": { "kind": "Node", "name": "root", "children": [
    { "kind": "Node", "name": "Node", "children": [
      { "kind": "Sprite", "name": "Sprite_1", "image": "res/test/red.png" } ] } ] },
  "timeline": {
    "fps": 60,
    "animations": [
      { "name": "idle_1", "start": 0, "end": 9 },
      { "name": "run_3", "start": 10, "end": 19 },
      { "name": "attack2_3", "start": 20, "end": 39 },
      { "name": "show_0", "start": 40, "end": 49 },
      { "name": "dance_1", "start": 50, "end": 59 }
    ],
    "tracks": [ { "target": "Node/Sprite_1", "property": "positionX",
                  "keyframes": [ { "frame": 0, "value": 0 }, { "frame": 59, "value": 59 } ] } ],
    "events": [
      { "frame": 22, "name": "event" }, { "frame": 25, "name": "shake" },
      { "frame": 30, "name": "event" }, { "frame": 35, "name": "event" }
    ]
  }
})";

// A file without the body sprite.
constexpr const char* kBareJson = R"({
  "root": { "kind": "Node", "name": "root" },
  "timeline": { "fps": 60, "duration": 9, "animations": [ { "name": "idle_1", "start": 0, "end": 9 } ] }
})";

// Gives each test its own layout root holding the two small files, so frame numbers and animation
// names are known exactly and do not depend on shipped resources.
class Csb : public EntityTest {
protected:
    // The base set-up comes first because it builds the scene whose entity layer the tests attach
    // to. The loader's former root is kept, both for TearDown and for the test that loads shipped
    // files.
    void SetUp() override {
        EntityTest::SetUp();
        std::filesystem::create_directories(dir.path() / "res/ui/fig");
        nativetest::writeAll((dir.path() / "res/ui/fig/a.json").string(), kFigureJson);
        nativetest::writeAll((dir.path() / "res/ui/fig/bare.json").string(), kBareJson);
        oldRoot = engine::LayoutLoader::instance().getRoot();
        engine::LayoutLoader::instance().setRoot(dir.path());
    }
    // Cached nodes and parsed layouts come from this test's directory, and the next test uses the
    // same paths. Both caches are therefore emptied, and the root is put back before the directory
    // member is destroyed.
    void TearDown() override {
        CsbFile::dropCache();
        engine::LayoutLoader::instance().setRoot(oldRoot);
        engine::LayoutLoader::instance().purgeCache();
        EntityTest::TearDown();
    }

    void frames(int n) { step(n, kFrame); }

    // Reads the first component of the light colour. The result is -1 when there is no state or no
    // such uniform; the tests expect values from 0 to 1, so a missing uniform fails a comparison
    // instead of dereferencing null.
    static float baseColour(const engine::GLProgramStatePtr& state) {
        const auto* u = state ? state->getUniform("u_baseColor") : nullptr;
        return u ? u->value[0] : -1.0f;
    }

    nativetest::TempDir dir;
    // Doubles as the way to the shipped resources in the last test.
    std::filesystem::path oldRoot;
};

// Without a completion function, create loads within the call, so node, timeline and size can be
// checked without stepping a frame.
TEST_F(Csb, ASynchronousLoadIsReadyAtOnce) {
    auto f = CsbFileAction::create(layer(), kFigure);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->isValid());
    ASSERT_NE(f->getNode(), nullptr);
    EXPECT_EQ(f->getNode()->getParent(), layer());
    EXPECT_EQ(f->getNode()->getTag(), CsbFile::CSB_TAG);
    EXPECT_EQ(f->getNode()->getLocalZOrder(), 0);
    EXPECT_NE(f->getTimeline(), nullptr);
    EXPECT_EQ(f->getContentSize(), (engine::Size{64, 48}));
}

// Nodes are kept in one stack per path. Here a's node is pushed first and b's second, so the next
// two creations receive b's node and then a's. The bare file has a stack of its own and is not
// touched by them.
TEST_F(Csb, ReuseIsLastInFirstOutPerPath) {
    auto a = CsbFileAction::create(layer(), kFigure);
    auto b = CsbFileAction::create(layer(), kFigure);
    auto other = CsbFile::create(layer(), kBare);
    // The test holds the nodes itself because remove() clears the object's own pointer, and the
    // nodes are needed later for comparison.
    const auto nodeA = a->getNode();
    const auto nodeB = b->getNode();
    a->remove();
    b->remove();
    other->remove();
    EXPECT_FALSE(a->isValid());
    EXPECT_EQ(a->getNode(), nullptr);
    EXPECT_EQ(nodeA->getParent(), nullptr);
    EXPECT_EQ(CsbFile::cachedCount(kFigure), 2u);
    EXPECT_EQ(CsbFile::cachedCount(kBare), 1u);

    auto c = CsbFileAction::create(layer(), kFigure);
    auto d = CsbFileAction::create(layer(), kFigure);
    EXPECT_EQ(c->getNode(), nodeB);
    EXPECT_EQ(d->getNode(), nodeA);
    EXPECT_EQ(CsbFile::cachedCount(kFigure), 0u);
    EXPECT_TRUE(c->isValid());
    EXPECT_EQ(c->getNode()->getParent(), layer());
    // The first object's operations no longer reach the node the new owner holds.
    a->setVisible(false);
    // Object d now owns the node a once had, so the opacity is checked through d's sprite. If a
    // kept a way to the node, a late call from an old owner would change a figure that belongs to
    // someone else.
    a->setOpacity(10);
    EXPECT_TRUE(nodeA->isVisible());
    EXPECT_EQ(d->getSprite()->getOpacity(), 255);
}

TEST_F(Csb, RemovedTwiceIsCachedOnceAndFreshLoadsLeaveTheCache) {
    auto a = CsbFile::create(layer(), kFigure);
    a->remove();
    // A second push of the same node would let two later creations share it, so removing an
    // already removed object must leave the count at 1.
    a->remove();
    EXPECT_EQ(CsbFile::cachedCount(kFigure), 1u);
    // The last argument asks for a fresh load that bypasses the cache. The count staying at 1
    // shows that the cached node was not taken; normal reuse would bring it to 0.
    auto fresh = CsbFile::create(layer(), kFigure, {}, true);
    EXPECT_TRUE(fresh->isLoaded());
    EXPECT_EQ(CsbFile::cachedCount(kFigure), 1u);
    CsbFile::clearAll();
    EXPECT_EQ(CsbFile::cachedTotal(), 0u);
}

// Changes several settings before the removal to show which ones reuse resets: visibility, scale,
// time speed and the playing name return to their defaults, while the position is carried over. A
// caller that reuses a figure has to place it itself.
TEST_F(Csb, ACachedNodeComesBackBeforeCreationReturns) {
    auto a = CsbFileAction::create(layer(), kFigure);
    a->setPosition(30, 40);
    a->setScale(2.0f);
    a->setVisible(false);
    a->setTimeSpeed(3.0f);
    a->playByName("run_3");
    a->remove();

    int calls = 0;
    std::shared_ptr<CsbFileAction> seen;
    // With a cached node the completion runs inside create, so b is not assigned yet when the
    // lambda is called. The lambda therefore stores its argument, and the comparison with b
    // follows after the return.
    auto b = CsbFileAction::create(
        layer(), kFigure,
        [&](const std::shared_ptr<CsbFileAction>& f, int code, std::optional<int> modelId) {
            ++calls;
            seen = f;
            EXPECT_EQ(code, 0);
            EXPECT_EQ(modelId, std::optional<int>(1001));
        },
        false, false, 1001);
    // No frame has been stepped, so this one call can only have come from within create.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, b);
    EXPECT_TRUE(b->isValid());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->getScaleX(), 1.0f);
    EXPECT_EQ(b->getTimeSpeed(), 1.0f);
    EXPECT_FALSE(b->getPlayingAction().has_value());
    // What the last owner left otherwise stays.
    EXPECT_EQ(b->getPosition(), (engine::Vec2{30, 40}));
}

// Age is the number of frames since removal, and only an age above 18,000 is released. Node a goes
// in one frame before b, so after 18,000 more frames their ages are 18,001 and 18,000, and the
// first sweep takes only a.
TEST_F(Csb, TheSweepReleasesNodesOlderThan18000Frames) {
    auto a = CsbFile::create(layer(), kFigure);
    auto b = CsbFile::create(layer(), kFigure);
    // Weak pointers leave the cache as the owner of the removed nodes, so expiry proves that the
    // sweep really released them.
    std::weak_ptr<engine::XCSBNode> nodeA = a->getNode();
    std::weak_ptr<engine::XCSBNode> nodeB = b->getNode();
    a->remove();
    frames(1);
    b->remove();
    a.reset();
    b.reset();
    // Slow frames, so that the 300 s timer stays out of it: age counts frames.
    step(18000, 1.0f / 120.0f);
    CsbFile::sweep();
    EXPECT_TRUE(nodeA.expired());
    EXPECT_FALSE(nodeB.expired());  // exactly 18,000 frames old
    EXPECT_EQ(CsbFile::cachedCount(kFigure), 1u);
    frames(1);
    CsbFile::sweep();
    EXPECT_TRUE(nodeB.expired());
    EXPECT_EQ(CsbFile::cachedTotal(), 0u);
}

TEST_F(Csb, TheSweepTimerRunsEvery300Seconds) {
    // Stretches 300 s over 18,050 frames, about 0.0166 s each. The first 18,000 frames then end
    // near 299.2 s, just before the timer is due, with node a already old enough to be released
    // when it fires.
    const float dt = 300.0f / 18050.0f;
    auto a = CsbFile::create(layer(), kFigure);
    std::weak_ptr<engine::XCSBNode> nodeA = a->getNode();
    a->remove();
    a.reset();
    step(18000, dt);
    // Put in the cache about 50 frames before the timer fires, so this node is far too young for
    // the sweep and must survive it.
    auto b = CsbFile::create(layer(), kBare);
    b->remove();
    EXPECT_FALSE(nodeA.expired());
    step(100, dt);  // the timer has fired at about 18,050 frames
    EXPECT_TRUE(nodeA.expired());
    EXPECT_EQ(CsbFile::cachedCount(kBare), 1u);
}

// Passing a completion function with nothing in the cache makes the load asynchronous. A
// placeholder is on the layer at once, and remove() must take it off and also cancel the pending
// completion.
TEST_F(Csb, ARemovalDuringAnAsyncLoadNeverCallsTheCompletion) {
    int calls = 0;
    auto f = CsbFileAction::create(layer(), kFigure, [&](const auto&, int, std::optional<int>) { ++calls; });
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(f->isValid());
    EXPECT_EQ(layer()->getChildrenCount(), 1u);
    f->remove();
    EXPECT_EQ(layer()->getChildrenCount(), 0u);
    // Gives the load time to finish after the removal. A late result must neither call back nor
    // put a node in the cache.
    frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CsbFile::cachedCount(kFigure), 0u);
}

TEST_F(Csb, AnAsyncLoadCompletesOnALaterFrame) {
    std::vector<int> codes;
    auto f = CsbFileAction::create(layer(), kFigure, [&](const auto& file, int code, std::optional<int>) {
        // The model is already attached and valid when the completion runs, which is why playing a
        // name here takes effect.
        codes.push_back(code);
        // Operations that need the model work from here on.
        file->playByName("run_3");
    });
    // Until then the look operations do nothing and the size is 1 x 1.
    f->setOpacity(5);
    // Look operations made before the load ends are dropped, not queued: the opacity of 5 set
    // above is not applied later, and the sprite still has 255 after loading.
    f->highLightAdd();
    EXPECT_EQ(f->getContentSize(), (engine::Size{1, 1}));
    EXPECT_TRUE(codes.empty());
    frames(3);
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_TRUE(f->isValid());
    EXPECT_EQ(f->getSprite()->getOpacity(), 255);
    EXPECT_EQ(f->getPlayingAction(), std::optional<std::string>("run_3"));
}

// The completion stays silent on failure, so a caller that waits for it has to check isLoaded() by
// other means. Removing the failed objects still takes their nodes off the layer.
TEST_F(Csb, AFailedLoadIsNeitherReportedNorCached) {
    int calls = 0;
    auto lost =
        CsbFileAction::create(layer(), "fig/missing.csb", [&](const auto&, int, std::optional<int>) { ++calls; });
    frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(lost->isLoaded());
    lost->remove();
    // Nor a synchronous one: an empty node must not be handed out later.
    auto sync = CsbFile::create(layer(), "fig/missing.csb");
    EXPECT_FALSE(sync->isLoaded());
    sync->remove();
    EXPECT_EQ(CsbFile::cachedCount("fig/missing.csb"), 0u);
    EXPECT_EQ(layer()->getChildrenCount(), 0u);
}

// Loaded and valid are different states. The file parses, but an action object also needs the
// sprite at Node/Sprite_1, and without it playByName does nothing even though idle_1 is in the
// timeline.
TEST_F(Csb, AFileWithoutTheBodySpriteNeverMakesAValidFigure) {
    auto f = CsbFileAction::create(layer(), kBare);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_FALSE(f->isValid());
    f->playByName("idle_1");
    EXPECT_FALSE(f->getPlayingAction().has_value());
    auto e = CsbFileEffect::create(layer(), kBare);
    e->setHSV(30);  // no sprite: nothing
    EXPECT_EQ(e->getSprite(), nullptr);
}

TEST_F(Csb, TheLoopTableDecidesWithoutAFlag) {
    struct Case {
        const char* name;
        bool looped;
    };
    // The number after the underscore counts for some kinds: idle_5 loops and idle_6 does not,
    // show_2 loops and show_3 does not.
    for (const Case c : {Case{"run_3", true}, Case{"idle_0", true}, Case{"idle_5", true}, Case{"jump3_5", true},
                         Case{"mount_run_1", true}, Case{"show_2", true}, Case{"attack2_3", false},
                         Case{"attack5_5", false}, Case{"dead_1", false}, Case{"hurt_4", false}, Case{"idle_6", false},
                         Case{"show_3", false}, Case{"dance_1", false}}) {
        EXPECT_EQ(CsbFileAction::isLoop(c.name), c.looped) << c.name;
    }
    auto f = CsbFileAction::create(layer(), kFigure);
    f->playByName("run_3");
    EXPECT_TRUE(f->getLoop());
    EXPECT_TRUE(f->getTimeline()->isLoop());
    f->playByName("attack2_3");
    EXPECT_FALSE(f->getTimeline()->isLoop());
    f->playByName("dance_1");
    EXPECT_FALSE(f->getTimeline()->isLoop());
    // An explicit flag wins over the table, which would play this name once.
    f->resetAction("attack2_3", true);
    EXPECT_TRUE(f->getTimeline()->isLoop());
}

// The animation covers frames 20 to 39, so six steps put it a little past 20. Asking for the
// running name again must not move it, so callers may repeat the request each frame; resetAction
// goes back to 20.
TEST_F(Csb, PlayingTheSameNameGoesOnAndResetActionRestarts) {
    auto f = CsbFileAction::create(layer(), kFigure);
    f->playByName("attack2_3");
    frames(6);
    const int at = f->getNode()->getCurrentFrame();
    EXPECT_GT(at, 20);
    f->playByName("attack2_3");
    EXPECT_EQ(f->getNode()->getCurrentFrame(), at);
    f->resetAction("attack2_3");
    EXPECT_EQ(f->getNode()->getCurrentFrame(), 20);
}

// The timeline has "event" at frames 22, 30 and 35, which gives indices 1, 2 and 3, and "shake" at
// 25 is passed over. The count starts again at 1 with each restart.
TEST_F(Csb, EventFramesAreCountedFromOne) {
    auto f = CsbFileAction::create(layer(), kFigure);
    std::vector<int> indices;
    f->registerEventFunc([&](const auto& file, int index) {
        EXPECT_EQ(file, f);
        indices.push_back(index);
    });
    f->playByName("attack2_3");
    frames(25);
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3}));  // "shake" is no counted event
    // Registering replaces the earlier function. The factor of 10 tells the two apart: if the old
    // one were still called, plain 1, 2 and 3 would appear again in the list.
    f->registerEventFunc([&](const auto&, int index) { indices.push_back(index * 10); });
    f->resetAction("attack2_3");
    frames(25);
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 10, 20, 30}));
    f->registerEventFunc(nullptr);
    f->resetAction("attack2_3");
    frames(25);
    EXPECT_EQ(indices.size(), 6u);
}

// The function stays registered from one animation to the next and runs once at the end of each
// unlooped one, until null is registered. The ended animation also clears the playing name.
TEST_F(Csb, TheLastFrameFunctionSkipsLoopedPasses) {
    auto f = CsbFileAction::create(layer(), kFigure);
    int calls = 0;
    f->playByName("idle_1");
    f->registerLastFrameFunc([&] { ++calls; });
    frames(35);  // three passes of a looped animation
    EXPECT_EQ(calls, 0);
    f->playByName("attack2_3");
    frames(25);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(f->getPlayingAction().has_value());
    f->playByName("dance_1");
    frames(15);
    EXPECT_EQ(calls, 2);
    f->registerLastFrameFunc(nullptr);
    f->playByName("attack2_3");
    frames(25);
    EXPECT_EQ(calls, 2);
}

// A delay of zero removes within the call. A delay of 0.5 s is 30 frames, so the object is still
// valid after 20 and cached after 32. removeOnFinish waits for the end of the animation and then
// calls its function once.
TEST_F(Csb, RemovalsAfterADelayAndAtTheEnd) {
    auto now = CsbFile::create(layer(), kFigure);
    now->removeWithArgs(0, 0);
    EXPECT_TRUE(now->isInCache());

    auto later = CsbFile::create(layer(), kFigure);
    later->removeWithArgs(0.5f, 0);
    frames(20);
    EXPECT_TRUE(later->isValid());
    frames(12);
    EXPECT_TRUE(later->isInCache());

    auto atEnd = CsbFile::create(layer(), kFigure);
    int after = 0;
    atEnd->removeOnFinish([&] { ++after; });
    atEnd->playByName("dance_1");
    frames(15);
    EXPECT_TRUE(atEnd->isInCache());
    EXPECT_EQ(after, 1);
    // Each object took the node the one before it left in the cache.
    EXPECT_EQ(CsbFile::cachedCount(kFigure), 1u);
}

// The resume is due after 30 frames. Once the object is removed it must not reach the node, which
// by then may belong to a new owner, so the timeline is still paused 60 frames later.
TEST_F(Csb, PauseAndResumeOfARemovedObjectResumesNothing) {
    auto f = CsbFile::create(layer(), kFigure);
    f->playByName("dance_1");
    f->pauseAndResume(0.5f);
    const auto node = f->getNode();
    EXPECT_TRUE(node->getTimeLine()->isPaused());
    f->remove();
    frames(60);
    EXPECT_TRUE(node->getTimeLine()->isPaused());

    // The other file is used so that this object does not pick up the paused node from the cache.
    // It shows that the resume does happen when the object stays.
    auto g = CsbFile::create(layer(), kBare);
    g->playByName("idle_1");
    g->pauseAndResume(0.5f);
    frames(32);
    EXPECT_FALSE(g->getTimeline()->isPaused());
}

// Kind and suffix are joined to attack2_3, and the frame counts from the start of that animation:
// 20 + 4 = 24. The timeline stops there and no name counts as playing. An unknown name leaves the
// frame unchanged.
TEST_F(Csb, GotoFrameAndPauseOnANamedAnimation) {
    auto f = CsbFileAction::create(layer(), kFigure);
    f->playByName("run_3");
    f->gotoFrameAndPause("attack2", "3", 4);
    EXPECT_EQ(f->getNode()->getCurrentFrame(), 24);
    EXPECT_FALSE(f->getTimeline()->isPlaying());
    EXPECT_FALSE(f->getPlayingAction().has_value());
    f->gotoFrameAndPause("nothing", "3", 1);  // not in the timeline: nothing
    EXPECT_EQ(f->getNode()->getCurrentFrame(), 24);
}

// The light falls from 1 to 0 in equal steps over 0.5 s, or 30 frames, so the first step leaves 1
// - 1/30, about 0.967. At the end the sprite returns to the default state and the function is
// called once.
TEST_F(Csb, LightInAtSixtyFramesASecond) {
    auto f = CsbFileAction::create(layer(), kFigure);
    int calls = 0;
    f->lightIn(0.5f, [&] { ++calls; });
    const auto state = f->getSprite()->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getProgramName(), "cs_highlightAdd");
    EXPECT_FLOAT_EQ(baseColour(state), 1.0f);
    int ticks = 0;
    std::vector<float> values;
    // The sprite giving up this state marks the end of the light. The test keeps its own pointer,
    // so the final value can still be read, and the limit of 100 stops the loop if the end never
    // comes.
    while (f->getSprite()->getGLProgramState() == state && ticks < 100) {
        frames(1);
        ++ticks;
        values.push_back(baseColour(state));
    }
    EXPECT_GE(ticks, 30);
    // One extra frame is allowed because the summed float steps may fall just short of 0.5 s.
    EXPECT_LE(ticks, 31);
    EXPECT_NEAR(values.front(), 1.0f - 1.0f / 30.0f, 0.002);
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
    // Sorted when read backwards means that the value never rises from one frame to the next.
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
    EXPECT_EQ(f->getSprite()->getGLProgramState(), engine::GLProgramState::getDefault());
    EXPECT_EQ(calls, 1);
    frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(Csb, LightOutBrightensAndAnObjectGoneEarlyCallsNothing) {
    auto f = CsbFileAction::create(layer(), kFigure);
    int calls = 0;
    f->lightOut(0.25f, [&] { ++calls; });
    const auto state = f->getSprite()->getGLProgramState();
    EXPECT_FLOAT_EQ(baseColour(state), 0.0f);
    // Five of 15 frames bring the rising light to about 0.33.
    frames(5);
    EXPECT_GT(baseColour(state), 0.2f);
    // The replaced run must not report its end, so the total is 10 and not 11.
    f->lightOut(0.25f, [&] { calls += 10; });  // replaces the running one
    frames(20);
    EXPECT_EQ(calls, 10);

    auto g = CsbFileAction::create(layer(), kFigure);
    int gone = 0;
    g->lightIn(0.5f, [&] { ++gone; });
    frames(5);
    g->remove();
    frames(40);
    EXPECT_EQ(gone, 0);
}

// Each look puts another program state on the sprite, so the state is fetched again after each
// change. Stopping the blur leads to the default state, not back to the highlight set before it.
TEST_F(Csb, LooksOfTheBodySprite) {
    auto f = CsbFileAction::create(layer(), kFigure);
    f->highLightAdd();
    const auto hurt = f->getSprite()->getGLProgramState();
    ASSERT_NE(hurt->getUniform("u_baseColor"), nullptr);
    EXPECT_EQ(hurt->getUniform("u_baseColor")->value, (std::array<float, 4>{0.5f, 0.5f, 0.5f, 0.7f}));
    f->motionBlur();
    const auto blur = f->getSprite()->getGLProgramState();
    EXPECT_FLOAT_EQ(blur->getUniform("v_ins")->value[0], 2.0f / 4000.0f);
    EXPECT_EQ(blur->getUniform("i_num")->value[0], 16.0f);
    f->stopMotionBlur();
    EXPECT_EQ(f->getSprite()->getGLProgramState(), engine::GLProgramState::getDefault());

    // The fade takes 6 frames and 10 are stepped. A finished fade-out hides the sprite, so fadeIn
    // has to show it again at once, before the opacity has risen.
    f->fadeOut(0.1f);
    frames(10);
    EXPECT_TRUE(f->isFadeOut());
    EXPECT_FALSE(f->getSprite()->isVisible());
    f->fadeIn(0.1f);
    EXPECT_TRUE(f->getSprite()->isVisible());
    frames(10);
    EXPECT_TRUE(f->isFadeIn());
    f->fadeTo(0.1f, 100);
    // Must cancel the running fadeTo as well as restore the opacity. Otherwise the remaining
    // frames would pull it down to 100, which the second check would catch.
    f->resetModel();
    EXPECT_EQ(f->getSprite()->getOpacity(), 255);
    frames(10);
    EXPECT_EQ(f->getSprite()->getOpacity(), 255);
}

// The animation covers frames 40 to 49. Repeating the name after 4 frames changes nothing, while
// 12 further frames take it past its end and clear the name, so the next request starts again at
// 40.
TEST_F(Csb, AnEffectReplaysANameOnlyAfterAnEndedRun) {
    auto e = CsbFileEffect::create(layer(), kFigure);
    e->registerLastFrameFunc([] {});
    e->playByName("show_0", false, false);
    EXPECT_FALSE(e->isVisible());  // plays invisibly
    frames(4);
    const int at = e->getNode()->getCurrentFrame();
    e->playByName("show_0");
    EXPECT_EQ(e->getNode()->getCurrentFrame(), at);
    frames(12);
    EXPECT_FALSE(e->getPlayingAction().has_value());
    e->playByName("show_0");
    EXPECT_EQ(e->getNode()->getCurrentFrame(), 40);
    e->setHSV(90);
    EXPECT_EQ(e->getSprite()->getGLProgramState()->getUniform("u_HugeOffset")->value[0], 90.0f);
}

TEST_F(Csb, SkillFrameEventKinds) {
    EXPECT_EQ(CsbFileEffect::Event, "event");
    // Collecting the names in a set means that the expected 22 are distinct kinds, since a
    // repeated entry would not add to the size.
    const std::set<std::string_view> kinds(std::begin(CsbFileEffect::EventName::all),
                                           std::end(CsbFileEffect::EventName::all));
    EXPECT_EQ(kinds.size(), 22u);
    EXPECT_TRUE(kinds.count("bsj"));
    EXPECT_TRUE(kinds.count("clientSelfMove"));
}

TEST_F(Csb, ShippedFigureAndTapEffectLoad) {
    // The fixture's root holds only the two small files, so the loader is pointed back at the
    // shipped resources first.
    engine::LayoutLoader::instance().setRoot(oldRoot);
    auto monster = CsbFileAction::create(layer(), "frame_res/csb/monster/1001/act_all.csb");
    // Asserted because the loop below dereferences the timeline.
    ASSERT_TRUE(monster->isValid());
    for (int suffix : {RES_DIR_DEF::RIGHT_UP, RES_DIR_DEF::RIGHT_DOWN}) {
        for (const char* kind : {"idle", "run", "attack1", "hurt", "dead"}) {
            const std::string name = std::string(kind) + "_" + std::to_string(suffix);
            EXPECT_TRUE(monster->getTimeline()->isAnimationInfoExists(name)) << name;
        }
    }
    // File path and animation name both come from EffectManage for the same id, so this checks
    // that the two agree with the shipped file.
    auto tap = CsbFileEffect::create(layer(), EffectManage::uiEffectPath(999));
    ASSERT_TRUE(tap->isLoaded());
    EXPECT_TRUE(tap->getTimeline()->isAnimationInfoExists(EffectManage::uiEffectAnimation(999)));
    EXPECT_NE(tap->getSprite(), nullptr);
}

}  // namespace
}  // namespace entitytest
