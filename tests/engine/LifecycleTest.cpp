/*
 * Drives nodes through entering, leaving, cleanup and destruction, and checks what becomes of
 * their timers, actions and touch listeners at each stage. The tests hang nodes in the fixture's
 * scene, advance time with step() and send touches through the backend's input. The expected
 * numbers rest on a step of 0.25 s: a one-second move by 100 stands at 25 after one frame. Where
 * the moment of release matters, a test keeps only a weak_ptr, because a strong pointer of its own
 * would keep the node or scene alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"

namespace {

using namespace engine;
using enginetest::EngineTest;

class Lifecycle : public EngineTest {};

// Records its hooks.
class Probe : public Node {
public:
    // The entry is logged before the base call, which passes the event on to the children, so a
    // parent's line comes ahead of theirs. onExit logs after its base call for the opposite order.
    void onEnter() override {
        log.push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        log.push_back("exit " + getName());
    }
    void cleanup() override {
        log.push_back("cleanup " + getName());
        Node::cleanup();
    }
    // Shared by all probes so that the order between nodes shows in one list. It outlives a test,
    // so a test that reads it clears it first.
    static inline std::vector<std::string> log;
};

TEST_F(Lifecycle, EnterTopDownExitBottomUp) {
    Probe::log.clear();
    auto parent = create<Probe>();
    parent->setName("p");
    auto child = create<Probe>();
    child->setName("c");
    parent->addChild(child);
    // Joining a parent that is not running enters nobody. Both nodes enter when the parent joins
    // the running scene.
    EXPECT_TRUE(Probe::log.empty());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    // Without an argument the removal also cleans up. Exits run from the child up, and the cleanup
    // follows as a second pass from the parent down.
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(Probe::log,
              (std::vector<std::string>{"enter p", "enter c", "exit c", "exit p", "cleanup p", "cleanup c"}));
}

TEST_F(Lifecycle, NodeRemovingItselfInItsOwnTimerIsKeptUntilTheFrameEnds) {
    std::weak_ptr<Node> watch;
    bool aliveInCallback = false;
    bool aliveLaterInFrame = false;
    int calls = 0;
    {
        auto n = add("self-removing");
        watch = n;
        // The timer captures a raw pointer: a shared_ptr stored in the node's own callback would
        // be one more owner and could keep watch from expiring.
        Node* raw = n.get();
        n->scheduleOnce(
            [raw, &watch, &aliveInCallback, &calls](float) {
                ++calls;
                raw->removeFromParent();
                // Evaluated after the removal, this shows that the node is detached at once but
                // not destroyed while its callback still runs.
                aliveInCallback = !watch.expired() && raw->getParent() == nullptr;
            },
            0.0f);
    }
    // A later timer of the same frame still sees the detached node alive.
    int owner = 0;
    // The address of a local int is the owner here, so the removal of the node does not cancel
    // this timer.
    director().getScheduler().scheduleOnce([&](float) { aliveLaterInFrame = !watch.expired(); }, &owner, 0.0f);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_TRUE(aliveLaterInFrame);
    EXPECT_TRUE(watch.expired());  // released at the end of the frame
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Lifecycle, RemoveSelfInASequenceStopsTheRestAndReleasesAtFrameEnd) {
    std::weak_ptr<Node> watch;
    int before = 0;
    int after = 0;
    {
        auto n = add("n");
        watch = n;
        // The delay equals one step, and the instant actions behind it run in the same step:
        // before reaches 1, then RemoveSelf ends the sequence ahead of its last callback.
        n->runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++before; }),
                                       RemoveSelf::create(), CallFunc::create([&] { ++after; })}));
        // Counts into the same variable as the end of the sequence, so one zero proves that both
        // were stopped.
        n->schedule([&](float) { ++after; }, 0.0f);
    }
    step();
    EXPECT_EQ(before, 1);
    // Actions run before timers: the removal cancelled the timer of this frame too.
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(watch.expired());
    step(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(Lifecycle, NodeRemovingItselfInItsOwnTouchCallback) {
    std::weak_ptr<Node> watch;
    int ended = 0;
    {
        auto n = add("button");
        watch = n;
        auto listener = EventListenerTouchOneByOne::create();
        Node* raw = n.get();
        // Returning true claims the touch. Otherwise the listener would not be due an end event,
        // and ended staying 0 would prove nothing about the removal.
        listener->onTouchBegan = [raw](Touch*, EventTouch*) {
            raw->removeFromParent();
            return true;
        };
        listener->onTouchEnded = [&](Touch*, EventTouch*) { ++ended; };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, n.get());
    }
    backend.input().touchBegan(1, {10, 10});
    EXPECT_FALSE(watch.expired());  // detached, waiting for the frame end
    backend.input().touchEnded(1, {10, 10});
    EXPECT_EQ(ended, 0);  // its listener went with the cleanup
    step();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(director().getEventDispatcher().getListenerCount(), 0u);
}

TEST_F(Lifecycle, CallbacksMayStopTheirOwnWork) {
    auto n = add("n");
    int after = 0;
    n->runAction(Sequence::create({CallFunc::create([&] { n->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
    auto tagged = Sequence::create({CallFunc::create([&] { n->stopActionByTag(5); }), CallFunc::create([&] { ++after; })});
    tagged->setTag(5);
    n->runAction(tagged);
    ScheduleHandle handle;
    int ticks = 0;
    // The callback captures handle by reference before it is assigned. That works because the
    // first call comes in a later update, when the assignment is done.
    handle = n->schedule([&](float) {
        ++ticks;
        handle.cancel();
    }, 0.0f);
    auto listener = EventListenerTouchOneByOne::create();
    int touches = 0;
    // The listener is captured by reference, as a shared_ptr copy inside its own callback would
    // make it own itself.
    listener->onTouchBegan = [&](Touch*, EventTouch*) {
        ++touches;
        director().getEventDispatcher().removeEventListener(listener);
        return true;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, n.get());
    step(3);
    // Touches are dispatched during these calls, without a step. The first makes the listener
    // remove itself, so the second, with another id, finds none.
    backend.input().touchBegan(1, {0, 0});
    backend.input().touchEnded(1, {0, 0});
    backend.input().touchBegan(2, {0, 0});
    EXPECT_EQ(after, 0);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(Lifecycle, LeavingTheTreePausesAndReturningResumes) {
    auto n = add("n");
    int ticks = 0;
    int touches = 0;
    n->schedule([&](float) { ++ticks; }, 0.0f);
    n->runAction(MoveBy::create(1, {100, 0}));
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, EventTouch*) {
        ++touches;
        return false;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, n.get());

    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(n->getPositionX(), 25);

    // Passing false skips the cleanup: timer, action and listener stay with the node, but paused.
    // The four steps that follow would otherwise be enough to finish the move.
    n->removeFromParent(false);
    step(4);
    backend.input().touchBegan(1, {0, 0});
    backend.input().touchEnded(1, {0, 0});
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(n->getPositionX(), 25);
    EXPECT_EQ(touches, 0);

    scene->addChild(n);
    step();
    backend.input().touchBegan(2, {0, 0});
    EXPECT_EQ(ticks, 2);
    // The move goes on from 25 to 50. It neither restarts nor catches up on the second spent
    // outside the tree.
    EXPECT_EQ(n->getPositionX(), 50);
    EXPECT_EQ(touches, 1);
}

TEST_F(Lifecycle, CleanupStopsForGood) {
    auto n = add("n");
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0.0f);
    n->scheduleUpdate();
    n->runAction(MoveBy::create(1, {100, 0}));
    n->removeFromParent(true);
    // Coming back resumes only paused work, and the cleanup has already dropped this node's work,
    // so nothing starts again.
    scene->addChild(n);
    step(4);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    // Asked of the scheduler directly, because no counter here would notice a leftover update
    // callback.
    EXPECT_FALSE(director().getScheduler().hasUpdate(n.get()));
}

TEST_F(Lifecycle, NothingRunsOnANodeThatIsGone) {
    // The timer and the action each capture a copy, so the use count also tells whether their
    // functions were freed.
    auto counter = std::make_shared<int>(0);
    // The final count is compared with this one, not with zero, so entries that are not the node's
    // do not matter.
    const std::size_t baseline = director().getScheduler().scheduledCount();
    {
        auto n = add("n");
        n->schedule([counter](float) { ++*counter; }, 0.0f);
        n->scheduleUpdate();
        n->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(0.1f), CallFunc::create([counter] { ++*counter; })})));
        n->removeFromParent(false);  // paused, not cleaned up: only destruction ends it
    }
    step(8);
    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(counter.use_count(), 1);  // every captured copy is released
    EXPECT_EQ(director().getScheduler().scheduledCount(), baseline);
    EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(Lifecycle, WorkSetUpBeforeEnteringStartsOnEntering) {
    auto parent = create<Node>();
    auto child = create<Node>();
    parent->addChild(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, 0.0f);
    child->runAction(MoveBy::create(1, {100, 0}));
    // Having a parent is not enough: the parent is outside the running scene, so these two frames
    // count neither for the timer nor for the move.
    step(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(child->getPositionX(), 0);
    scene->addChild(parent);
    step(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(child->getPositionX(), 25);
}

TEST_F(Lifecycle, PauseAndResumeOfARunningNode) {
    auto n = add("n");
    int ticks = 0;
    // The pause comes before the work is added, so the test covers work that joins a node already
    // paused.
    n->pause();
    n->schedule([&](float) { ++ticks; }, 0.0f);
    n->runAction(MoveBy::create(1, {100, 0}));
    step(2);
    EXPECT_EQ(ticks, 0);
    n->resume();
    step(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(n->getPositionX(), 25);
}

TEST_F(Lifecycle, ScheduleUpdateCallsTheVirtualUpdate) {
    struct Ticker : Node {
        void update(float dt) override { total += dt; }
        float total = 0;
    };
    auto t = add<Ticker>("t");
    t->scheduleUpdate();
    step(3);
    // Three steps of 0.25 s add up to 0.75. The total must then stay there once the update is
    // unscheduled.
    EXPECT_FLOAT_EQ(t->total, 0.75f);
    t->unscheduleUpdate();
    step(3);
    EXPECT_FLOAT_EQ(t->total, 0.75f);
}

TEST_F(Lifecycle, ReplacingTheSceneExitsTheOldOneAfterTheFrame) {
    Probe::log.clear();
    auto probe = create<Probe>();
    probe->setName("old");
    scene->addChild(probe);
    std::weak_ptr<Scene> oldScene = scene;
    auto next = Scene::create();
    director().replaceScene(next);
    EXPECT_EQ(director().getRunningScene(), scene);  // takes effect in the frame step
    // Drops the fixture's own pointer, so that the old scene can expire as soon as the director
    // lets go of it.
    scene.reset();
    step();
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(oldScene.expired());
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"enter old", "exit old", "cleanup old"}));
    scene = next;
}

}  // namespace
