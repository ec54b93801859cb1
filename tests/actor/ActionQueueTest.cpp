// The action queue under an actor: admission by priority, breakability and
// actions that take queues behind them; the step order of a queue (an end
// lets the queue go on at the next step, a failure drops it); hooks that run
// once; hooks that clear the current action; the idle chain of the hero and
// of other creatures; stopping moves and everything; the skill in use.
//
// Most cases step the manager by hand (Step below) on an actor whose own
// frame tick is not running, so that "the step in which" is exact.
#include <gtest/gtest.h>

#include <functional>

#include "common/ui/UIManager.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/action/Actions.h"
#include "gamecore/ai/AI.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/system/SystemHelpers.h"
#include "native/time/Clock.h"
#include "tests/actor/ActorTest.h"
#include "tests/support/Walks.h"

namespace actortest {
namespace {

// A test action with a chosen place in the queue that counts its hooks; it
// runs until the test (or its `doing` function) ends or fails it, or its
// duration runs out.
class Probe : public ActionBase {
public:
    struct Kind {
        int priority = ActionConfig::PRIORITY_NONE;
        bool canBreak = false;
        bool canAddAction = false;
        const char* name = "";
        std::optional<float> duration = std::nullopt;
        bool timed = false;
    };

    explicit Probe(Kind kind) {
        priority = kind.priority;
        can_break = kind.canBreak;
        can_add_action = kind.canAddAction;
        actionName = kind.name;
        is_need_duration = kind.timed;
        duration = kind.duration;
    }

    int readies = 0;
    int doings = 0;
    int fails = 0;
    int ends = 0;
    std::function<void(Probe&)> ready;  // runs in the ready hook, before it starts running
    std::function<void(Probe&)> doing;  // runs in each doing step

protected:
    void _on_ready() override {
        ++readies;
        if (ready) ready(*this);
        ready_sucess();
    }
    void _on_doing() override {
        ++doings;
        if (doing) doing(*this);
    }
    void _on_fail() override { ++fails; }
    void _on_end() override { ++ends; }
};

std::shared_ptr<Probe> probe(Probe::Kind kind) {
    return std::make_shared<Probe>(kind);
}

// An AI that notes the steps in which it was asked.
struct Recorder : AI {
    explicit Recorder(const int& clock) : clock(clock) {}
    bool think() override {
        asked.push_back(clock);
        return answer;
    }
    const int& clock;
    std::vector<int> asked;
    bool answer = false;
};

class Queue : public ActorTest {
protected:
    void TearDown() override {
        Log::silencePrint();
        TaskModel::instance().fini();
        UIManager::instance().reset();
        ActorTest::TearDown();
    }

    // An actor with a body model whose frame tick does not run: the test
    // steps its manager.
    std::shared_ptr<Actor> still(std::int64_t handle = 1) {
        auto a = actor(handle, EntityConfig::TYPE_MONSTER);
        giveModel(a);
        return a;
    }

    // One step of the manager, numbered from 1.
    void Step(ActionManager& m) {
        ++clock;
        m.tick(kFrame);
    }

    int clock = 0;
};

// ---- admission ----

TEST_F(Queue, AdmissionFollowsThePriorityAndTheRunningActionsFlags) {
    struct Case {
        const char* what;
        Probe::Kind current;
        int offered;
        bool taken;
        bool currentStopped;
        const char* log;
    };
    const Case cases[] = {
        {"lower priority than a breakable action", {1, true}, 0, false, false, "如果当前有动作并且该动作不能打断 Cur"},
        {"equal priority, breakable", {1, true}, 1, true, true, nullptr},
        {"equal priority, not breakable", {1, false}, 1, false, false, "如果当前有动作并且该动作不能打断 Cur"},
        {"higher priority, not breakable", {2, false}, 3, true, true, nullptr},
        {"lower priority than a breakable action of 2", {2, true}, 1, false, false, "如果当前有动作并且该动作不能打断"},
        {"behind an action that takes queues", {3, false, true}, 0, true, false, "当前动作允许添加后续动作"},
    };
    native::ScopedLogCapture log;
    Log::setPrintToRelease();
    std::int64_t handle = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto a = still(handle++);
        auto& m = a->getActionManager();
        Probe::Kind kind = c.current;
        kind.name = "Cur";
        auto current = probe(kind);
        auto waiting = probe({});
        m.add_action_queue({current, waiting});
        Step(m);
        ASSERT_EQ(m.getCurrAction(), current);
        ASSERT_EQ(m.getWaitingAction(), waiting);

        auto offered = probe({c.offered});
        m.add_action_queue({probe({}), offered});
        EXPECT_EQ(m.waitingCount(), c.taken ? 2u : 1u);
        EXPECT_EQ(m.getWaitingAction() != waiting, c.taken);
        EXPECT_EQ(current->fails, c.currentStopped ? 1 : 0);
        EXPECT_EQ(m.getCurrAction() == current, !c.currentStopped);
        if (c.log) {
            EXPECT_TRUE(log.contains(c.log)) << log.text();
        } else {
            EXPECT_FALSE(log.contains("动作")) << log.text();
        }
    }
}

TEST_F(Queue, WithNothingRunningAWaitingQueueOfHigherPriorityKeepsItsPlace) {
    auto a = still();
    auto& m = a->getActionManager();
    // An empty waiting queue takes anything.
    auto jump = probe({3});
    m.add_action_queue({jump});
    ASSERT_EQ(m.getWaitingAction(), jump);
    // Taken this frame, not started yet: a walk is refused, a queue of the
    // same priority replaces it.
    m.add_action_queue({probe({0, true, false, "ActionMove"})});
    EXPECT_EQ(m.getWaitingAction(), jump);
    auto death = probe({3});
    m.add_action_queue({probe({0}), death});
    EXPECT_EQ(m.waitingCount(), 2u);
    Step(m);
    EXPECT_EQ(m.getCurrAction()->getPriority(), 0);  // the front of the new queue
    EXPECT_EQ(jump->readies, 0);
}

TEST_F(Queue, AWalkIsRefusedDuringARestThatARestOfItsOwnPriorityReplaces) {
    testsupport::showMap(testsupport::plainMap(63, 32));  // walkable ground
    native::ScopedLogCapture log;
    Log::setPrintToRelease();
    auto a = figure(1, EntityConfig::TYPE_MONSTER, 100, 500);
    a->setMoveSpeed(500);
    auto rest = std::make_shared<ActionRest>(5.0f);
    a->add_action_queue({rest});
    run(kFrame);
    ASSERT_EQ(a->getActionManager().getCurrAction(), rest);

    ActionCommond::move(a, 900, 500);
    EXPECT_TRUE(log.contains("如果当前有动作并且该动作不能打断 ActionRest")) << log.text();
    EXPECT_EQ(a->getActionManager().getCurrAction(), rest);
    EXPECT_EQ(a->getActionManager().waitingCount(), 0u);
    run(0.2f);
    EXPECT_FLOAT_EQ(a->getPos()->x, 100.0f);

    auto next = std::make_shared<ActionRest>(0.1f);
    a->add_action_queue({next, std::make_shared<ActionMove>(900, 500)});
    EXPECT_EQ(rest->get_state(), ActionConfig::ACTION_FAIL);
    EXPECT_EQ(a->getActionManager().getCurrAction(), nullptr);
    EXPECT_EQ(a->getActionManager().getWaitingAction(), next);
    run(0.3f);
    EXPECT_TRUE(a->isMoving());
}

TEST_F(Queue, ACastRefusesWalksAndCastsAndADeathStopsIt) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    ActionSkill::Args args;
    args.skill = skill(2, 0.0, 1.0);
    args.duration = 5.0f;
    ActionCommond::skill(a, args);
    run(kFrame);
    auto cast = a->getActionManager().getCurrAction();
    ASSERT_EQ(currentAction(*a), "ActionSkill");
    EXPECT_FALSE(a->canAddAction());

    ActionCommond::move(a, 900, 0);
    ActionCommond::skill(a, args);
    EXPECT_EQ(a->getActionManager().getCurrAction(), cast);
    EXPECT_EQ(a->getActionManager().waitingCount(), 0u);

    ActionCommond::dead(a);
    EXPECT_EQ(cast->get_state(), ActionConfig::ACTION_FAIL);
    EXPECT_FALSE(a->isUsingSkill());
    run(kFrame);
    EXPECT_TRUE(runs<ActionDead>(*a));
}

TEST_F(Queue, AHitBackWaitsBehindATrembleAndALaterOfferReplacesIt) {
    native::ScopedLogCapture log;
    Log::setPrintToRelease();
    auto a = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    a->add_action_queue({std::make_shared<ActionJitter>(0.5f)});
    run(kFrame);
    ASSERT_TRUE(a->hurt().isJitter());
    ActionCommond::hitBack({350, 500}, a, 50.0f, false, 0.5f);
    EXPECT_TRUE(log.contains("当前动作允许添加后续动作 ActionJitter")) << log.text();
    ActionCommond::hitBack({400, 500}, a, 100.0f, false, 0.5f);
    EXPECT_TRUE(a->hurt().isJitter());
    EXPECT_EQ(a->getActionManager().waitingCount(), 1u);
    run(0.55f);
    EXPECT_TRUE(runs<ActionHurt>(*a));
    run(0.25f);
    EXPECT_NEAR(a->getPos()->x, 400.0f, 0.01f);
}

TEST_F(Queue, TheSecondRuleQueuesBehindARunningActionThatIsNotStopped) {
    auto a = still();
    auto& m = a->getActionManager();
    auto cast = probe({2, false});
    m.no_user_add_action_queue({cast});
    Step(m);
    auto walk = probe({0, true});
    m.no_user_add_action_queue({walk});
    EXPECT_EQ(m.getCurrAction(), cast);
    EXPECT_EQ(m.getWaitingAction(), walk);
    m.no_user_add_action_queue({probe({3})});
    EXPECT_EQ(cast->fails, 1);
    EXPECT_EQ(m.getCurrAction(), nullptr);
}

// ---- the step order ----

TEST_F(Queue, AnEndedActionLetsTheQueueGoOnAtTheNextStepAndTheIdleChainAfterIt) {
    auto a = still();
    auto& m = a->getActionManager();
    auto mind = std::make_shared<Recorder>(clock);
    m.setAI(mind);
    constexpr int kEnd = 5;  // the step in which the walk completes
    auto walk = probe({0, true, false, "ActionMove"});
    walk->doing = [this](Probe& p) {
        if (clock == kEnd) p.end_action();
    };
    int calledIn = 0;
    m.add_action_queue({walk, std::make_shared<ActionCallBack>([&] { calledIn = clock; })});
    while (clock < kEnd + 3) Step(m);
    EXPECT_EQ(walk->ends, 1);
    EXPECT_EQ(calledIn, kEnd + 1);
    ASSERT_FALSE(mind->asked.empty());
    EXPECT_EQ(mind->asked.front(), kEnd + 3) << "done in N+2, idle from N+3";
    EXPECT_TRUE(m.isIdle());
}

TEST_F(Queue, AFailedActionDropsTheRestOfItsQueue) {
    auto a = still();
    auto& m = a->getActionManager();
    auto walk = probe({0, true, false, "ActionMove"});
    walk->doing = [](Probe& p) { p.stop_action(); };
    bool called = false;
    m.add_action_queue({walk, std::make_shared<ActionCallBack>([&] { called = true; })});
    Step(m);
    Step(m);
    EXPECT_TRUE(m.isIdle());
    for (int i = 0; i < 5; ++i) Step(m);
    EXPECT_FALSE(called);
    EXPECT_EQ(walk->fails, 1);
}

TEST_F(Queue, ACallbackWithAWaitCallsAtOnceAndHoldsTheQueue) {
    auto a = still();
    auto& m = a->getActionManager();
    int calls = 0;
    auto after = probe({});
    m.add_action_queue({std::make_shared<ActionCallBack>([&] { ++calls; }, 0.09f), after});
    Step(m);
    EXPECT_EQ(calls, 1);
    // 0.09 s of running steps after the calling one: the sixth at 1/60 s.
    for (int i = 0; i < 5; ++i) Step(m);
    EXPECT_EQ(after->readies, 0);
    Step(m);  // the wait is over
    Step(m);
    EXPECT_EQ(after->readies, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Queue, ATimedActionWithoutALimitNeverEndsByTime) {
    auto a = still();
    auto& m = a->getActionManager();
    for (std::optional<float> limit : {std::optional<float>{}, std::optional<float>{-1.0f}}) {
        auto p = probe({0, false, false, "", limit, true});
        m.add_action_queue({p});
        for (int i = 0; i < 120; ++i) Step(m);
        EXPECT_EQ(p->get_state(), ActionConfig::ACTION_DOING);
        EXPECT_NEAR(p->getTime().value_or(0.0f), 119 * kFrame, 1e-3f);
        m.stopAllActions();
    }
}

// ---- hooks that run once ----

TEST_F(Queue, AFinishedActionRunsItsEndOrFailHookOnceAndStoppingItDoesNothing) {
    auto ended = probe({});
    ended->end_action();
    ended->end_action();
    ended->stop_action();
    EXPECT_EQ(ended->ends, 1);
    EXPECT_EQ(ended->fails, 0);
    EXPECT_EQ(ended->get_state(), ActionConfig::ACTION_END);

    auto failed = probe({});
    failed->stop_action();
    failed->end_action();
    failed->ready_fail();
    failed->ready_sucess();
    EXPECT_EQ(failed->fails, 1);
    EXPECT_EQ(failed->ends, 0);
    EXPECT_EQ(failed->get_state(), ActionConfig::ACTION_FAIL);
}

TEST_F(Queue, AnActionThatFailsInTheStepItsTimeRunsOutStaysFailedAndDropsItsQueue) {
    auto a = still();
    auto& m = a->getActionManager();
    auto timed = probe({0, false, false, "", 0.05f, true});
    timed->doing = [](Probe& p) {
        if (p.getTime().value_or(0.0f) >= 0.05f) p.stop_action();
    };
    auto next = probe({});
    m.add_action_queue({timed, next});
    for (int i = 0; i < 6; ++i) Step(m);
    EXPECT_EQ(timed->get_state(), ActionConfig::ACTION_FAIL);
    EXPECT_EQ(timed->fails, 1);
    EXPECT_EQ(timed->ends, 0);
    EXPECT_TRUE(m.isIdle());
    EXPECT_EQ(next->readies, 0);
}

// ---- hooks that clear the current action ----

TEST_F(Queue, AnActionClearedByTheActorsIdleIsLeftAloneAndTheQueueGoesOn) {
    auto a = still();
    auto& m = a->getActionManager();
    a->doAction("run");
    auto rest = probe({1, true});
    rest->ready = [a](Probe&) { a->idle(); };
    auto next = probe({});
    m.add_action_queue({rest, next});
    Step(m);
    EXPECT_EQ(rest->fails, 1);
    EXPECT_EQ(m.getCurrAction(), nullptr);
    EXPECT_EQ(m.getWaitingAction(), next) << "the queue is not dropped";
    EXPECT_EQ(a->getDoingAction(), "idle");
    Step(m);
    EXPECT_EQ(next->readies, 1);
    Step(m);
    EXPECT_EQ(rest->doings, 0) << "the cleared action is not stepped again";
}

TEST_F(Queue, AnActionThatMakesItsManagerForgetItLivesToTheEndOfItsStep) {
    // Nothing but the manager holds the action: the step in which it stops
    // every action of its creature, or gives the creature a queue that
    // breaks it, reads the action after that, and it goes once the step is
    // over. The queue given in the step runs from the next step.
    for (const bool byQueue : {false, true}) {
        SCOPED_TRACE(byQueue ? "a queue that breaks it" : "the creature's stopAllActions");
        auto a = still();
        auto& m = a->getActionManager();
        auto next = probe({1, true});
        std::weak_ptr<Probe> watched;
        int stateAfter = -1;
        {
            auto first = probe({0, true});
            first->doing = [&, byQueue](Probe& self) {
                if (byQueue) {
                    m.add_action_queue({next});
                } else {
                    a->stopAllActions();
                }
                stateAfter = self.get_state();
            };
            watched = first;
            m.add_action_queue({first});
        }
        Step(m);
        EXPECT_FALSE(watched.expired());
        Step(m);
        EXPECT_TRUE(watched.expired()) << "the forgotten action goes with the step";
        EXPECT_EQ(stateAfter, ActionConfig::ACTION_FAIL);
        if (byQueue) {
            EXPECT_EQ(m.getCurrAction(), nullptr);
            EXPECT_EQ(m.getWaitingAction(), next);
            Step(m);
            EXPECT_EQ(next->readies, 1);
            EXPECT_EQ(m.getCurrAction(), next);
        } else {
            EXPECT_TRUE(m.isIdle());
        }
        registry().destroy_entity(1);
    }
}

// ---- the idle chain ----

TEST_F(Queue, AnIdleCreatureAsksItsAIAndThenItsOwnIdleStep) {
    auto a = still();
    auto& m = a->getActionManager();
    auto mind = std::make_shared<Recorder>(clock);
    m.setAI(mind);
    bool heldStepRan = false;
    TaskModel::instance().runWhenHeroIdle([&] { heldStepRan = true; });

    mind->answer = true;
    a->doAction("run");
    Step(m);
    Step(m);
    EXPECT_EQ(mind->asked, (std::vector<int>{1, 2}));
    EXPECT_EQ(a->getDoingAction(), "run") << "the AI took over: no idle step";
    EXPECT_FLOAT_EQ(m.getIdleTime(), 0.0f);

    mind->answer = false;
    Step(m);
    EXPECT_EQ(a->getDoingAction(), "idle");
    EXPECT_FLOAT_EQ(m.getIdleTime(), kFrame);
    EXPECT_FALSE(heldStepRan) << "the quest hook is the hero's";
}

class HeroQueue : public Queue {
protected:
    void SetUp() override {
        Queue::SetUp();
        // The stick's throttle reads the monotonic clock from its set-up on.
        time = std::make_unique<native::ScopedFakeClock>();
        openMainHud();
    }
    void TearDown() override {
        Joystick::instance().reset();
        Queue::TearDown();
        time.reset();
    }

    // A finger down on the HUD's stick and moved right of where it went down.
    void holdStickRight() {
        const auto pad = Joystick::instance().getBg();
        ASSERT_NE(pad, nullptr);
        const engine::Vec2 at = pad->getParent()->convertToWorldSpace(pad->getPosition());
        backend.input().touchBegan(1, at);
        backend.input().touchMoved(1, at + engine::Vec2{10, 0});
    }

    std::unique_ptr<native::ScopedFakeClock> time;
};

TEST_F(HeroQueue, TheHerosIdleChainAsksTheQuestsTheAITheJoystickThenItsCommands) {
    auto h = hero();
    giveModel(h);
    Joystick::instance().set_player(h);
    auto& m = h->getActionManager();
    auto mind = std::make_shared<Recorder>(clock);
    m.setAI(mind);
    int commands = 0;
    h->addCommandQueue([&] { ++commands; });
    h->addCommandQueue([&] { ++commands; });
    // Held and moved within the throttle of the set-up: no walk yet.
    holdStickRight();
    ASSERT_EQ(testsupport::walkOf(*h), nullptr);
    time->advance(1.0);

    // A quest step waiting for the hero's idleness comes first and ends the step.
    int questSteps = 0;
    TaskModel::instance().runWhenHeroIdle([&] { ++questSteps; });
    Step(m);
    EXPECT_EQ(questSteps, 1);
    EXPECT_TRUE(mind->asked.empty());
    EXPECT_FLOAT_EQ(m.getIdleTime(), 0.0f);

    // The AI next: when it takes over, neither the stick nor the commands are asked.
    mind->answer = true;
    Step(m);
    EXPECT_EQ(mind->asked, (std::vector<int>{2}));
    EXPECT_EQ(testsupport::walkOf(*h), nullptr) << "the stick walked nobody";
    EXPECT_EQ(commands, 0);

    // The held stick walks the hero on and the commands wait; the step counts as idle.
    mind->answer = false;
    Step(m);
    const auto walk = testsupport::walkOf(*h);
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->getJoystickDir().has_value()) << "the stick's walk";
    EXPECT_EQ(commands, 0);
    EXPECT_FLOAT_EQ(m.getIdleTime(), kFrame);

    // Let go: one command per idle step.
    const auto pad = Joystick::instance().getBg();
    backend.input().touchEnded(1, pad->getParent()->convertToWorldSpace(pad->getPosition()));
    h->stopAllActions();
    h->doAction("run");
    Step(m);
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(h->getDoingAction(), "idle");
    Step(m);
    EXPECT_EQ(commands, 2);
    EXPECT_EQ(h->commands().count(), 0u);
    EXPECT_EQ(mind->asked.size(), 4u);
}

TEST_F(HeroQueue, AHeroCommandThatQueuesActionsMakesTheNextOneWait) {
    auto h = hero();
    giveModel(h);
    auto& m = h->getActionManager();
    std::vector<int> ran;
    h->addCommandQueue([&] {
        ran.push_back(clock);
        h->add_action_queue({std::make_shared<ActionRest>(0.05f)});
    });
    h->addCommandQueue([&] { ran.push_back(clock); });
    for (int i = 0; i < 10; ++i) Step(m);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0], 1);
    EXPECT_GT(ran[1], 5) << "after the rest";
}

// ---- death, stops and resets ----

TEST_F(Queue, AManagerWhoseOwnerLiesDeadStopsItsActionsAndKeepsTheQueue) {
    auto a = still();
    auto& m = a->getActionManager();
    auto current = probe({});
    auto waiting = probe({});
    m.add_action_queue({current, waiting});
    Step(m);
    auto second = probe({});
    m.setCurrentSecondAction(second);
    a->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    Step(m);
    EXPECT_EQ(current->fails, 1);
    EXPECT_EQ(second->fails, 1);
    EXPECT_EQ(m.getCurrAction(), nullptr);
    EXPECT_EQ(m.getSecondAction(), nullptr);
    EXPECT_EQ(m.getWaitingAction(), waiting);
}

TEST_F(Queue, StopMoveCompletesAWalkAndTheQueueGoesOn) {
    auto a = still();
    auto& m = a->getActionManager();
    auto walk = probe({0, true, false, "ActionMove"});
    bool called = false;
    m.add_action_queue({walk, std::make_shared<ActionCallBack>([&] { called = true; })});
    Step(m);
    ASSERT_TRUE(m.isMoving());
    m.stopMove();
    EXPECT_EQ(walk->ends, 1);
    EXPECT_EQ(walk->fails, 0);
    Step(m);  // cleared
    Step(m);
    EXPECT_TRUE(called);

    // During a cast without a second action: nothing.
    auto cast = probe({2, false, false, "ActionSkill"});
    m.add_action_queue({cast});
    Step(m);
    m.stopMove();
    EXPECT_EQ(cast->get_state(), ActionConfig::ACTION_DOING);
    // A walk beside it is the second action: that one completes.
    auto beside = probe({0, true, false, "ActionMove"});
    m.setCurrentSecondAction(beside);
    Step(m);
    EXPECT_EQ(beside->readies, 1);
    m.stopMove();
    EXPECT_EQ(beside->ends, 1);
    EXPECT_EQ(cast->get_state(), ActionConfig::ACTION_DOING);
}

TEST_F(Queue, StopMoveWithNothingRunningDropsAQueueThatStartsWithAWalk) {
    struct Case {
        const char* front;
        bool dropped;
    };
    for (const Case c : {Case{"ActionMove", true}, Case{"ActionApproach", true}, Case{"ActionApproachByJump", true},
                         Case{"ActionMoveToKillMonster", false}, Case{"ActionRest", false}}) {
        SCOPED_TRACE(c.front);
        auto a = still();
        auto& m = a->getActionManager();
        m.add_action_queue({probe({0, true, false, c.front}), probe({})});
        m.stopMove();
        EXPECT_EQ(m.isIdle(), c.dropped);
        registry().destroy_entity(1);
    }
}

TEST_F(Queue, StopAllActionsStopsAWalkAndDropsWhatWaits) {
    // The queue's stop fails the walk; the actor's stops its walk first
    // (the actor's stopMove), which completes it, and then drops the rest.
    for (const bool byActor : {false, true}) {
        SCOPED_TRACE(byActor ? "the actor's stopAllActions" : "the queue's stopAllActions");
        auto a = still();
        auto& m = a->getActionManager();
        auto walk = probe({0, true, false, "ActionMove"});
        bool called = false;
        m.add_action_queue({walk, std::make_shared<ActionCallBack>([&] { called = true; })});
        Step(m);
        if (byActor) {
            a->stopAllActions();
        } else {
            m.stopAllActions();
        }
        EXPECT_EQ(walk->fails, byActor ? 0 : 1);
        EXPECT_EQ(walk->ends, byActor ? 1 : 0);
        EXPECT_TRUE(m.isIdle());
        for (int i = 0; i < 3; ++i) Step(m);
        EXPECT_FALSE(called);
        registry().destroy_entity(1);
    }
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
    EXPECT_TRUE(a->getActionManager().currentActionSkillCanBreak());
    a->resetCurAction();
    EXPECT_EQ(a->getActionManager().getCurrAction(), nullptr);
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

TEST_F(Queue, ARealWalkStopsWhereStopMoveFindsIt) {
    testsupport::showMap(testsupport::plainMap(63, 32));  // walkable ground
    auto a = figure(1, EntityConfig::TYPE_MONSTER, 100, 500);
    a->setMoveSpeed(500);
    ActionCommond::move(a, 900, 500);
    run(0.2f);
    ASSERT_TRUE(a->isMoving());
    const float x = a->getPos()->x;
    a->stopMove();
    run(kFrame);
    EXPECT_FALSE(a->isMoving());
    run(0.2f);
    EXPECT_FLOAT_EQ(a->getPos()->x, x);
}

}  // namespace
}  // namespace actortest
