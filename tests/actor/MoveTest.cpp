// Movement: the move speed in pixels, walks re-timed by a speed change,
// actors that cannot move, moves before the model has loaded and the move
// time between map points.
#include <gtest/gtest.h>

#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "tests/actor/ActorTest.h"

namespace actortest {
namespace {

using Move = ActorTest;

// The stored value is the milliseconds for 64 px, so the speed is 64000 / value pixels per second.
TEST_F(Move, SpeedIsTheMillisecondsForTwoTiles) {
    struct Case {
        std::int32_t value;
        int pixels;
    };
    // getMoveSpeed cuts the quotient to a whole number: 64000 / 600 = 106.67 gives 106, and 64000
    // / 64001 falls just short of 1 and gives 0. Zero and negative values also give 0, and at 0
    // canMoveBySpeed refuses to move.
    for (const Case c : {Case{500, 128}, Case{600, 106}, Case{64000, 1}, Case{64001, 0}, Case{0, 0}, Case{-5, 0}}) {
        SCOPED_TRACE(c.value);
        auto a = actor(1, EntityConfig::TYPE_MONSTER);
        a->setMoveSpeed(c.value);
        EXPECT_EQ(a->getMoveSpeed(), c.pixels);
        EXPECT_EQ(a->movement().canMoveBySpeed(), c.pixels > 0);
    }
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    a->setMoveSpeed(600);
    // The exact speed keeps the fraction that getMoveSpeed drops.
    EXPECT_NEAR(*a->movement().getMoveSpeedExact(), 106.667, 0.001);
}

TEST_F(Move, MoveTimeUsesTheWholePixelSpeedAndOnePixelWhenUnset) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    // With no speed set, one pixel per second is assumed: the path (30, 40) is 50 px long, hence
    // 50 s.
    EXPECT_FLOAT_EQ(a->getMoveTime(0, 0, 30, 40), 50.0f);
    a->setMoveSpeed(500);
    EXPECT_FLOAT_EQ(a->getMoveTime(0, 0, 0, 256), 2.0f);
    a->setMoveSpeed(0);
    // A speed set to 0 is not the same as one never set: the time is 0 s, not 256 s.
    EXPECT_FLOAT_EQ(a->getMoveTime(0, 0, 0, 256), 0.0f);
}

TEST_F(Move, ASpeedChangeMidWalkReTimesTheRestOfTheWalk) {
    // Scene (100, 500) is map (100, 524) on walkable ground; the target lies
    // 1280 px to the right.
    testsupport::showMap(testsupport::plainMap(63, 32));
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 100, 500);
    a->onCreateFinish();
    a->setMoveSpeed(500);  // 128 px/s: 10 s for the whole walk
    ActionCommond::move(a, 1380, 524);
    run(kFrame);  // the walk's ready step; the first leg starts with its next step
    run(2.0f);
    EXPECT_EQ(currentAction(*a), "ActionMove");
    EXPECT_TRUE(a->isMoving());
    const float covered = a->getPos()->x - 100.0f;
    EXPECT_NEAR(covered, 256.0f, 3.0f);

    a->setMoveSpeed(250);  // 256 px/s: the rest (about 1024 px) in about 4 s
    // The rest is worked out from the position actually reached, so the 3 px tolerance above does
    // not add up. A quarter of a second early the actor is still about 64 px short; the next 0.3 s
    // take it past the arrival time.
    const float rest = (1380.0f - a->getPos()->x) / 256.0f;
    run(rest - 0.25f);
    EXPECT_LT(a->getPos()->x, 1379.0f);
    run(0.3f);
    EXPECT_NEAR(a->getPos()->x, 1380.0f, 0.01f);
    run(0.1f);
    EXPECT_FALSE(a->isMoving());
}

TEST_F(Move, ASpeedChangeWhileStandingOnlyStoresTheSpeed) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 100, 500);
    a->setMoveSpeed(500);
    a->setMoveSpeed(250);
    // With no walk under way there is nothing to re-time, so the second speed must not start a
    // move action.
    EXPECT_EQ(a->getRoot()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(a->getMoveSpeed(), 256);
}

TEST_F(Move, AnActorThatCannotMoveStaysAndItsWalkFails) {
    for (std::int32_t speed : {0, -300}) {
        SCOPED_TRACE(speed);
        auto a = actor(1, EntityConfig::TYPE_MONSTER, 100, 500);
        a->onCreateFinish();
        a->setMoveSpeed(speed);
        // Both ways of moving are tried: the queued walk and the direct move. The idle check then
        // shows that the failed walk does not block the queue.
        ActionCommond::move(a, 900, 500);
        a->move(900, 500);
        run(1.0f);
        EXPECT_EQ(a->getPos(), (engine::Vec2{100, 500}));
        EXPECT_FALSE(a->isMoving());
        EXPECT_TRUE(a->isIdle());
    }
}

TEST_F(Move, ASpeedDropToZeroMidWalkStopsTheActorWhereItIs) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 100, 500);
    a->onCreateFinish();
    a->setMoveSpeed(500);
    ActionCommond::move(a, 1380, 500);
    run(1.0f);
    a->setMoveSpeed(0);
    // The position is read straight after the speed drops, so one more step of the old walk would
    // show up below.
    const float x = a->getPos()->x;
    run(1.0f);
    EXPECT_FLOAT_EQ(a->getPos()->x, x);
    EXPECT_FALSE(a->isMoving());
}

TEST_F(Move, StartMoveBeforeTheModelMovesWithoutTurning) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 100, 500);
    a->setMoveSpeed(500);
    a->start_move(100, 100);  // straight up
    EXPECT_FALSE(a->getDir().has_value());
    EXPECT_EQ(a->getDoingAction(), "idle");
    // Scene y grows upwards and map y downwards; here they add up to 1024, so map y 100 is scene y
    // 924.
    EXPECT_EQ(a->movement().getCurrTarget(), (engine::Vec2{100, 924}));
    run(0.5f);
    EXPECT_GT(a->getPos()->y, 500.0f);

    giveModel(a);
    // With a model the same call also picks a facing and plays the run animation.
    a->start_move(900, 100);
    EXPECT_EQ(a->getDoingAction(), "run");
    EXPECT_TRUE(a->getDir().has_value());
}

TEST_F(Move, AGivenDurationWinsOverTheSpeed) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 0, 500);
    a->setMoveSpeed(500);
    // At 128 px/s these 600 px would take about 4.7 s; the given half second replaces that.
    a->move(600, 500, 0.5f);
    run(0.5f);
    EXPECT_NEAR(a->getPos()->x, 600.0f, 0.01f);
}

}  // namespace
}  // namespace actortest
