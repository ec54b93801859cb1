// The action queue under an actor: replacement by priority and
// breakability, the second action, stopping moves, the skill action's reset
// and the skill in use when a skill action finishes.
#include <gtest/gtest.h>

#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/action/Actions.h"
#include "gamecore/ai/AI.h"
#include "tests/actor/ActorTest.h"

namespace actortest {
namespace {

using Queue = ActorTest;

// A rest that can be broken, of a chosen priority.
class Pause : public TimedAction {
public:
    Pause(int priority, bool canBreak, float seconds) : TimedAction("Pause", priority, canBreak, seconds) {}
};

TEST_F(Queue, ABreakableActionGivesWayToAQueueOfNoLowerPriority) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    auto first = std::make_shared<Pause>(Action::PRIORITY_SKILL, true, 5.0f);
    a->add_action_queue({first});
    run(kFrame);
    ASSERT_EQ(a->getCurrentAction(), first);

    // Lower: waits.
    auto low = std::make_shared<Pause>(Action::PRIORITY_MOVE, true, 5.0f);
    a->add_action_queue({low});
    EXPECT_EQ(a->getCurrentAction(), first);
    EXPECT_EQ(a->getActionManager().waitingCount(), 1u);

    // Equal or higher: replaces it and the waiting queue.
    auto high = std::make_shared<Pause>(Action::PRIORITY_HURT, true, 5.0f);
    a->add_action_queue({high, std::make_shared<Pause>(Action::PRIORITY_MOVE, true, 1.0f)});
    EXPECT_TRUE(first->isFinished());
    EXPECT_EQ(a->getActionManager().waitingCount(), 2u);
    run(kFrame);
    EXPECT_EQ(a->getCurrentAction(), high);
}

TEST_F(Queue, AnUnbreakableActionMakesEveryQueueWait) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    auto shake = std::make_shared<ActionJitter>(0.3f);
    a->add_action_queue({shake});
    run(kFrame);
    EXPECT_FALSE(a->canAddAction());
    auto dead = std::make_shared<ActionDead>();
    a->add_action_queue({dead});
    EXPECT_EQ(a->getCurrentAction(), shake);
    // A lower queue does not push out the waiting death.
    a->add_action_queue({std::make_shared<ActionMove>(500, 500)});
    run(0.35f);
    EXPECT_EQ(a->getCurrentAction(), dead);
}

TEST_F(Queue, StopMoveEndsAWalkOrDropsAWaitingOne) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER, 100, 500);
    a->setMoveSpeed(500);
    ActionCommond::move(a, 900, 500);
    run(0.2f);
    ASSERT_TRUE(a->isMoving());
    const float x = a->getPos()->x;
    a->stopMove();
    EXPECT_FALSE(a->isMoving());
    run(0.2f);
    EXPECT_FLOAT_EQ(a->getPos()->x, x);

    // Not running yet: the queued walk goes.
    ActionCommond::move(a, 900, 500);
    a->stopMove();
    run(0.2f);
    EXPECT_FLOAT_EQ(a->getPos()->x, x);
    EXPECT_TRUE(a->isIdle());

    // A walk beside another action is the second action.
    a->add_action_queue({std::make_shared<Pause>(Action::PRIORITY_SKILL, false, 2.0f)});
    run(kFrame);
    a->setCurrentSecondAction(std::make_shared<ActionMove>(900, 500));
    run(0.2f);
    EXPECT_GT(a->getPos()->x, x);
    a->stopMoveAction();  // the current action is no move: nothing
    ASSERT_NE(a->getActionManager().getSecondAction(), nullptr);
    a->stopMove();
    EXPECT_EQ(a->getActionManager().getSecondAction(), nullptr);
}

TEST_F(Queue, FinishingASkillActionClearsTheSkillInUseButAResetKeepsIt) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    ActionSkill::Args args;
    args.skill = skill(2, 0.0, 1.0);
    args.duration = 5.0f;
    args.canBreak = true;
    ActionCommond::skill(a, args);
    run(kFrame);
    ASSERT_TRUE(a->isUsingSkill());
    EXPECT_TRUE(a->currentActionSkillCanBreak());
    a->resetCurAction();
    EXPECT_EQ(a->getCurrentAction(), nullptr);
    EXPECT_TRUE(a->isUsingSkill());

    ActionCommond::skill(a, args);
    run(kFrame);
    a->stopAllActions();
    EXPECT_FALSE(a->isUsingSkill());

    args.duration = 0.2f;
    ActionCommond::skill(a, args);
    run(0.25f);
    EXPECT_FALSE(a->isUsingSkill());
}

TEST_F(Queue, AnIdleActorAsksItsMindFirst) {
    struct Mind : AI {
        bool think(Actor& actor, float) override {
            ++asked;
            if (asked == 1) actor.add_action_queue({std::make_shared<ActionRest>(0.1f)});
            return asked == 1;
        }
        int asked = 0;
    };
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    auto mind = std::make_shared<Mind>();
    a->setAI(mind);
    a->doAction("run");
    run(kFrame);
    EXPECT_EQ(mind->asked, 1);
    EXPECT_EQ(a->getDoingAction(), "run");  // the mind acted: no idle
    run(0.2f);
    EXPECT_GT(mind->asked, 1);
    EXPECT_EQ(a->getDoingAction(), "idle");
}

}  // namespace
}  // namespace actortest
