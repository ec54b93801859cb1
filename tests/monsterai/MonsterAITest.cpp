// The client-side monster AI on a walkable 63 x 32 tile map with the hero as
// the other side: its entries run once, the fight time and its window, the
// idle speed, the patrol that watches for the hero, the fight moves and the
// switch shared by all monster AIs. Frames are driven with a fixed step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/action/ActionPatrol.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/action/Actions.h"
#include "gamecore/ai/monsterAI/MonsterAI.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/hero/HeroTest.h"

namespace monsteraitest {
namespace {

using Config = MonsterAIConfig;
using Cond = Config::CONDITIONS_TYPE;
using Act = Config::ACTION_TYPE;

constexpr int kStartSpeed = 400;  // 160 px/s

// Talking leaves a bubble on the monster, which lets a test see that the entry ran. Without
// conditions the entry can run at the first think.
Config::Entry talkEntry(const std::string& text, std::vector<Config::Condition> conditions = {}) {
    Config::Action talk;
    talk.type = Act::TALK;
    talk.talk = text;
    return {std::move(conditions), {talk}};
}

// The two values are the reach to each side of the home point: 64 around x 600 allows points from
// 536 to 664. With 0 and 0 the points stay at home.
Config::Entry patrolEntry(float x, float y) {
    Config::Action patrol;
    patrol.type = Act::RANDOM_MOVE;
    patrol.randomPosX = x;
    patrol.randomPosY = y;
    return {{}, {patrol}};
}

// The AI switch and the centre notice are static and shared by all tests, so both are put back
// before and after each one. A test may then end with the switch off without stopping the monsters
// of the next.
class MonsterAITest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        showMap();
        MonsterAI::setMonsterAIRun(true);
        CenterNotice::clearAll();
    }

    void TearDown() override {
        MonsterAI::setMonsterAIRun(true);
        CenterNotice::clearAll();
        HeroTest::TearDown();
    }

    // A monster with a body model at a map point, alive, walking at the
    // start speed, its AI made from the configuration, set on its queue and
    // started.
    std::shared_ptr<Monster> monsterAt(std::int64_t handle, float mapX, float mapY, Config config = {}) {
        const auto at = scenePos(mapX, mapY);
        auto m = std::dynamic_pointer_cast<Monster>(figure(handle, EntityConfig::TYPE_MONSTER, at.x, at.y));
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        // Think does nothing for a dead monster, so it needs HP before the AI starts. A maximum of
        // 100 makes an HP value equal to its percentage in the conditions.
        m->setHp(100);
        m->setMaxHp(100);
        // The speed has to be set before start(), which keeps it for the fight state and then puts
        // the monster on the idle speed.
        m->setMoveSpeed(kStartSpeed);
        // The configuration goes on the monster before the AI is made, because the AI is handed
        // nothing but the monster.
        m->setAiConfig(std::move(config));
        auto ai = std::make_shared<MonsterAI>(*m);
        m->getActionManager().setAI(ai);
        ai->start();
        return m;
    }

    // The hero as the monster's enemy, alive, at a map point.
    std::shared_ptr<PlayerAvatar> enemyAt(float mapX, float mapY) {
        auto h = heroAt(mapX, mapY);
        h->setHp(1000);
        return h;
    }

    // The cast is unchecked, so this may only be used while a MonsterAI is set on the queue, not
    // after setAI(nullptr).
    static MonsterAI& aiOf(const Monster& m) { return static_cast<MonsterAI&>(*m.getActionManager().getAI()); }

    // The queued actions, front first (the running one included).
    static std::vector<ActionPtr> queueOf(Monster& m) {
        // Reading the waiting actions takes them off the queue, so they are collected and set back
        // in the same order. The running action is not one of them and is only added to the
        // result.
        std::vector<ActionPtr> out;
        if (auto current = m.getActionManager().getCurrAction()) out.push_back(current);
        auto& manager = m.getActionManager();
        std::vector<ActionPtr> waiting;
        while (auto next = manager.get_next_action()) waiting.push_back(next);
        manager.set_waiting_queue(waiting);
        out.insert(out.end(), waiting.begin(), waiting.end());
        return out;
    }
};

// ---- start, states and speed ----

TEST_F(MonsterAITest, TheIdleStateWalksAtSpeed20AndTheFightStateAtTheStartSpeed) {
    auto m = monsterAt(1, 600, 400);
    auto& ai = aiOf(*m);
    EXPECT_TRUE(ai.isStart());
    EXPECT_EQ(ai.getState(), MonsterAI::STATE_IDLE);
    EXPECT_EQ(m->movement().getMoveSpeedValue(), 20);
    // The speed value is a divisor: 20 gives 64000 / 20 = 3200, while the start speed of 400 gives
    // 160. The smaller value is therefore the faster walk.
    EXPECT_EQ(m->getMoveSpeed(), 64 * 1000 / 20);

    // No idle entries: the first think fights, at the speed the monster had.
    EXPECT_FALSE(ai.think(0.0f)) << "the monster's own idle step still runs";
    EXPECT_EQ(ai.getState(), MonsterAI::STATE_FIGHT);
    EXPECT_EQ(m->movement().getMoveSpeedValue(), kStartSpeed);

    // A second start idles again and keeps the speed of the first.
    ai.start();
    EXPECT_EQ(m->movement().getMoveSpeedValue(), 20);
    ai.setState(MonsterAI::STATE_FIGHT);
    EXPECT_EQ(m->movement().getMoveSpeedValue(), kStartSpeed);
}

TEST_F(MonsterAITest, NothingThinksBeforeStartOrForADeadMonster) {
    auto m = monsterAt(1, 600, 400);
    // A second AI on the same monster, neither started nor set on the queue. Without idle entries
    // a started AI would go to the fight state at its first think, so staying idle shows that the
    // think was refused.
    MonsterAI unstarted(*m);
    unstarted.think(1.0f);
    EXPECT_EQ(unstarted.getState(), MonsterAI::STATE_IDLE);

    auto& ai = aiOf(*m);
    // This AI has been started, so the missing HP is the only thing that can hold it back.
    m->setHp(0);
    ai.think(1.0f);
    EXPECT_EQ(ai.getState(), MonsterAI::STATE_IDLE);
    EXPECT_EQ(ai.getEnterFightTime(), 0.0);
}

// ---- entries ----

TEST_F(MonsterAITest, AnEntryRunsOnceWhenItsConditionsPassAndNeverAgain) {
    Config config;
    // The HP condition is a percentage of the maximum: 100 of 100 fails 0 to 50, and 50 of 100
    // passes because the upper bound is included.
    config.idle = {talkEntry("first"), talkEntry("hurt", {{Cond::MY_HP, 0, 50}})};
    auto m = monsterAt(1, 600, 400, config);
    auto& ai = aiOf(*m);

    ai.think(0.0f);
    const auto firstBubble = m->bubble().panel();
    ASSERT_NE(firstBubble, nullptr) << "the entry without conditions ran";
    EXPECT_EQ(ai.getIdleDoCount(), (std::vector<int>{1, 0})) << "full HP is outside 0 to 50 %";

    ai.think(0.0f);
    // Each talk makes a new panel, so the same pointer means that nothing was said in between.
    EXPECT_EQ(m->bubble().panel(), firstBubble) << "the first entry did not talk again";

    m->setHp(50);
    ai.think(0.0f);
    const auto hurtBubble = m->bubble().panel();
    EXPECT_NE(hurtBubble, firstBubble) << "50 % is inside the range";
    EXPECT_EQ(ai.getIdleDoCount(), (std::vector<int>{1, 1}));

    // 10 % would pass the condition as well; what stops the entry now is its count of 1.
    m->setHp(10);
    ai.think(0.0f);
    EXPECT_EQ(m->bubble().panel(), hurtBubble);
    EXPECT_EQ(ai.getIdleDoCount(), (std::vector<int>{1, 1}));
    EXPECT_EQ(ai.getState(), MonsterAI::STATE_IDLE) << "an idle list that has run out keeps the idle state";
}

TEST_F(MonsterAITest, TheIdleAndTheBattleListCountTheirEntriesApart) {
    Config config;
    // Both lists have their only entry at position 0. With one count for both, the battle entry
    // would be taken as done as soon as the idle entry had run.
    config.idle = {patrolEntry(0, 0)};
    config.battle = {talkEntry("battle")};
    auto m = monsterAt(1, 600, 400, config);
    auto& ai = aiOf(*m);
    ai.think(0.0f);
    EXPECT_EQ(ai.getIdleDoCount(), (std::vector<int>{1}));
    ai.setState(MonsterAI::STATE_FIGHT);
    ai.think(0.0f);
    EXPECT_NE(m->bubble().panel(), nullptr) << "the first battle entry ran after the first idle entry";
}

TEST_F(MonsterAITest, TheFightTimeConditionHoldsFromItsMinimumForFiftyMilliseconds) {
    struct Case {
        float fought;  // seconds fought when the entry is tried
        bool passes;
    };
    // The cases stand close to both ends of the window from 1.0 to 1.05 seconds: 1.049 is still
    // inside and 1.051 is past it.
    for (const Case c :
         {Case{0.99f, false}, Case{1.0f, true}, Case{1.049f, true}, Case{1.051f, false}, Case{1.2f, false}}) {
        SCOPED_TRACE(c.fought);
        Config config;
        // The upper value is 0 and yet a time of 1.049 passes, so the end of the window is worked
        // out from the minimum and not from this value.
        config.battle = {talkEntry("timed", {{Cond::ENTER_FIRGHT_TIME, 1.0, 0}})};
        auto m = monsterAt(1, 600, 400, config);
        auto& ai = aiOf(*m);
        ai.think(0.0f);  // no idle entries: fight
        ASSERT_EQ(ai.getState(), MonsterAI::STATE_FIGHT);
        // The entries are tried before the think's time is added.
        ai.think(c.fought);
        EXPECT_EQ(ai.getBattleDoCount(), (std::vector<int>{0})) << "tried at 0 s";
        // The first think was tried at 0 and only then added its time. This one adds nothing and
        // is tried at exactly the time of the case.
        ai.think(0.0f);
        EXPECT_NEAR(ai.getEnterFightTime(), c.fought, 1e-6);
        EXPECT_EQ(ai.getBattleDoCount(), (std::vector<int>{c.passes ? 1 : 0}));
        EXPECT_EQ(m->bubble().panel() != nullptr, c.passes);
        // The next pass creates a monster with the same handle, so this one has to go first.
        registry().destroy_entity(1);
    }
}

TEST_F(MonsterAITest, ThinkTakesTheFrameTimeSinceThePreviousThink) {
    auto m = monsterAt(1, 600, 400);
    auto& ai = aiOf(*m);
    ai.setState(MonsterAI::STATE_FIGHT);
    ai.think();
    const double atStart = ai.getEnterFightTime();
    EXPECT_LT(atStart, 1e-6);
    // A long rest keeps the queue from asking the AI while a second passes.
    ActionCommond::rest(m, 5.0f);
    run(1.0f);
    m->stopAllActions();
    ai.think();
    // No think took any time during the rest, so the whole second arrives in this one call. The
    // tolerance of two frames allows for the run being made of whole frames.
    EXPECT_NEAR(ai.getEnterFightTime(), 1.0, 2 * kFrame);
    const double afterSecond = ai.getEnterFightTime();
    ai.think();
    EXPECT_NEAR(ai.getEnterFightTime(), afterSecond, 1e-6) << "the second think has no time gathered";
}

TEST_F(MonsterAITest, TheConditionsOnTheTarget) {
    struct Case {
        int type;
        // The hero's 1000 HP passes 500 to 1000, but at 100 px he passes a distance of 50 to 101
        // and not 50 to 100. The last two types pass with 5 to 1, a range that no value can lie
        // in, so their bounds are not looked at.
        double min, max;
        // The conditions on a target fail without one, however wide the range. The hero stands
        // there in every case, so checkCondition does not go looking for a target itself.
        bool withTarget;
        bool passes;
    };
    // The hero 100 px to the right with 1000 HP.
    for (const Case c : {Case{Cond::TARGET_HP, 500, 1000, true, true}, Case{Cond::TARGET_HP, 0, 999, true, false},
                         Case{Cond::TARGET_HP, 0, 2000, false, false}, Case{Cond::DISTANCE, 50, 101, true, true},
                         Case{Cond::DISTANCE, 50, 100, true, false}, Case{Cond::DISTANCE, 0, 1000, false, false},
                         Case{Cond::SELF_HAD_BUFF, 5, 1, false, true}, Case{Cond::VISION_PLAYERS, 5, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.type << " [" << c.min << ", " << c.max << "] " << c.withTarget);
        auto m = monsterAt(1, 600, 400);
        auto h = enemyAt(700, 400);
        auto& ai = aiOf(*m);
        if (c.withTarget) ai.setTargetEntity(h);
        EXPECT_EQ(ai.checkCondition({{c.type, c.min, c.max}}), c.passes);
        registry().destroy_entity(1);
    }
}

TEST_F(MonsterAITest, ABattleEntryCastsItsSkillAtLevelOneOnTheTargetInsteadOfAFightMove) {
    Config::Action cast;
    cast.type = Act::USE_SKILL;
    cast.id = 501;
    Config config;
    // The hero is 100 px away, inside 0 to 150, so the entry can run at the first think. The
    // action names no level, and the cast is expected at level 1.
    config.battle = {{{{Cond::DISTANCE, 0, 150}}, {cast}}};
    auto m = monsterAt(1, 600, 400, config);
    auto h = enemyAt(700, 400);
    auto& ai = aiOf(*m);
    ai.setState(MonsterAI::STATE_FIGHT);
    ai.setTargetEntity(h);
    ai.think(0.0f);
    const auto queue = queueOf(*m);
    // A rest and the skill are all there is. A fight move made in the same think would have queued
    // more.
    ASSERT_EQ(queue.size(), 2u);
    ASSERT_NE(std::dynamic_pointer_cast<ActionRest>(queue[0]), nullptr);
    const auto skill = std::dynamic_pointer_cast<ActionSkill>(queue[1]);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getArgs().skill.skillId, 501);
    EXPECT_EQ(skill->getArgs().skill.level, 1);
    EXPECT_EQ(skill->getArgs().target->targetEntityHandle, std::optional<std::int64_t>(h->getHandle()));
}

// ---- the patrol and the vision ----

TEST_F(MonsterAITest, APatrolStaysInItsRangeAndSeeingTheHeroStartsTheFight) {
    Config config;
    config.idle = {patrolEntry(64, 32)};
    config.vision = 5;  // 160 px
    auto m = monsterAt(1, 600, 400, config);
    auto h = enemyAt(1200, 400);
    auto other = monsterAt(2, 620, 400);  // its own side, right beside it
    // Without an AI the second monster stays where it is, in plain view of the first, so the
    // patrol is tested against its own side for the whole run.
    other->getActionManager().setAI(nullptr);
    auto& ai = aiOf(*m);

    run(2 * kFrame);  // the think queues the patrol, the next step starts it
    auto patrol = std::dynamic_pointer_cast<ActionPatrol>(m->getActionManager().getCurrAction());
    ASSERT_NE(patrol, nullptr);
    const auto home = patrol->getHome();
    EXPECT_NEAR(home.x, 600, 1);
    EXPECT_NEAR(home.y, 400, 1);
    int legs = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        run(kFrame);
        const auto at = mapPosOf(*m);
        // The points lie within the range; the walk there follows tile
        // centres, which may stand up to half a tile beyond it.
        ASSERT_LE(std::abs(at.first - 600), 64 + 16 + 1) << "frame " << frame;
        ASSERT_LE(std::abs(at.second - 400), 32 + 16 + 1) << "frame " << frame;
        if (const ActionMove* leg = patrol->getLeg()) {
            // Counts the frames in which a leg is being walked, not the legs themselves; the check
            // below only needs it to be above 0.
            ++legs;
            // The walk's steps hold it through its own shared pointer.
            ASSERT_FALSE(leg->weak_from_this().expired()) << "frame " << frame;
        }
    }
    EXPECT_GT(legs, 0) << "it walked";
    EXPECT_EQ(ai.getState(), MonsterAI::STATE_IDLE) << "the hero 600 px away and its own side are not seen";
    EXPECT_EQ(m->getActionManager().getCurrAction(), patrol);

    // The monster has wandered, so the hero is placed from where it stands now: 100 px away,
    // within the 160 px of vision.
    const auto [mx, my] = mapPosOf(*m);
    h->resetPos(static_cast<float>(mx + 100), static_cast<float>(my));
    // One frame has to do it all: the patrol sees the hero and ends, and the AI takes him as its
    // target and goes back to the start speed.
    run(kFrame);
    EXPECT_EQ(ai.getState(), MonsterAI::STATE_FIGHT);
    EXPECT_EQ(ai.getTargetEntity(), h);
    EXPECT_EQ(m->movement().getMoveSpeedValue(), kStartSpeed);
    EXPECT_NE(m->getActionManager().getCurrAction(), patrol) << "the patrol ended";
}

TEST_F(MonsterAITest, APatrolThatOutlivesItsAISeesWithoutTellingIt) {
    Config config;
    // A range of 0 keeps the monster at home, so the hero set down at x 650 is 50 px away and well
    // in sight.
    config.idle = {patrolEntry(0, 0)};
    config.vision = 5;
    auto m = monsterAt(1, 600, 400, config);
    auto h = enemyAt(1200, 400);
    run(2 * kFrame);
    auto patrol = std::dynamic_pointer_cast<ActionPatrol>(m->getActionManager().getCurrAction());
    ASSERT_NE(patrol, nullptr);
    m->getActionManager().setAI(nullptr);  // the AI goes, its patrol stays
    h->resetPos(650, 400);
    run(kFrame);
    EXPECT_EQ(patrol->get_state(), ActionConfig::ACTION_END);
    // Had the AI been told, the change to the fight state would have brought the speed back to
    // 400. The patrol still ends by itself.
    EXPECT_EQ(m->movement().getMoveSpeedValue(), 20) << "no AI was told";
}

// ---- the fight moves ----

TEST_F(MonsterAITest, AnAttackCastsTheFirstReadySkillOnTheNearestEnemyOrRests) {
    struct Case {
        const char* name;
        double cooldown;  // of the monster's only skill
        std::int64_t heroHp;
        // A skill that is cooling down leaves the rest without a cast. With no living enemy there
        // is neither, and no target is chosen.
        bool rests, casts;
    };
    for (const Case c : {Case{"ready", 0, 1000, true, true}, Case{"cooling", 5, 1000, true, false},
                         Case{"no living enemy", 0, 0, false, false}}) {
        SCOPED_TRACE(c.name);
        auto m = monsterAt(1, 600, 400);
        m->setSkills({{7, skill(7, c.cooldown, 8)}});
        auto h = enemyAt(700, 400);
        h->setHp(c.heroHp);
        auto& ai = aiOf(*m);
        // Called directly and not through think, so the move is not left to chance and no entry
        // list takes part.
        ai.attack();
        const auto queue = queueOf(*m);
        const bool rests = !queue.empty() && std::dynamic_pointer_cast<ActionRest>(queue.front());
        ASSERT_EQ(rests, c.rests);
        EXPECT_EQ(ai.getTargetEntity() == h, c.heroHp > 0);
        if (rests) {
            const auto rest = std::dynamic_pointer_cast<ActionRest>(queue.front());
            EXPECT_GE(*rest->getDuration(), MonsterAI::kRandomTimeLow);
            EXPECT_LE(*rest->getDuration(), MonsterAI::kRandomTimeHigh);
        }
        // The cast is queued behind the rest, so it can only be the second of two. The size is
        // checked before the index is used.
        const auto cast = queue.size() == 2 ? std::dynamic_pointer_cast<ActionSkill>(queue[1]) : nullptr;
        EXPECT_EQ(cast != nullptr, c.casts);
        if (cast) {
            EXPECT_EQ(cast->getSkillId(), 7);
            ASSERT_TRUE(cast->getArgs().target);
            EXPECT_EQ(cast->getArgs().target->targetEntityHandle, std::optional<std::int64_t>(h->getHandle()));
        }
        registry().destroy_entity(1);
        // The hero goes as well as the monster, or the next pass would find the old one still
        // standing as an enemy.
        registry().destroy_entity(h->getHandle());
    }
}

TEST_F(MonsterAITest, AMoveGoesToTheNearSideOfTheTargetOrStepsBeside) {
    auto m = monsterAt(1, 600, 400);
    auto h = enemyAt(1000, 500);
    auto& ai = aiOf(*m);
    int nearSide = 0;
    int steps = 0;
    // Which kind of move is made is left to chance, so it is tried 40 times and each kind has to
    // turn up at least once.
    for (int i = 0; i < 40; ++i) {
        // Clears the walk and the rest of the pass before, so that the queue holds just the two
        // actions of this move.
        m->stopAllActions();
        ai.move();
        const auto queue = queueOf(*m);
        ASSERT_EQ(queue.size(), 2u);
        const auto walk = std::dynamic_pointer_cast<ActionMove>(queue[0]);
        ASSERT_NE(walk, nullptr);
        ASSERT_NE(std::dynamic_pointer_cast<ActionRest>(queue[1]), nullptr);
        const auto to = walk->getMapTarget();
        // The hero is at 1000, 500, so the near side is 100 to 300 px short of him and up to 200
        // px above or below. A side step ends between 550 and 650, so x alone tells the two kinds
        // apart.
        if (to.x >= 700 && to.x <= 900) {
            EXPECT_GE(to.y, 300);
            EXPECT_LE(to.y, 700);
            ++nearSide;
        } else {
            EXPECT_GE(to.x, 550) << "a step of at most 50 px";
            EXPECT_LE(to.x, 650);
            EXPECT_NEAR(to.y, 400, 1);
            ++steps;
        }
    }
    EXPECT_GT(nearSide, 0);
    EXPECT_GT(steps, 0);
    EXPECT_EQ(m->getDir(), std::optional<int>(OBJECT_DIR::RIGHT)) << "turned to the target";
}

// ---- the shared switch ----

TEST_F(MonsterAITest, TheSharedSwitchStopsEveryMonsterAIAndTellsItsState) {
    // Neither monster has idle entries, so a single think would put it in the fight state. Being
    // idle after 0.2 seconds therefore means that none took place.
    auto a = monsterAt(1, 600, 400);
    auto b = monsterAt(2, 800, 400);
    EXPECT_TRUE(MonsterAI::isMonsterAIRun()) << "on at the start";

    MonsterAI::toggleMonsterAI();
    EXPECT_FALSE(MonsterAI::isMonsterAIRun());
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("关闭怪物AI"));
    run(0.2f);
    EXPECT_EQ(aiOf(*a).getState(), MonsterAI::STATE_IDLE) << "no think while off";
    EXPECT_EQ(aiOf(*b).getState(), MonsterAI::STATE_IDLE);

    MonsterAI::toggleMonsterAI();
    EXPECT_TRUE(MonsterAI::isMonsterAIRun());
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("开启怪物AI"));
    run(kFrame);
    EXPECT_EQ(aiOf(*a).getState(), MonsterAI::STATE_FIGHT);
    EXPECT_EQ(aiOf(*b).getState(), MonsterAI::STATE_FIGHT);

    // The toggle has left its notice up, and it has to go before the check that setting the switch
    // shows none.
    CenterNotice::clearAll();
    // The switch is still off when the test ends; TearDown turns it on again.
    MonsterAI::setMonsterAIRun(false);
    EXPECT_FALSE(MonsterAI::isMonsterAIRun());
    EXPECT_EQ(CenterNotice::current(), std::nullopt) << "setting the switch shows nothing";
}

}  // namespace
}  // namespace monsteraitest
