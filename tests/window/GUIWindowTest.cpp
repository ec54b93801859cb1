// The window base and the small view bases, and the engine bridge helpers
// that windows and layout animations use: nodes and timelines from layout
// files, the tween that removes a node when its timeline ends, timeline and
// frame-event callbacks and the filtered widget touch callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/EngineActionHelper.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/GUIBase.h"
#include "engine/animation/XAnimateSprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "tests/window/WindowTest.h"

namespace {

using windowtest::ProbeWin;
using windowtest::WindowTest;

// Adds nothing to WindowTest: the tests below take the scene, the backend, the probe layout and
// step() from that base. They build a window, view, timeline or listener, put it under the scene
// where it has to run, advance frames by hand and then read the node's state. Nothing moves
// between two calls of step(), so the number and length of the steps is part of what each test
// asserts.
class GUIWindowTest : public WindowTest {};

TEST_F(GUIWindowTest, CreateBuildsTheFrameOfTheTypeAroundTheLayout) {
    // What a window type must give: a frame node around the layout, a frame that takes touches,
    // and a solid backdrop. For NONE the last two are not looked at, as the loop goes on to the
    // next case before them.
    struct Case {
        WINDOW_TYPE type;
        bool framed;
        bool takesTouches;
        bool backdrop;
    };
    const std::vector<Case> cases = {
        {WINDOW_TYPE::NONE, false, false, false},
        {WINDOW_TYPE::NORMAL, true, true, false},
        {WINDOW_TYPE::DIALOG, true, true, true},
        {WINDOW_TYPE::MAIN, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Flags of 0 ask for no timeline. The parameter is wrapped as a std::string on purpose:
        // any_cast needs the exact type, and a bare literal would be stored as const char* and
        // make the cast below throw.
        auto win = GUIWindow::create<ProbeWin>(kProbeLayout, c.type, 0, 42, std::any(std::string("p")));
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->windowType, c.type);
        EXPECT_EQ(std::any_cast<std::string>(win->param), "p");
        EXPECT_EQ(win->windowView->getTag(), 42);
        // Without a frame the outer node and the layout's root are one and the same, so the tag 42
        // sits on the view itself.
        if (!c.framed) {
            EXPECT_EQ(win->windowView, win->view);
            continue;
        }
        auto frame = std::dynamic_pointer_cast<engine::Layout>(win->windowView);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(win->view->getParent(), frame.get());
        EXPECT_EQ(frame->getContentSize(), director().getWinSize());
        EXPECT_EQ(frame->isTouchEnabled(), c.takesTouches);
        // Compares two booleans, so a backdrop on NORMAL or MAIN fails just as a missing one on
        // DIALOG does.
        EXPECT_EQ(frame->getBackGroundColorType() == engine::Layout::BackGroundColorType::Solid, c.backdrop);
    }
}

TEST_F(GUIWindowTest, CreateOfAMissingLayoutGivesNothing) {
    enginetest::LogCapture log;
    EXPECT_EQ(GUIWindow::create<ProbeWin>("wintest/absent"), nullptr);
    // Exactly one error: a missing layout must be reported, and not a second time by a caller
    // further up.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(GUIWindowTest, TheTimelineComesWithTheFlagAndPlaysOnTheView) {
    auto plain = GUIWindow::create<ProbeWin>(kProbeLayout, WINDOW_TYPE::NONE);
    EXPECT_EQ(plain->timeline, nullptr);
    // Playing without a timeline is a plain false, so callers need not check for one first.
    EXPECT_FALSE(plain->play("show", false));

    auto win = GUIWindow::create<ProbeWin>(kProbeLayout, WINDOW_TYPE::NONE, GUIWindow::kFlagWithTimeline);
    ASSERT_NE(win->timeline, nullptr);
    scene->addChild(win->windowView);
    EXPECT_TRUE(win->play("show", false));
    // Read before any step: play() puts the first frame on the nodes at once, so the title is
    // already transparent. Six steps of 0.1 s then carry it to full opacity.
    EXPECT_EQ(win->title->getOpacity(), 0);
    step(6, 0.1f);
    EXPECT_EQ(win->title->getOpacity(), 255);
}

TEST_F(GUIWindowTest, AsyncTextureReachesTheImageOnlyIfItStillExists) {
    auto image = engine::ImageView::create();
    GUIWindow::setUITextureAsync(image, "ui/wintest/later.png");
    EXPECT_TRUE(image->getRenderFile().empty()) << "set on a later frame, never during the call";
    step(2);
    EXPECT_EQ(image->getRenderFile(), "ui/wintest/later.png");

    auto gone = engine::ImageView::create();
    GUIWindow::setUITextureAsync(gone, "ui/wintest/gone.png");
    // Drops the test's own reference while the texture is still pending.
    gone.reset();
    step(2);  // nothing to set, nothing breaks
}

TEST_F(GUIWindowTest, SmallViewBasesWrapTheirViewAndEndItsListenersWithThem) {
    // Counts the touches that end on its view; the inherited constructors let create<Touchy>()
    // build it.
    class Touchy : public GUITouchBase {
    public:
        using GUITouchBase::GUITouchBase;
        void onTouchEnded() override { ++ended; }
        int ended = 0;
    };
    auto node = GUINode::create();
    node->addTo(*scene, 3);
    node->setPosition(5, 6);
    EXPECT_EQ(node->view->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(node->view->getLocalZOrder(), 3);
    node->removeFromParent();
    EXPECT_EQ(node->view->getParent(), nullptr);

    auto touchy = GUITouchBase::create<Touchy>();
    touchy->view->setContentSize({100, 100});
    touchy->addTo(*scene);
    step(1);
    backend.input().touchBegan(0, {50, 50});
    backend.input().touchEnded(0, {50, 50});
    EXPECT_EQ(touchy->ended, 1);
    // A second owner for the view, so that it survives the reset of touchy. The counter dies with
    // touchy and cannot be read afterwards; the last touch passes by running through without
    // reaching the destroyed object.
    auto keptView = touchy->view;
    touchy.reset();  // the view outlives its owner: its callback must not reach it
    scene->addChild(keptView);
    step(1);
    backend.input().touchBegan(0, {50, 50});
    backend.input().touchEnded(0, {50, 50});

    auto panel = UIPanel::create(kProbeLayout);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->seekWidgetByName("Button_ok"), nullptr);
    EXPECT_EQ(UIPanel::create("wintest/absent"), nullptr);
}

// ---- engine bridge ----

TEST_F(GUIWindowTest, NodesAndTimelinesComeFromLayoutFiles) {
    auto a = engineHelper::createNode(kProbeLayout);
    auto b = engineHelper::createNode(kProbeLayout);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "a new tree each time";
    auto timeline = engineHelper::createTimeline(kProbeLayout);
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isAnimationInfoExists("show"));
    scene->addChild(a);
    // The timeline is an action, so the node has to run it before steps can advance it.
    a->runAction(timeline);
    timeline->play("show", false);
    step(6, 0.1f);
    EXPECT_EQ(a->findByName("Text_title")->getOpacity(), 255);
    EXPECT_EQ(engineHelper::createNode("wintest/absent"), nullptr);
    EXPECT_EQ(engineHelper::createTimeline("wintest/absent"), nullptr);
}

TEST_F(GUIWindowTest, RemoveWhenTimelineFinishWaitsForTheEndThenFadesAndRemoves) {
    struct Case {
        const char* name;
        float delay;
        float fadeOut;
        // Counted from the frame in which the timeline stops: 0.2 s of delay and 0.2 s of fade are
        // 4 frames, while 0 means the node is gone in that very frame.
        int framesAfterEnd;  // 0.1 s frames from the end of the timeline until removal
    };
    const std::vector<Case> cases = {{"at once", 0.0f, 0.0f, 0}, {"after a delay and a fade", 0.2f, 0.2f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = engineHelper::createNode(kProbeLayout);
        auto timeline = engineHelper::createTimeline(kProbeLayout);
        scene->addChild(node);
        node->runAction(timeline);
        timeline->play("show", false);
        // Runs on the same node beside the timeline. The local pointer keeps the node alive after
        // its removal, so its parent can still be read.
        node->runAction(engineActionHelper::removeWhenTimelineFinish(timeline, c.delay, c.fadeOut));
        int frames = 0;
        // The cap of 20 frames keeps a timeline that does not stop from hanging the test; the
        // assertion after the loop then reports it.
        while (timeline->isPlaying() && frames < 20) {
            EXPECT_EQ(node->getParent(), scene.get()) << "removed while the timeline plays";
            step(1, 0.1f);
            ++frames;
        }
        ASSERT_FALSE(timeline->isPlaying());
        // Starts at 1 to leave the last frame for the block below. With 4 frames it steps three
        // times, to 0.3 s, which is halfway through the fade: still attached but no longer opaque.
        // The fourth step removes the node. With 0 both this loop and the block are skipped.
        for (int i = 1; i < c.framesAfterEnd; ++i) {
            EXPECT_EQ(node->getParent(), scene.get()) << "frame " << i << " after the end";
            step(1, 0.1f);
        }
        if (c.framesAfterEnd > 0) {
            EXPECT_EQ(node->getParent(), scene.get());
            EXPECT_LT(node->getOpacity(), 255) << "fading";
            step(1, 0.1f);
        }
        EXPECT_EQ(node->getParent(), nullptr);
    }

    // A looping timeline never ends: the node stays.
    auto node = engineHelper::createNode(kProbeLayout);
    auto timeline = engineHelper::createTimeline(kProbeLayout);
    scene->addChild(node);
    node->runAction(timeline);
    timeline->play("show", true);
    node->runAction(engineActionHelper::removeWhenTimelineFinish(timeline, 0.0f, 0.0f));
    // 3 s, longer than the 2 s a single run was allowed above.
    step(30, 0.1f);
    EXPECT_EQ(node->getParent(), scene.get());
}

TEST_F(GUIWindowTest, TimelineCallbacksAndFilteredWidgetTouches) {
    auto node = engineHelper::createNode(kProbeLayout);
    auto timeline = engineHelper::createTimeline(kProbeLayout);
    scene->addChild(node);
    node->runAction(timeline);
    int lastFrames = 0;
    engineEventHelper::setLastFrameCallFunc(timeline, [&] { ++lastFrames; });
    timeline->play("show", false);
    // Runs past the end of the timeline, so a callback repeated on later frames would show in the
    // count.
    step(8, 0.1f);
    EXPECT_EQ(lastFrames, 1);

    auto button = engine::seekWidgetByName<engine::Button>(node.get(), "Button_ok");
    ASSERT_NE(button, nullptr);
    // Switched off first, so the check below proves that registering the listener turns touches
    // on.
    button->setTouchEnabled(false);
    std::vector<int> first;
    std::vector<int> second;
    engineEventHelper::registerWidgetLisnter(
        button.get(), [&](engine::Widget*, int type) { first.push_back(type); }, CCEVENT_TOUCHENDED);
    EXPECT_TRUE(button->isTouchEnabled());
    backend.input().touchBegan(0, {20, 20});
    backend.input().touchMoved(0, {21, 21});
    backend.input().touchEnded(0, {21, 21});
    EXPECT_EQ(first, std::vector<int>{CCEVENT_TOUCHENDED}) << "began and moved are filtered out";
    engineEventHelper::registerWidgetLisnter(
        button.get(), [&](engine::Widget*, int type) { second.push_back(type); }, CCEVENT_TOUCHBEGAN);
    // The release is sent too, to show that the new filter lets only the beginning through.
    backend.input().touchBegan(0, {20, 20});
    backend.input().touchEnded(0, {20, 20});
    EXPECT_EQ(first.size(), 1u) << "the later registration replaced the first";
    EXPECT_EQ(second, std::vector<int>{CCEVENT_TOUCHBEGAN});
}

TEST_F(GUIWindowTest, FrameEventsOfAnAnimatedSpriteReachTheListener) {
    auto sprite = engine::XAnimateSprite::create();
    // Two pictures of 0.1 s each with one event on frame 1; the five steps below last 0.5 s and so
    // pass the end of the action.
    ASSERT_TRUE(sprite->initWithActionText(
        "",
        R"({"actions": [{"id": 1, "delay": 0.1, "frames": ["a.png", "b.png"], "events": [{"frame": 1, "name": "hit"}]}]})"));
    std::vector<int> kinds;
    std::string eventName;
    engineEventHelper::listenFrameEvent(sprite.get(), [&](int kind, const engine::AnimateFrameEvent& e) {
        kinds.push_back(kind);
        // The name is taken for the event kind alone, so start and end cannot overwrite it.
        if (kind == engineEventHelper::AnimateEvent::eFrameEvent) eventName = e.name;
    });
    scene->addChild(sprite);
    sprite->playAction(1, false);
    step(5, 0.1f);
    // Compares the whole sequence: one start, one event and one end, in that order. The extra
    // parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(kinds, (std::vector<int>{engineEventHelper::AnimateEvent::eFrameStart,
                                       engineEventHelper::AnimateEvent::eFrameEvent,
                                       engineEventHelper::AnimateEvent::eFrameEnd}));
    EXPECT_EQ(eventName, "hit");
}

}  // namespace
