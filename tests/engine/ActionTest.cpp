/*
 * Runs animations on scene nodes in simulated time and compares the nodes' state with values
 * worked out by hand. A test sets up a node, hands it an action through runAction, advances the
 * engine with step(count, seconds) and reads position, opacity, scale, rotation or the number of
 * running actions. Without a second argument a step lasts 0.25 s, so four of them cover a
 * one-second action. Nothing moves between runAction and the next step, so the start state has to
 * be set before the action runs. The later tests cover composition, easing, stopping, reversing,
 * failing callbacks and changes made to actions during an update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/actions/ActionManager.h"

namespace {

using namespace engine;
using enginetest::EngineTest;
using enginetest::LogCapture;

// Fixture for the tests below. GoogleTest builds a new instance for each test, so neither the node
// nor its running actions carry over from one test to the next.
class Actions : public EngineTest {
protected:
    // The base set-up comes first because add is inherited from the base fixture and needs what
    // that prepares.
    void SetUp() override {
        EngineTest::SetUp();
        node = add("n");
    }
    // The node most tests animate; where a test needs a second one, it adds it itself.
    NodePtr node;
};

// Quarters of a second and the chosen distances are exact in binary floating point, so the
// positions are compared for equality instead of with a tolerance.
TEST_F(Actions, MoveToGivesExactValuesAtChosenTimes) {
    node->runAction(MoveTo::create(1.0f, {100, 200}));
    step(1);
    EXPECT_EQ(node->getPosition(), (Vec2{25, 50}));
    step(2);
    EXPECT_EQ(node->getPosition(), (Vec2{75, 150}));
    // At 0.75 s the action still counts as running; it leaves the count in the same step that
    // reaches the target.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(1);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 200}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, JumpToAndBezierToFollowTheirCurvesAndEndExactly) {
    // One hop of 40 px on the way to (100, 0): the top halfway.
    node->runAction(JumpTo::create(1.0f, {100, 0}, 40.0f, 1));
    step(1);
    // The hop is a parabola, 4 * 40 * t * (1 - t): at t = 0.25 that gives 30, at t = 0.5 the full
    // 40.
    EXPECT_EQ(node->getPosition(), (Vec2{25, 30}));
    step(1);
    EXPECT_EQ(node->getPosition(), (Vec2{50, 40}));
    step(2);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    // From (100, 0) over (100, 100) and (0, 100) back to (0, 0).
    node->runAction(BezierTo::create(1.0f, {100, 100}, {0, 100}, {0, 0}));
    step(2);
    // Halfway, a cubic Bezier weighs its four points 1/8, 3/8, 3/8, 1/8: x = 12.5 + 37.5 = 50 and
    // y = 37.5 + 37.5 = 75.
    EXPECT_EQ(node->getPosition(), (Vec2{50, 75}));
    step(2);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Four points make three segments of 0.5 s each within the 1.5 s, so a point is reached after
// every second step.
TEST_F(Actions, CatmullRomToPassesThroughEveryPointAtItsShareOfTheTime) {
    const std::vector<Vec2> points = {{0, 0}, {90, 60}, {30, 150}, {120, 120}};
    // A start far away from the path shows that the node's own position plays no part in the
    // spline.
    node->setPosition({500, 500});
    node->runAction(CatmullRomTo::create(1.5f, points));
    step(1);
    EXPECT_NE(node->getPosition(), (Vec2{500, 500})) << "the spline starts on its first point";
    for (std::size_t k = 1; k < points.size(); ++k) {
        // The step before the loop already covered the first half of segment one, so k = 1 needs
        // one more step and later points need two. Together that is six steps, or 1.5 s.
        if (k > 1) step(1);
        step(1);
        EXPECT_NEAR(node->getPosition().x, points[k].x, 1e-3f) << k;
        EXPECT_NEAR(node->getPosition().y, points[k].y, 1e-3f) << k;
    }
    // The intermediate points allow for rounding, but the last one must be hit exactly.
    EXPECT_EQ(node->getPosition(), points.back());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Between two points the path bends towards the neighbours, unlike a
    // straight line or a Bezier whose middle points are only pulled at.
    const Vec2 mid = CatmullRomTo::pointAt(points, 0.5f);
    // Time 0.5 is the middle of the second segment, where the weights are -1/16, 9/16, 9/16,
    // -1/16: x = (810 + 270 - 120) / 16 = 60 and y = (540 + 1350 - 120) / 16 = 110.625.
    EXPECT_NEAR(mid.x, 60.0f, 1e-3f);
    EXPECT_NEAR(mid.y, 110.625f, 1e-3f) << "the straight middle would be 105";
    // Too few points to form a segment are still valid input: an empty list yields the origin and
    // a single point yields itself.
    EXPECT_EQ(CatmullRomTo::pointAt({}, 0.5f), (Vec2{0, 0}));
    EXPECT_EQ(CatmullRomTo::pointAt({{7, 8}}, 0.5f), (Vec2{7, 8}));
}

// A fade shows the nearest opacity at every frame, halves rounding up, both
// ways: with steps of 1/512 s over one second, frame k sits at exactly
// 255 k / 512 (or that far below 255), a value with every fraction of 1/512.
TEST_F(Actions, FadesShowTheNearestOpacityEveryFrame) {
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "fading in" : "fading out");
        node->setOpacity(up ? 0 : 255);
        node->runAction(FadeTo::create(1.0f, up ? 255 : 0));
        for (int k = 1; k <= 512; ++k) {
            // 1/512 is a power of two, so adding it up 512 times gives exactly one second with no
            // drift that could tip a rounding.
            step(1, 1.0f / 512.0f);
            // Fading out mirrors fading in, so one formula serves both directions once the covered
            // share is counted from the transparent end.
            const int covered = up ? k : 512 - k;
            // Integer arithmetic keeps the expected value free of float rounding. For covered =
            // 256 the exact opacity is 127.5, and (130560 + 512) / 1024 = 128, the half rounded
            // up.
            const int nearest = (510 * covered + 512) / 1024;  // floor(255 covered / 512 + 1/2)
            ASSERT_EQ(node->getOpacity(), nearest) << "frame " << k;
        }
    }
}

// Relative moves add their share to wherever the node is now, so two of them combine and a shift
// from outside survives: x is 50, becomes 60 by hand, and gains the remaining 50 to end at 110.
TEST_F(Actions, MoveByStacksAndKeepsOutsideChanges) {
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    node->runAction(MoveBy::create(1.0f, {0, 100}));
    step(2);
    EXPECT_EQ(node->getPosition(), (Vec2{50, 50}));
    node->setPositionX(node->getPositionX() + 10);
    step(2);
    EXPECT_EQ(node->getPosition(), (Vec2{110, 100}));
}

// One row describes a start state, an action and the text read back after each step. The number of
// expected values times 0.25 s equals the action's duration, which is why the action must be
// finished when the row ends.
TEST_F(Actions, FadeTintScaleRotateTable) {
    struct Case {
        std::string name;
        // Runs before the action starts, because the action works from the state it finds on the
        // node then.
        std::function<void(Node&)> prepare;
        std::function<ActionPtr()> make;
        // Turns the property under test into text, so one table can hold opacities, colours,
        // scales and angles. Floats print with six decimals.
        std::function<std::string(const Node&)> read;
        std::vector<std::string> expected;  // after each 0.25 s step
    };
    auto opacity = [](const Node& n) { return std::to_string(n.getOpacity()); };
    auto color = [](const Node& n) {
        const auto c = n.getColor();
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    };
    auto scale = [](const Node& n) { return std::to_string(n.getScaleX()) + "/" + std::to_string(n.getScaleY()); };
    auto rotation = [](const Node& n) { return std::to_string(n.getRotation()); };
    const std::vector<Case> cases = {
        {"fade out", [](Node&) {}, [] { return FadeOut::create(1); }, opacity, {"191", "128", "64", "0"}},
        {"fade in from 0",
         [](Node& n) { n.setOpacity(0); },
         [] { return FadeIn::create(1); },
         opacity,
         {"64", "128", "191", "255"}},
        {"fade to 100", [](Node&) {}, [] { return FadeTo::create(0.5f, 100); }, opacity, {"178", "100"}},
        {"tint to black",
         [](Node&) {},
         [] { return TintTo::create(1, Color3B::BLACK); },
         color,
         {"191,191,191", "128,128,128", "64,64,64", "0,0,0"}},
        {"tint by, clamped",
         [](Node& n) {
             // The green channel falls 100 -> 50 -> 0, while red would go 200 -> 250 -> 300 and is
             // held at 255.
             n.setColor({200, 100, 0});
         },
         [] { return TintBy::create(0.5f, 100, -100, 10); },
         color,
         {"250,50,5", "255,0,10"}},
        {"scale to",
         [](Node&) {},
         [] { return ScaleTo::create(1, 3, -1); },
         scale,
         {"1.500000/0.500000", "2.000000/0.000000", "2.500000/-0.500000", "3.000000/-1.000000"}},
        {"scale by",
         [](Node& n) { n.setScale(1.5f); },
         [] { return ScaleBy::create(0.5f, 2); },
         scale,
         {"2.250000/2.250000", "3.000000/3.000000"}},
        {"rotate by",
         [](Node&) {},
         [] { return RotateBy::create(1, 90); },
         rotation,
         {"22.500000", "45.000000", "67.500000", "90.000000"}},
        {"rotate to the short way",
         [](Node& n) { n.setRotation(350); },
         [] { return RotateTo::create(0.5f, 10); },
         rotation,
         {"360.000000", "10.000000"}},
    };
    // Each row gets a new node, so a property left behind by one action cannot colour the next
    // result. For the turn from 350 to 10 the short way is +20 degrees: it passes 360 and then
    // ends on 10, not 370.
    for (const auto& c : cases) {
        auto n = add(c.name);
        c.prepare(*n);
        n->runAction(c.make());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            step(1);
            EXPECT_EQ(c.read(*n), c.expected[i]) << c.name << " after step " << i + 1;
        }
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name;
        n->removeFromParent();
    }
}

// An instant action takes no time: it runs in the update that finishes the part before it. The
// callback therefore sees x at its final 100, and Hide takes effect only when the second move ends
// at 2 s.
TEST_F(Actions, SequenceRunsInOrderWithInstantActionsAtTheirBoundary) {
    std::vector<std::string> log;
    node->runAction(Sequence::create({MoveBy::create(1, {100, 0}), CallFunc::create([&] {
                                          log.push_back("call at x=" + std::to_string(int(node->getPositionX())));
                                      }),
                                      MoveBy::create(1, {0, 100}), Hide::create()}));
    step(3);
    EXPECT_TRUE(log.empty());
    step(1);
    // Comparing the whole log also proves that the callback ran just once.
    EXPECT_EQ(log, (std::vector<std::string>{"call at x=100"}));
    EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    step(2);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 50}));
    EXPECT_TRUE(node->isVisible());
    step(2);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A single update of 10 s passes the whole 2 s sequence. Callbacks that lie inside the step must
// neither be skipped nor reordered, including the one at the very start and the one at the very
// end.
TEST_F(Actions, OneLongStepRunsEveryPassedActionInOrder) {
    std::vector<int> calls;
    node->runAction(Sequence::create({CallFunc::create([&] { calls.push_back(1); }), DelayTime::create(1),
                                      CallFunc::create([&] { calls.push_back(2); }), DelayTime::create(1),
                                      CallFunc::create([&] { calls.push_back(3); })}));
    step(1, 10.0f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The move ends after 1 s and holds its final position while the 2 s fade goes on, so the group
// still counts as one running action at that point. Half of 255 is 127.5, shown as 128.
TEST_F(Actions, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    node->runAction(Spawn::create({MoveBy::create(1, {100, 0}), FadeTo::create(2, 0)}));
    step(4);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(4);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The rounds last 0.5 s, so after 0.75 s one round and half of the next are done: x = 10 + 5. The
// third round ends at 1.5 s and the action with it.
TEST_F(Actions, RepeatRunsTheGivenNumberOfRounds) {
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create({MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { ++calls; })}), 3));
    step(2);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(calls, 1);
    step(1);
    EXPECT_EQ(node->getPositionX(), 15);
    step(3);
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatForeverCarriesTheLeftoverTimeIntoTheNextRound) {
    node->runAction(
        RepeatForever::create(Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0})})));
    step(1);
    EXPECT_EQ(node->getPositionX(), 5);
    step(3, 0.25f);
    EXPECT_EQ(node->getPositionX(), 0);
    // The step begins at a round boundary with x = 0, goes the full 10 forward and comes back half
    // of that, to 5.
    step(1, 0.75f);  // 0.5 forward, 0.25 back
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // The same with callbacks: 3.5 s holds three full rounds, and the half second kept over
    // completes the fourth after another 0.5 s. Dropping the leftover would delay that fourth
    // call.
    int rounds = 0;
    auto other = add("other");
    other->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(1), CallFunc::create([&] { ++rounds; })})));
    step(1, 3.5f);
    EXPECT_EQ(rounds, 3);
    step(1, 0.5f);
    EXPECT_EQ(rounds, 4);
}

// An endless repeat of a class of its own, which the action manager steps
// through its object.
class ForeverAsObject : public RepeatForever {
public:
    using RepeatForever::RepeatForever;
};

// The plain moves, scales, turns and fades (alone, in sequences, repeated
// forever) are stepped as records, every other action as an object. Each
// case runs on one node as it is and on another through an object (inside
// Speed 1, or an endless repeat of another class): both nodes show the same
// at every frame, through uneven steps, one step longer than a round and an
// outside change; a finished or stopped action reads its elapsed time.
TEST_F(Actions, PlainActionsStepAsTheirObjectsDo) {
    struct Case {
        const char* name;
        // A factory rather than a ready action, because a running instance is refused on a second
        // node; the two nodes need one instance each.
        std::function<ActionIntervalPtr()> make;
        // Chooses whether the action repeats without end or runs once, and so which wrapper the
        // object side gets and which end state is checked.
        bool forever;
    };
    const std::vector<Case> cases = {
        {"move by", [] { return MoveBy::create(0.7f, {33, -17}); }, false},
        {"move to", [] { return MoveTo::create(0.9f, {-40, 12}); }, false},
        {"scale to", [] { return ScaleTo::create(0.6f, 2.5f, 0.5f); }, false},
        {"scale by", [] { return ScaleBy::create(0.6f, 1.5f, 3.0f); }, true},
        {"rotate by", [] { return RotateBy::create(1.1f, 270.0f); }, true},
        {"rotate to", [] { return RotateTo::create(0.8f, -200.0f); }, false},
        {"fade to", [] { return FadeTo::create(0.5f, 40); }, false},
        {"fade out and in",
         [] { return Sequence::create({FadeOut::create(0.3f), DelayTime::create(0.2f), FadeIn::create(0.45f)}); },
         true},
        {"there and back",
         [] { return Sequence::create({MoveBy::create(0.5f, {30, 0}), MoveBy::create(0.5f, {-30, 0})}); }, true},
        {"four parts",
         [] {
             return Sequence::create({MoveTo::create(0.2f, {5, 5}), ScaleTo::create(0.3f, 2.0f),
                                      RotateBy::create(0.25f, 45.0f), FadeTo::create(0.15f, 9)});
         },
         true},
        {"zero-length part", [] { return Sequence::create({DelayTime::create(0), MoveBy::create(0.4f, {8, 8})}); },
         true},
    };
    // The 1.7 s step outlasts the longest repeated round, 1.1 s, so at least one round boundary
    // falls inside it. The zero step checks an update in which no time passes. Together the steps
    // come to 4.003 s.
    const float steps[] = {0.1f, 0.037f, 0.25f, 0.5f, 1.7f, 0.0f, 0.3f, 0.016f, 0.9f, 0.2f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plain = add(std::string("plain ") + c.name);
        auto object = add(std::string("object ") + c.name);
        // Both nodes start from the same values away from the defaults, so an action that ignored
        // its start state would show.
        for (const auto& n : {plain, object}) {
            n->setPosition({3, 4});
            n->setRotation(10);
            n->setOpacity(200);
        }
        ActionPtr plainAction = c.forever ? ActionPtr(RepeatForever::create(c.make())) : ActionPtr(c.make());
        // Speed with factor 1 leaves the time unchanged, so any difference between the two nodes
        // comes from the way the action is stepped.
        ActionPtr objectAction = c.forever ? ActionPtr(std::make_shared<ForeverAsObject>(c.make()))
                                           : ActionPtr(Speed::create(c.make(), 1.0f));
        plain->runAction(plainAction);
        object->runAction(objectAction);
        for (std::size_t k = 0; k < std::size(steps); ++k) {
            // The shift comes after 2.587 s, when the single-run actions have finished and the
            // endless ones are in the middle of a round; both nodes get it before the same step.
            if (k == 5) {
                // A change from outside while the actions run.
                plain->setPositionX(plain->getPositionX() + 7);
                object->setPositionX(object->getPositionX() + 7);
            }
            step(1, steps[k]);
            // Exact equality on floats is intended: both ways of stepping must do the same
            // arithmetic in the same order, not just come close.
            ASSERT_EQ(plain->getPosition(), object->getPosition()) << "step " << k;
            ASSERT_EQ(plain->getScaleX(), object->getScaleX()) << "step " << k;
            ASSERT_EQ(plain->getScaleY(), object->getScaleY()) << "step " << k;
            ASSERT_EQ(plain->getRotation(), object->getRotation()) << "step " << k;
            ASSERT_EQ(plain->getOpacity(), object->getOpacity()) << "step " << k;
            ASSERT_EQ(plain->getNumberOfRunningActions(), object->getNumberOfRunningActions()) << "step " << k;
        }
        EXPECT_EQ(plain->getNumberOfRunningActions(), c.forever ? 1u : 0u);
        // An endless action never finishes by itself, so it is stopped here. 4.003 s is not a
        // whole number of any of the repeated rounds, so the inner action has a positive elapsed
        // time to read back.
        if (c.forever) {
            plain->stopAction(plainAction);
            EXPECT_FALSE(plainAction->isRunning());
            EXPECT_GT(std::static_pointer_cast<RepeatForever>(plainAction)->getInnerAction()->getElapsed(), 0.0);
        } else {
            // A finished action must report at least its full duration, even though it no longer
            // runs.
            EXPECT_TRUE(plainAction->isDone());
            EXPECT_FALSE(plainAction->isRunning());
            EXPECT_GE(std::static_pointer_cast<ActionInterval>(plainAction)->getElapsed(),
                      std::static_pointer_cast<ActionInterval>(plainAction)->getDuration());
        }
    }
}

// Stopping plain actions from inside another action's callback, during the
// update that steps them, and running new ones there: nothing is stepped
// after it stopped, the new ones start at the next update.
TEST_F(Actions, PlainActionsStoppedAndStartedDuringTheUpdate) {
    auto mover = add("mover");
    ActionPtr moved;
    ActionPtr late;
    // The callback captures moved by reference, and moved is assigned only after this statement.
    // That works because the callback cannot run before the first step.
    node->runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] {
                                          mover->stopAction(moved);
                                          late = mover->runAction(MoveBy::create(1, {0, 40}));
                                      })}));
    moved = mover->runAction(RepeatForever::create(MoveBy::create(1, {40, 0})));
    step(1);
    // The caller's node ran its actions first: the move was stopped before its step.
    EXPECT_EQ(mover->getPosition(), (Vec2{0, 0}));
    EXPECT_FALSE(moved->isRunning());
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->isRunning());
    step(1);
    // The second update gives the new move its first 0.25 s, a quarter of 40, while x stays 0
    // because the stopped move takes no further part.
    EXPECT_EQ(mover->getPosition(), (Vec2{0, 10}));
    // Removing the node also ends its actions, so the next step must leave the position where it
    // was.
    mover->removeFromParent();
    step(1);
    EXPECT_FALSE(late->isRunning()) << "cleanup drops the record";
    EXPECT_EQ(mover->getPosition(), (Vec2{0, 10}));
}

// Factor 2 lets the inner action see 0.5 s per step of 0.25 s, so the one-second move is over
// after half a second.
TEST_F(Actions, SpeedScalesTheInnerAction) {
    node->runAction(Speed::create(MoveBy::create(1, {100, 0}), 2));
    step(1);
    EXPECT_EQ(node->getPositionX(), 50);
    step(1);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// An easing reshapes the time share t before the move uses it, and with a move from 0 to 100 the x
// position reads as that share in percent. Ease in 2 squares it, so t = 0.25 gives 6.25; ease out
// 2 takes the root and gives 50.
TEST_F(Actions, EasedMovesAtChosenTimes) {
    struct Case {
        std::string name;
        std::function<ActionPtr(ActionIntervalPtr)> wrap;
        // Elastic curves swing past the ends, so values below 0 or above 100 are correct here.
        // Elastic in mirrors elastic out: -0.552427 at 0.25 s and 100.552427 at 0.75 s add up to
        // 100.
        std::vector<float> expected;  // x after 0.25, 0.5, 0.75 s; then exactly 100
    };
    const std::vector<Case> cases = {
        {"ease in 2", [](ActionIntervalPtr a) { return EaseIn::create(a, 2); }, {6.25f, 25, 56.25f}},
        {"ease out 2", [](ActionIntervalPtr a) { return EaseOut::create(a, 2); }, {50, 70.710678f, 86.602540f}},
        {"ease in-out 2", [](ActionIntervalPtr a) { return EaseInOut::create(a, 2); }, {12.5f, 50, 87.5f}},
        {"sine in", [](ActionIntervalPtr a) { return EaseSineIn::create(a); }, {7.612047f, 29.289322f, 61.731657f}},
        {"sine out", [](ActionIntervalPtr a) { return EaseSineOut::create(a); }, {38.268343f, 70.710678f, 92.387953f}},
        {"sine in-out", [](ActionIntervalPtr a) { return EaseSineInOut::create(a); }, {14.644661f, 50, 85.355339f}},
        {"elastic out 0.3",
         [](ActionIntervalPtr a) { return EaseElasticOut::create(a, 0.3f); },
         {91.161165f, 101.5625f, 100.552427f}},
        {"elastic in 0.3",
         [](ActionIntervalPtr a) { return EaseElasticIn::create(a, 0.3f); },
         {-0.552427f, -1.5625f, 8.838835f}},
        {"elastic out 0.4",
         [](ActionIntervalPtr a) { return EaseElasticOut::create(a, 0.4f); },
         {112.5f, 100, 99.609375f}},
        {"elastic in-out 0.45",
         [](ActionIntervalPtr a) { return EaseElasticInOut::create(a, 0.45f); },
         {1.196944f, 50, 98.803056f}},
    };
    for (const auto& c : cases) {
        auto n = add(c.name);
        n->runAction(c.wrap(MoveTo::create(1, {100, 0})));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            step(1);
            EXPECT_NEAR(n->getPositionX(), c.expected[i], 1e-3) << c.name << " at " << 0.25 * double(i + 1);
        }
        step(1);
        // The tolerance applies only on the way; at the end an eased move must land exactly on its
        // target.
        EXPECT_EQ(n->getPositionX(), 100) << c.name;
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name;
    }
}

// Tags need not be unique. Lookup and stopActionByTag take the first match, here the move, and
// leave the turn with the same tag running; stopAllActionsByTag clears the rest.
TEST_F(Actions, TagsStopAndCount) {
    auto a = node->runAction(MoveBy::create(1, {1, 0}));
    a->setTag(7);
    node->runAction(RotateBy::create(1, 10))->setTag(7);
    node->runAction(FadeOut::create(1))->setTag(8);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 2u);
    EXPECT_EQ(node->getActionByTag(7), a);
    EXPECT_TRUE(a->isRunning());
    node->stopActionByTag(7);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 1u);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // A full second passes after the stop, enough for any of the three actions to finish, and the
    // untouched opacity and position show that none was stepped.
    step(4);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getPosition(), Vec2{});
}

TEST_F(Actions, IsDoneAndReverse) {
    auto move = MoveBy::create(0.5f, {10, 20});
    node->runAction(move);
    EXPECT_FALSE(move->isDone());
    step(2);
    EXPECT_TRUE(move->isDone());
    EXPECT_FALSE(move->isRunning());
    // Reversing a sequence turns round both the order and the parts: first the wait, then a scale
    // by 1/2, which brings the scale from 1 to 0.5.
    node->runAction(Sequence::create({ScaleBy::create(0.25f, 2), DelayTime::create(0.25f)})->reverse());
    node->runAction(move->reverse());
    step(2);
    EXPECT_EQ(node->getPosition(), Vec2{});
    EXPECT_EQ(node->getScale(), 0.5f);
    // A move to a fixed target does not know where it will start, so it has no reverse and returns
    // null; callers must check before running the result.
    EXPECT_EQ(MoveTo::create(1, {})->reverse(), nullptr);
}

// An action holds the progress of one run, so the same instance cannot drive two nodes at once.
// The second runAction logs one error and leaves the first run undisturbed; a clone has its own
// state and runs alongside.
TEST_F(Actions, RunningInstanceIsRefusedElsewhere) {
    LogCapture log;
    auto move = MoveBy::create(1, {100, 0});
    node->runAction(move);
    auto other = add("other");
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log.errors.size(), 1u);
    other->runAction(move->clone());
    step(4);
    EXPECT_EQ(other->getPositionX(), 100);
    EXPECT_EQ(node->getPositionX(), 100);
}

// The action added during the update waits for the next one, so it does not receive time that
// passed before it existed: x is 0 after the first step and 25 after the second.
TEST_F(Actions, ActionStartedFromAnActionCallbackStartsAtTheNextUpdate) {
    auto other = add("other");
    node->runAction(CallFunc::create([&] { other->runAction(MoveBy::create(1, {100, 0})); }));
    step(1);
    EXPECT_EQ(other->getPositionX(), 0);
    step(1);
    EXPECT_EQ(other->getPositionX(), 25);
}

// The exception stays inside the update: its text goes to the log and the sequence that threw is
// dropped, so its second callback never runs. The move on the same node carries on to its end.
TEST_F(Actions, FailingCallbackDropsOnlyItsAction) {
    LogCapture log;
    int after = 0;
    node->runAction(Sequence::create(
        {CallFunc::create([] { throw std::runtime_error("bad tween"); }), CallFunc::create([&] { ++after; })}));
    node->runAction(MoveBy::create(1, {100, 0}));
    step(4);
    EXPECT_TRUE(log.hasError("bad tween"));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getPositionX(), 100);
}

// The director's factor multiplies the time that actions receive: one 0.25 s step counts as 0.5 s,
// which is half of the move.
TEST_F(Actions, TimeScaleAppliesToActions) {
    director().setTimeScale(2);
    node->runAction(MoveBy::create(1, {100, 0}));
    step(1);
    EXPECT_EQ(node->getPositionX(), 50);
}

}  // namespace
