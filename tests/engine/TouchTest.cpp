/*
 * Drives touches from the backend's input side through the event dispatcher into listeners, and
 * checks who hears which phase and in what order. One-by-one listeners append "<name>:<phase>"
 * strings to one shared log, so a single expected vector pins both the callers and their sequence.
 * The fixture's helpers build, register and tap such listeners. A second fixture adds a small
 * screen with known layering and watches how often the dispatcher rebuilds its scene-graph order.
 * Where a test touches twice, it either clears the log in between or expects the entries to add
 * up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/input/EventDispatcher.h"

namespace {

using namespace engine;
using enginetest::EngineTest;
using enginetest::LogCapture;

// Callbacks built here capture the fixture itself to reach log, so a listener must not be fired
// once the test object is gone.
class Touches : public EngineTest {
protected:
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    // A one-by-one listener that logs "<name>:<phase>"; claims when `claim` says so.
    std::shared_ptr<EventListenerTouchOneByOne> make(const std::string& name, std::function<bool(Touch*)> claim,
                                                     bool swallow) {
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The entry is written before claim is asked, so a listener that declines still leaves its
        // ":began" in the log. name and claim are captured by copy because the callback outlives
        // the parameters.
        l->onTouchBegan = [this, name, claim](Touch* t, EventTouch*) {
            log.push_back(name + ":began");
            return claim(t);
        };
        l->onTouchMoved = [this, name](Touch*, EventTouch*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, EventTouch*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, EventTouch*) { log.push_back(name + ":cancelled"); };
        return l;
    }
    // With the defaults the listener only looks: it neither claims nor swallows, so it gets one
    // ":began" per touch and the touch goes on to the next listener.
    std::shared_ptr<EventListenerTouchOneByOne> on(Node* node, const std::string& name, bool claim = false,
                                                   bool swallow = false) {
        auto l = make(
            name, [claim](Touch*) { return claim; }, swallow);
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // The sign of priority picks the side: negative runs before all node listeners, positive after
    // them. Zero is refused by the dispatcher, so callers must not pass it.
    std::shared_ptr<EventListenerTouchOneByOne> fixed(int priority, const std::string& name, bool claim = false) {
        auto l = make(
            name, [claim](Touch*) { return claim; }, false);
        dispatcher().addEventListenerWithFixedPriority(l, priority);
        return l;
    }
    // Sends one whole touch under one id. The closing touchEnded releases the id, which lets a
    // test tap again with the same default id.
    void tap(Vec2 p = {10, 10}, int id = 1) {
        backend.input().touchBegan(id, p);
        backend.input().touchMoved(id, p + Vec2{1, 1});
        backend.input().touchEnded(id, p + Vec2{1, 1});
    }

    std::vector<std::string> log;
};

TEST_F(Touches, OnlyAClaimedTouchBringsItsLaterPhases) {
    auto top = add("top", -1, nullptr, 1);
    auto bottom = add("bottom", -1, nullptr, 0);
    on(top.get(), "claims", true);
    on(bottom.get(), "declines", false);
    tap();
    // Neither listener swallows, so "declines" is still asked after "claims" has taken the touch.
    // Having returned false, it hears nothing of the move and the end.
    EXPECT_EQ(log, (std::vector<std::string>{"claims:began", "declines:began", "claims:moved", "claims:ended"}));
}

TEST_F(Touches, AfterRemovalsTheLatestArrivalOfTheTopZIsHitFirst) {
    std::vector<NodePtr> nodes;
    for (int i = 0; i < 6; ++i) {
        // Even numbers get z 0 and odd ones z 1: n1, n3 and n5 lie above n0, n2 and n4.
        nodes.push_back(add("n" + std::to_string(i), -1, nullptr, i % 2));
        on(nodes.back().get(), "n" + std::to_string(i));
    }
    tap();
    // The tap before this ran with all six nodes, so the next one has to drop the removed ones
    // from an order already in use. What stays is n1 and n3 at z 1 and n4 at z 0.
    nodes[5]->removeFromParent();
    nodes[0]->removeFromParent();
    nodes[2]->removeFromParent();
    log.clear();
    tap();
    // z 1 before z 0, the later arrival first within a z.
    EXPECT_EQ(log, (std::vector<std::string>{"n3:began", "n1:began", "n4:began"}));
}

TEST_F(Touches, SwallowingClaimerHidesTheTouchFromEveryoneBelow) {
    auto top = add("top", -1, nullptr, 2);
    auto middle = add("middle", -1, nullptr, 1);
    auto bottom = add("bottom", -1, nullptr, 0);
    on(top.get(), "looker", false, true);  // swallows, but does not claim: lets it pass
    on(middle.get(), "taker", true, true);
    on(bottom.get(), "below", true);
    tap();
    // Swallowing takes effect only together with a claim: "looker" has the flag but returns false,
    // so "taker" is asked. "taker" does both, and "below", which would have claimed, gets no entry
    // at all.
    EXPECT_EQ(log, (std::vector<std::string>{"looker:began", "taker:began", "taker:moved", "taker:ended"}));
}

TEST_F(Touches, DeliveryOrderIsNegativeFixedThenTopmostFirstThenPositiveFixed) {
    auto bottom = add("bottom", -1, nullptr, 0);
    auto top = add("top", -1, nullptr, 1);
    auto mid = add("mid", -1, nullptr, 0);
    // A child with a negative z is drawn before its parent's own content, so it is hit after the
    // parent: mid, then under.
    auto under = add("under", -1, mid.get(), -1);
    // At z 0 the child is drawn over its parent, so topChild is hit before top.
    auto topChild = add("topChild", -1, top.get(), 0);
    fixed(3, "fixed3");
    on(bottom.get(), "bottom");
    on(top.get(), "top");
    fixed(-5, "fixed-5");
    on(under.get(), "under");
    on(scene.get(), "scene");
    on(mid.get(), "mid");
    on(topChild.get(), "topChild");
    fixed(1, "fixed1");
    // A second listener on the same node is heard after the first one, in the order they were
    // added.
    on(top.get(), "top2");

    backend.input().touchBegan(1, {0, 0});
    // No listener claims, so the touch visits all ten. mid comes before bottom because both have z
    // 0 and mid arrived later; the scene, as root, is the last of the nodes. fixed1 precedes
    // fixed3 although it was added later: the priority decides, not the registration.
    EXPECT_EQ(log,
              (std::vector<std::string>{"fixed-5:began", "topChild:began", "top:began", "top2:began", "mid:began",
                                        "under:began", "bottom:began", "scene:began", "fixed1:began", "fixed3:began"}));
    // Touch 1 has to end here because the same id begins again below.
    backend.input().touchEnded(1, {0, 0});

    log.clear();
    // The whole subtree moves along: topChild and top both fall behind the scene but keep their
    // order between themselves.
    top->setLocalZOrder(-1);  // now drawn before the scene's own content
    backend.input().touchBegan(1, {0, 0});
    EXPECT_EQ(log,
              (std::vector<std::string>{"fixed-5:began", "mid:began", "under:began", "bottom:began", "scene:began",
                                        "topChild:began", "top:began", "top2:began", "fixed1:began", "fixed3:began"}));
}

TEST_F(Touches, AllAtOnceListenersGetTheTouchesNobodySwallowed) {
    auto button = add("button", -1, nullptr, 1);
    // Claims by position, so the two points sent below part ways: x 50 is taken and swallowed, x
    // 150 is let through.
    auto l = make(
        "button", [](Touch* t) { return t->getLocation().x < 100; }, true);
    dispatcher().addEventListenerWithSceneGraphPriority(l, button.get());
    std::vector<std::vector<int>> seen;
    auto all = EventListenerTouchAllAtOnce::create();
    // Copies the ids out of the touches during the call, so the check at the end does not rely on
    // the Touch pointers.
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, EventTouch*) {
        std::vector<int> ids;
        for (Touch* t : touches) ids.push_back(t->getId());
        seen.push_back(ids);
    };
    // Sharing one callback means that each phase adds one entry to seen: the first is the
    // beginning, the second the end.
    all->onTouchesEnded = all->onTouchesBegan;
    dispatcher().addEventListenerWithSceneGraphPriority(all, scene.get());

    const InputRouter::TouchPoint points[] = {{1, {50, 50}}, {2, {150, 50}}};
    // Both touches arrive in a single call, yet the one-by-one listener is asked for each
    // separately, and the all-at-once listener gets the remainder as one vector.
    backend.input().touchesBegan(points);
    backend.input().touchesEnded(points);
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{2}, {2}}));
    // Two questions, one claim: the button is asked about touches 1 and 2, but only the end of
    // touch 1 comes back to it.
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:began", "button:ended"}));
}

TEST_F(Touches, ListenersRemovedOrAddedDuringADispatchAreSafe) {
    auto a = add("a", -1, nullptr, 2);
    auto b = add("b", -1, nullptr, 1);
    std::shared_ptr<EventListenerTouchOneByOne> second = on(b.get(), "second");
    std::shared_ptr<EventListenerTouchOneByOne> late;
    auto first = EventListenerTouchOneByOne::create();
    // Runs before "second" because a has z 2 and b has z 1, so the listener it removes is still
    // waiting for its turn in the same dispatch.
    first->onTouchBegan = [&](Touch*, EventTouch*) {
        log.push_back("first:began");
        dispatcher().removeEventListener(second);
        second.reset();  // the dispatcher's copy is gone too: nothing may touch it now
        // The handler runs for both touches; the check keeps the second run from registering
        // another "late".
        if (!late) late = fixed(1, "late");
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(first, a.get());
    backend.input().touchBegan(1, {0, 0});
    // The removed listener is skipped at once, while the added one has to wait: "late" does not
    // hear the touch during which it was added.
    EXPECT_EQ(log, (std::vector<std::string>{"first:began"}));
    // A new id, since touch 1 is still down. Now "late" is in place, and second is already null
    // when the handler passes it to removeEventListener.
    backend.input().touchBegan(2, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "first:began", "late:began"}));
}

TEST_F(Touches, StopPropagationAndDisabledListeners) {
    auto a = add("a", -1, nullptr, 2);
    auto b = add("b", -1, nullptr, 1);
    auto stopper = EventListenerTouchOneByOne::create();
    stopper->onTouchBegan = [&](Touch*, EventTouch* e) {
        log.push_back("stopper:began");
        // The handler returns false, so the silence of "below" comes from stopping the event and
        // not from a claim.
        e->stopPropagation();
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(stopper, a.get());
    on(b.get(), "below");
    backend.input().touchBegan(1, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"stopper:began"}));
    // Disabling takes the listener out of delivery without removing it; touch 2 then passes it by
    // and reaches "below".
    stopper->setEnabled(false);
    backend.input().touchBegan(2, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"stopper:began", "below:began"}));
}

TEST_F(Touches, CancelledTouchEndsTheClaim) {
    auto a = add("a");
    on(a.get(), "a", true);
    backend.input().touchBegan(1, {0, 0});
    backend.input().cancelAllTouches();
    // If the claim had outlived the cancel, this move would add an "a:moved" to the log.
    backend.input().touchMoved(1, {5, 5});  // no longer down: ignored
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:cancelled"}));
    EXPECT_EQ(backend.input().activeTouchCount(), 0u);
}

TEST_F(Touches, TouchKnowsWhereItStartedAndWhereItWas) {
    auto a = add("a");
    Vec2 start, previous, location, delta;
    auto l = EventListenerTouchOneByOne::create();
    // The claim is needed here: without it the move callback below would not be called.
    l->onTouchBegan = [](Touch*, EventTouch*) { return true; };
    // Each move overwrites the four values, so the checks see the last move only. Its start is
    // (10, 20), it goes from (15, 20) to (15, 30), and delta is the difference of those two, (0,
    // 10).
    l->onTouchMoved = [&](Touch* t, EventTouch*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        location = t->getLocation();
        delta = t->getDelta();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, a.get());
    backend.input().touchBegan(3, {10, 20});
    backend.input().touchMoved(3, {15, 20});
    backend.input().touchMoved(3, {15, 30});
    EXPECT_EQ(start, (Vec2{10, 20}));
    EXPECT_EQ(previous, (Vec2{15, 20}));
    EXPECT_EQ(location, (Vec2{15, 30}));
    EXPECT_EQ(delta, (Vec2{0, 10}));
    // Hit-testing in node space is the listener's job; the node helps.
    a->setPosition(10, 10);
    // With the node at (10, 10), the touch at (12, 13) lies at (2, 3) in the node's own space.
    Touch t(9, 0, {12, 13});
    EXPECT_EQ(a->convertTouchToNodeSpace(t), (Vec2{2, 3}));
}

TEST_F(Touches, InvalidListenersAreRefused) {
    LogCapture capture;
    auto noBegan = EventListenerTouchOneByOne::create();
    // An end callback alone is not enough: without onTouchBegan the listener could not claim a
    // touch, and it is refused.
    noBegan->onTouchEnded = [](Touch*, EventTouch*) {};
    dispatcher().addEventListenerWithFixedPriority(noBegan, 1);
    auto ok = make(
        "ok", [](Touch*) { return false; }, false);
    dispatcher().addEventListenerWithFixedPriority(ok, 0);  // reserved
    // The refusal at priority 0 left ok unregistered, so this add succeeds and is the one listener
    // counted at the end.
    dispatcher().addEventListenerWithFixedPriority(ok, 1);
    dispatcher().addEventListenerWithFixedPriority(ok, 2);  // already added
    dispatcher().addEventListenerWithSceneGraphPriority(make(
                                                            "x", [](Touch*) { return false; }, false),
                                                        nullptr);
    // One error per refusal: no began callback, priority 0, a second add of the same listener, and
    // a null node.
    EXPECT_EQ(capture.errors.size(), 4u);
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

TEST_F(Touches, LeftMouseButtonStandsInForAFinger) {
    auto a = add("a");
    on(a.get(), "a", true);
    // The right button makes no touch, so this pair leaves nothing in the log although the
    // listener would claim.
    backend.input().mouseDown({5, 5}, MouseButton::Right);
    backend.input().mouseUp({5, 5}, MouseButton::Right);
    backend.input().mouseDown({5, 5}, MouseButton::Left);
    backend.input().mouseMove({6, 6});
    backend.input().mouseUp({7, 7}, MouseButton::Left);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:moved", "a:ended"}));
    backend.input().setMouseEmulatesTouch(false);
    backend.input().mouseDown({5, 5}, MouseButton::Left);
    backend.input().mouseUp({5, 5}, MouseButton::Left);
    // With emulation off the left button adds nothing either, and the count stays at the three
    // entries from before.
    EXPECT_EQ(log.size(), 3u);
}

// A small screen for the order tests: two panels with a button each, a
// plain group on top and a loose listener node. Topmost first: b, pb, a, c.
struct Screen {
    // Keeping a handle to each node lets a test take one out of the tree and put it back. holder
    // is the parent of the whole screen, so removing it clears everything still attached.
    NodePtr holder, panelA, panelB, buttonA, buttonB, group, c;
};

class TouchOrder : public Touches {
protected:
    // No listener claims or swallows, so one tap passes through all four and shows the full order.
    // The buttons have their panel's z plus being drawn over it, hence b before pb. panelA and
    // group carry no listener and never show up in the order.
    Screen build() {
        Screen s;
        s.holder = add("holder");
        s.panelA = add("panelA", -1, s.holder.get(), 1);
        s.buttonA = add("buttonA", -1, s.panelA.get());
        s.panelB = add("panelB", -1, s.holder.get(), 2);
        s.buttonB = add("buttonB", -1, s.panelB.get());
        s.group = add("group", -1, s.holder.get(), 3);
        s.c = add("c", -1, s.holder.get(), 0);
        on(s.buttonA.get(), "a");
        on(s.buttonB.get(), "b");
        on(s.panelB.get(), "pb");
        on(s.c.get(), "c");
        return s;
    }
    // Who gets the beginning of a tap, in order.
    std::vector<std::string> tapOrder() {
        // Clears the log before and after, so earlier entries cannot mix in and a later check of
        // log starts empty.
        log.clear();
        tap();
        std::vector<std::string> names;
        for (const auto& line : log) {
            // ":began" is six characters long, so "pb:began" with its eight gives "pb".
            if (line.ends_with(":began")) names.push_back(line.substr(0, line.size() - 6));
        }
        log.clear();
        return names;
    }
    // A running total of the dispatcher; tests compare it with a value noted earlier instead of
    // with a fixed number.
    std::uint64_t builds() { return dispatcher().sceneGraphOrderBuilds(); }

    using Order = std::vector<std::string>;
};

TEST_F(TouchOrder, ATouchAfterAListenerNodeMovedFollowsTheNewOrder) {
    const struct {
        const char* what;
        std::function<void(Screen&)> move;
        Order expected;
    } cases[] = {
        {"a listener node raised", [](Screen& s) { s.c->setLocalZOrder(5); }, {"c", "b", "pb", "a"}},
        {"an ancestor lowered to a z it shares, arriving last",
         [](Screen& s) { s.panelB->setLocalZOrder(0); }, {"a", "b", "pb", "c"}},
        {"re-parented into the top group",
         [](Screen& s) {
             // Passing false keeps the listener registered while the node is out of the tree;
             // after being added again the button is still heard.
             s.buttonA->removeFromParent(false);
             s.group->addChild(s.buttonA);
         },
         {"a", "b", "pb", "c"}},
        {"taken out and put back at the same z, so arriving later",
         [](Screen& s) {
             s.panelA->removeFromParent(false);
             // 2 is the z of panelB, not panelA's earlier 1. The two now share a z, and the later
             // arrival is hit first, so a moves to the front.
             s.holder->addChild(s.panelA, 2);
         },
         {"a", "b", "pb", "c"}},
        {"a child moved below its parent's own drawing",
         [](Screen& s) { s.buttonB->setLocalZOrder(-1); }, {"pb", "b", "a", "c"}},
        {"removed, kept, not shown", [](Screen& s) { s.panelB->removeFromParent(false); }, {"a", "c"}},
        {"re-parented below another listener's node",
         [](Screen& s) {
             s.buttonA->removeFromParent(false);
             // At z -1 under c the button is drawn before c itself, so it is hit right after c.
             s.c->addChild(s.buttonA, -1);
         },
         {"b", "pb", "c", "a"}},
        {"visibility leaves the order alone", [](Screen& s) { s.panelB->setVisible(false); }, {"b", "pb", "a", "c"}},
    };
    for (const auto& c : cases) {
        // Each case rearranges its nodes for good, so each one starts from a fresh screen.
        Screen screen = build();
        // More than a check of the start: this tap makes the dispatcher build its order, so the
        // tap after the move would expose a stale one.
        EXPECT_EQ(tapOrder(), (Order{"b", "pb", "a", "c"})) << c.what;
        c.move(screen);
        EXPECT_EQ(tapOrder(), c.expected) << c.what;
        screen.holder->removeFromParent();
        step();
    }
}

TEST_F(TouchOrder, TreeChangesAwayFromListenersLeaveTheOrderBuilt) {
    Screen screen = build();
    auto plain = add("plain");
    EXPECT_EQ(tapOrder(), (Order{"b", "pb", "a", "c"}));
    // Noted after the first tap, which has already built the order; from here on any further build
    // shows up as a difference.
    const std::uint64_t built = builds();

    // Hit numbers come and go, sprites are re-sorted, a plain subtree moves,
    // a listener's panel gets and loses a child: frame after frame.
    std::vector<NodePtr> many;
    for (int frame = 0; frame < 5; ++frame) {
        // Each frame adds 50 nodes with z 0 to 6 and the loop below removes 20, so 30 stay and the
        // crowd grows from frame to frame.
        for (int i = 0; i < 50; ++i) many.push_back(add("", -1, plain.get(), i % 7));
        for (std::size_t i = 0; i < many.size(); i += 3) many[i]->setLocalZOrder(static_cast<int>(i % 5) - 2);
        for (int i = 0; i < 20; ++i) {
            many.back()->removeFromParent();
            many.pop_back();
        }
        plain->setLocalZOrder(frame % 2 == 0 ? 10 : -10);
        // panelA has a listener node beneath it, so this change happens close to one. It still
        // must not cause a rebuild, because extra carries no listener itself.
        auto extra = add("extra", -1, screen.panelA.get(), -1);
        extra->setLocalZOrder(4);
        screen.group->addChild(Node::create());
        extra->removeFromParent();
        step();
        EXPECT_EQ(tapOrder(), (Order{"b", "pb", "a", "c"})) << "frame " << frame;
    }
    EXPECT_EQ(builds(), built);

    // Several real moves in one frame: one rebuild, at the next touch.
    screen.c->setLocalZOrder(9);
    screen.panelA->setLocalZOrder(8);
    screen.buttonB->removeFromParent(false);
    screen.group->addChild(screen.buttonB);
    // Moving nodes does not rebuild anything by itself; the work waits for the next touch.
    EXPECT_EQ(builds(), built);
    // c has z 9, panelA 8, group 3 and panelB 2. b now hangs in the group and no longer leads pb
    // as its child, but still comes before it.
    EXPECT_EQ(tapOrder(), (Order{"c", "a", "b", "pb"}));
    EXPECT_EQ(builds(), built + 1);
    step();
    EXPECT_EQ(tapOrder(), (Order{"c", "a", "b", "pb"}));
    EXPECT_EQ(builds(), built + 1);
}

TEST_F(TouchOrder, ATouchInTheFrameWhereTheTreeChangedSeesTheChange) {
    Screen screen = build();
    // A frame's update moves a listener node to the top: the touch that
    // follows the frame already sees it there.
    director().getScheduler().scheduleUpdate([&](float) { screen.c->setLocalZOrder(7); }, this, 0, false);
    step();
    // The callback refers to the local screen, so it must be gone before the test returns.
    director().getScheduler().unscheduleUpdate(this);
    EXPECT_EQ(tapOrder(), (Order{"c", "b", "pb", "a"}));

    // A touch handler re-orders the screen; the next touch of the same
    // frame follows, and the touch in progress stays with its claimer.
    auto raiser = EventListenerTouchOneByOne::create();
    // Claims without swallowing, so the node listeners still hear both touches. On the second
    // touch it sets the same z values again, which changes nothing.
    raiser->onTouchBegan = [&](Touch*, EventTouch*) {
        log.push_back("raiser:began");
        screen.c->setLocalZOrder(0);
        screen.panelA->setLocalZOrder(6);
        return true;
    };
    raiser->onTouchEnded = [&](Touch*, EventTouch*) { log.push_back("raiser:ended"); };
    // A negative priority puts it ahead of the node listeners, so the tree changes while they are
    // still waiting for touch 1.
    dispatcher().addEventListenerWithFixedPriority(raiser, -1);
    backend.input().touchBegan(1, {0, 0});
    backend.input().touchBegan(2, {0, 0});
    backend.input().touchEnded(1, {0, 0});
    // Touch 1 keeps the order it began with, c first, although the tree has changed by then. Touch
    // 2 follows the new one: panelA at 6, panelB at 2, c at 0. Only touch 1 is lifted, hence a
    // single "raiser:ended".
    EXPECT_EQ(log, (std::vector<std::string>{"raiser:began", "c:began", "b:began", "pb:began", "a:began",
                                             "raiser:began", "a:began", "b:began", "pb:began", "c:began",
                                             "raiser:ended"}));
}

}  // namespace
