// The hit reactions: the tremble and what waits behind it, the hit fly (and
// the still-picture monster that does not fly), the death's speed and lie,
// the hurt slide's speeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "tests/skillaction/SkillActionTest.h"

namespace skillactiontest {
namespace {

using Reaction = SkillActionTest;

// The heavy hit starts a tremble of 0.5 s, and the hit-back given while it runs is queued behind
// it instead of replacing it. The position is saved before the hit because the tremble itself
// moves the actor's x.
TEST_F(Reaction, AHitBackDuringAJitterWaitsUntilTheActorIsBackInPlace) {
    auto m = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    const engine::Vec2 saved = *m->getPos();
    m->hurt().doHeavyHit(0, 0.5f);
    run(kFrame);
    ASSERT_EQ(currentAction(*m), "ActionJitter");
    // The actor's hit-back does not stop a jittering actor: it waits.
    const engine::Vec2 end = SceneManager::instance().GLPosToMapPos(350, 500);
    m->hurt().doHitBack(end, 50.0f, false, 0.5f);
    EXPECT_EQ(m->life().getPhysicsState(), PHYSICS_STATE::HURT) << "set when the slide is built";

    float widest = 0.0f;
    // The position is sampled before each step, so every sample belongs to a frame in which the
    // tremble was current. The tremble may shift x by up to 2 px, with 1e-3 allowed for float
    // rounding, and must leave y alone.
    while (currentAction(*m) == "ActionJitter") {
        widest = std::max(widest, std::fabs(m->getPos()->x - saved.x));
        EXPECT_FLOAT_EQ(m->getPos()->y, saved.y);
        run(kFrame);
    }
    EXPECT_GT(widest, 0.5f) << "it trembled";
    EXPECT_LE(widest, 2.0f + 1e-3f);
    // The tremble is over: back at the saved position before the slide starts.
    EXPECT_FLOAT_EQ(m->getPos()->x, saved.x);
    // The slide needs one more step to become current, which leaves the frame before it to check
    // that the saved position was restored. Otherwise the slide would start from a shaken x.
    run(kFrame);
    EXPECT_TRUE(runs<ActionHurt>(*m));
    // The way from 300 to 350 is 50 px, or 0.1 s at 500 px per second. The rest of the 0.5 s is
    // the hold, after which the state is NONE again.
    run(0.5f);
    EXPECT_NEAR(m->getPos()->x, 350.0f, 0.01f);
    EXPECT_EQ(m->life().getPhysicsState(), PHYSICS_STATE::NONE);
}

// A second heavy hit ends the running tremble and starts a new one with its full time, instead of
// adding to it or being ignored.
TEST_F(Reaction, ASecondHeavyHitRestartsTheJitter) {
    auto m = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    const engine::Vec2 saved = *m->getPos();
    m->hurt().doHeavyHit(0, 0.5f);
    run(0.3f);
    auto first = m->getActionManager().getCurrAction();
    ASSERT_EQ(currentAction(*m), "ActionJitter");

    m->hurt().doHeavyHit(0, 0.5f);
    // No frame runs between the second hit and these checks, so the hit itself must finish the
    // first tremble, restore the position and stop the shake on the root node. A leftover shake
    // would run along with the new one.
    EXPECT_TRUE(first->isFinished());
    EXPECT_FLOAT_EQ(m->getPos()->x, saved.x) << "the first one put it back";
    EXPECT_EQ(m->getRoot()->getNumberOfRunningActions(), 0u) << "and its shake stopped";
    // This is 0.75 s after the first hit, past its 0.5 s, but 0.45 s into the second. The next 0.1
    // s brings that to 0.55 s and ends it.
    run(0.45f);
    EXPECT_EQ(currentAction(*m), "ActionJitter") << "a fresh 0.5 s";
    EXPECT_NE(m->getActionManager().getCurrAction(), first);
    run(0.1f);
    EXPECT_EQ(currentAction(*m), "");
    EXPECT_FLOAT_EQ(m->getPos()->x, saved.x);

    // Stopped from outside the actor's own operations (the manager of an
    // actor whose death has finished), its shake stops with it.
    m->hurt().doHeavyHit(0, 0.5f);
    run(0.05f);
    m->getActionManager().getCurrAction()->stop_action();
    EXPECT_EQ(m->getRoot()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(m->getPos()->x, saved.x);
}

TEST_F(Reaction, AJittersClockRestartsWithANewTime) {
    auto m = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    ActionCommond::jitter(m, 0.5f);
    run(0.4f);
    auto jitter = std::dynamic_pointer_cast<ActionJitter>(m->getActionManager().getCurrAction());
    ASSERT_NE(jitter, nullptr);
    // 0.4 s have already passed, more than the new 0.3 s, so the tremble survives only if its
    // clock also goes back to zero. It is still current 0.25 s later and gone at 0.35 s.
    jitter->reset_tiem(0.3f);
    run(0.25f);
    EXPECT_EQ(m->getActionManager().getCurrAction(), jitter);
    run(0.1f);
    EXPECT_EQ(m->getActionManager().getCurrAction(), nullptr);
}

// The throw points from the attacker to the victim: an attacker 100 px to the left gives (1, 0).
// With both on one spot there is no direction to take, and (0, 1) is used.
TEST_F(Reaction, AHitFlyThrowsAwayFromTheAttackerButNotAStillPicture) {
    struct Case {
        const char* name;
        std::optional<int> monsterId;  // 10007: a still picture in the shipped table
        engine::Vec2 attacker;         // relative to the victim
        engine::Vec2 direction;
    };
    std::int64_t handle = 0;
    for (const Case& c : {Case{"plain", std::nullopt, {-100, 0}, {1, 0}},
                          Case{"on the victim", std::nullopt, {0, 0}, {0, 1}},
                          Case{"still picture", 10007, {-100, 0}, {1, 0}}}) {
        SCOPED_TRACE(c.name);
        auto m = figure(++handle, EntityConfig::TYPE_MONSTER, 300, 500);
        // The id decides whether the monster counts as static, so it is set before the hit. The
        // check below holds for both kinds, so that the plain cases really are not static.
        if (c.monsterId) m->setID(*c.monsterId);
        ASSERT_EQ(m->isStaticMonster(), c.monsterId.has_value());
        const engine::Vec2 at = *m->getPos();
        ActionCommond::hitFly({at.x + c.attacker.x, at.y + c.attacker.y}, m);
        EXPECT_EQ(m->life().getPhysicsState(), PHYSICS_STATE::HITFLY);
        run(kFrame);
        auto fly = std::dynamic_pointer_cast<ActionHitFly>(m->getActionManager().getCurrAction());
        ASSERT_NE(fly, nullptr);
        // Only the range of the distance is known beforehand, so the actual value is read back and
        // the later time and position checks are computed from it.
        const float d = fly->getDistance();
        EXPECT_GE(d, 200.0f);
        EXPECT_LE(d, 300.0f);
        EXPECT_GE(fly->getRise(), 100.0f);
        EXPECT_LE(fly->getRise(), 200.0f);
        EXPECT_FLOAT_EQ(fly->getDirection().x, c.direction.x);
        EXPECT_FLOAT_EQ(fly->getDirection().y, c.direction.y);

        // The death follows after D / 800 s of running steps.
        const int frames = framesUntil([&] { return runs<ActionDead>(*m); });
        // A distance of 240, for example, gives 0.3 s. Two frames of tolerance cover the step
        // already run and the rounding to whole steps. The still picture waits just as long,
        // though it does not move.
        EXPECT_NEAR(frames * kFrame, d / 800.0f, 2 * kFrame);
        if (c.monsterId) {
            EXPECT_FLOAT_EQ(m->getPos()->x, at.x) << "no flight";
            EXPECT_FLOAT_EQ(m->getPos()->y, at.y);
            EXPECT_FLOAT_EQ(m->getModel()->getNode()->getPosition().y, 0.0f);
        } else {
            // In the air at first, then the fall, the bounce and the 50 px slide.
            run(0.6f);
            // With a distance of 240 and direction (1, 0) the body ends at x = 300 + 240 + 50 =
            // 590. For the attacker on the victim the same sum goes to y.
            EXPECT_NEAR(m->getPos()->x, at.x + (d + 50.0f) * c.direction.x, 0.01f);
            EXPECT_NEAR(m->getPos()->y, at.y + (d + 50.0f) * c.direction.y, 0.01f);
            EXPECT_NEAR(m->getModel()->getNode()->getPosition().y, 0.0f, 0.01f);
        }
        EXPECT_EQ(m->life().getPhysicsState(), PHYSICS_STATE::HITFLY) << "the death takes over";
    }
}

TEST_F(Reaction, TheFlightRisesAndFallsOnTheBodyModel) {
    auto m = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    ActionCommond::hitFly({200, 500}, m);
    run(kFrame);
    auto fly = std::dynamic_pointer_cast<ActionHitFly>(m->getActionManager().getCurrAction());
    ASSERT_NE(fly, nullptr);
    const float half = fly->getDuration().value_or(0.0f) / 2.0f;
    float highest = 0.0f;
    // Sampling runs 0.05 s past the middle of the flight so that the peak lies inside the window.
    // Steps can miss the exact top, hence the tolerance of 1 px. The height is on the model's
    // node, apart from the actor's map position.
    for (float t = 0.0f; t < half + 0.05f; t += kFrame) {
        highest = std::max(highest, m->getModel()->getNode()->getPosition().y);
        run(kFrame);
    }
    EXPECT_NEAR(highest, fly->getRise(), 1.0f);
}

TEST_F(Reaction, DeathRunsAtHalfSpeedForCreaturesAndAlwaysEndsLying) {
    heroFigure(1000, 100);
    struct Case {
        int type;
        float speed;
        bool deadAtOnce;  // players die with the lie, creatures fade for 1 s
    };
    std::int64_t handle = 0;
    for (const Case c : {Case{EntityConfig::TYPE_MONSTER, 0.5f, false}, Case{EntityConfig::TYPE_AVATAR, 1.0f, true}}) {
        SCOPED_TRACE(c.type);
        auto a = figure(++handle, c.type, 300, 500);
        // The flag also tells players from creatures here: a player has four lying animations to
        // choose from, a creature one.
        EXPECT_EQ(ActionConfig::getLieAnimationName(*a).size(), c.deadAtOnce ? 4u : 1u);
        EXPECT_EQ(ActionConfig::getFloatAnimationName(*a), "shouji2");
        a->hurt().doDeadAction();
        run(kFrame);
        ASSERT_TRUE(runs<ActionDead>(*a));
        EXPECT_EQ(a->getDoingAction(), "dead");
        EXPECT_FLOAT_EQ(a->getModel()->getTimeSpeed(), c.speed);
        run(0.5f);
        EXPECT_FALSE(runs<ActionDead>(*a));
        // The slowed speed is a property of the model, not of the action. The death must set it
        // back to 1, or whatever the model plays next would run slow too.
        EXPECT_FLOAT_EQ(a->getModel()->getTimeSpeed(), 1.0f);
        EXPECT_EQ(a->life().isDeadFinish(), c.deadAtOnce);
        // These 1.1 s cover the creature's fade of 1 s. The player was finished before them.
        run(1.1f);
        EXPECT_TRUE(a->life().isDeadFinish());
    }

    // Stopped before its time, the death still lies down.
    auto m = figure(++handle, EntityConfig::TYPE_MONSTER, 300, 500);
    m->hurt().doDeadAction();
    run(kFrame);
    m->stopAllActions();
    // Checked without a further frame: stopping the death restores the speed at once, and the fade
    // that follows still brings the actor to its finished state.
    EXPECT_FLOAT_EQ(m->getModel()->getTimeSpeed(), 1.0f);
    run(1.1f);
    EXPECT_TRUE(m->life().isDeadFinish());
}

// The slide covers 100 px, from 300 to 400: 0.2 s at 500 for a survivor, 0.1 s at 1000 for a dying
// actor.
TEST_F(Reaction, AHitBackSlidesAt500OrAt1000ThenDies) {
    struct Case {
        bool dead;
        float speed;
    };
    std::int64_t handle = 0;
    for (const Case c : {Case{false, 500.0f}, Case{true, 1000.0f}}) {
        SCOPED_TRACE(c.dead);
        auto m = figure(++handle, EntityConfig::TYPE_MONSTER, 300, 500);
        const engine::Vec2 end = SceneManager::instance().GLPosToMapPos(400, 500);
        // The caller's distance does not time the slide.
        ActionCommond::hitBack(end, m, 999.0f, c.dead, 0.5f);
        run(kFrame);
        auto hurt = std::dynamic_pointer_cast<ActionHurt>(m->getActionManager().getCurrAction());
        ASSERT_NE(hurt, nullptr);
        EXPECT_FLOAT_EQ(hurt->getSpeed(), c.speed);
        EXPECT_NEAR(hurt->getHitBackTime(), 100.0f / c.speed, 1e-4f);
        EXPECT_EQ(m->getDoingAction(), "hurt");
        run(100.0f / c.speed);
        EXPECT_NEAR(m->getPos()->x, 400.0f, 0.5f);
        // Held for the caller's 0.5 s whatever the slide took.
        run(0.5f - 100.0f / c.speed - 2 * kFrame);
        EXPECT_EQ(m->getActionManager().getCurrAction(), hurt);
        run(3 * kFrame);
        EXPECT_EQ(runs<ActionDead>(*m), c.dead);
    }
}

TEST_F(Reaction, AFloatJumpsInPlaceAndLandsReadyToBeHitAgain) {
    auto m = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    // The point (900, 900) is far from the actor, so any movement toward it would show in the x
    // check at the end.
    ActionCommond::hitFloat({900, 900}, m, 0.5f);
    EXPECT_EQ(m->life().getPhysicsState(), PHYSICS_STATE::HITFLY);
    float highest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        run(kFrame);
        // The jump is read from the model root, whereas the hit fly lifts the model's own node.
        // The actor's map position takes no part in either.
        highest = std::max(highest, m->getModelRoot()->getPosition().y);
    }
    EXPECT_NEAR(highest, 100.0f, 2.0f);
    run(0.1f);
    EXPECT_EQ(m->getActionManager().getCurrAction(), nullptr);
    EXPECT_FLOAT_EQ(m->getPos()->x, 300.0f) << "the point is kept only";
    EXPECT_NEAR(m->getModelRoot()->getPosition().y, 0.0f, 0.01f);
    EXPECT_EQ(m->life().getPhysicsState(), PHYSICS_STATE::NONE);
}

TEST(ReactionTables, FloatTimeAndPoses) {
    // The three values fit sqrt(h / 500): a height of 100 gives sqrt(0.2) = 0.4472, 500 gives 1
    // and 0 gives 0.
    EXPECT_NEAR(ActionConfig::getFloatTime(100.0f), 0.4472f, 1e-4f);
    EXPECT_NEAR(ActionConfig::getFloatTime(500.0f), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(ActionConfig::getFloatTime(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ActionConfig::getHitInFloatConfig().x, 150.0f);
    EXPECT_FLOAT_EQ(ActionConfig::getHitInFloatConfig().y, 200.0f);
}

}  // namespace
}  // namespace skillactiontest
