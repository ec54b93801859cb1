// The actor core: the frame tick, the HP bar and its delayed creation, the
// model-load hook, the touch area, the selection circle, skills and
// cooldowns with the transformation rule, jumps and dashes, attached effects
// and hit records.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/effect/SelfShadow.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/actor/ActorHpBar.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/player/Avatar.h"
#include "outside/HPBar.h"
#include "tests/actor/ActorTest.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/Settings.h"

namespace actortest {
namespace {

using Core = ActorTest;

// An attached effect that only notes its destruction.
class Marker : public AttachedEffect {
public:
    // Destruction merely sets a flag, so a test holding the pointer can tell an effect that was
    // ended by its actor from one that was just dropped from the table.
    void destroy() override { destroyed = true; }
    void setVisible(bool v) override { visible = v; }
    bool isDestroyed() const override { return destroyed; }
    bool destroyed = false;
    bool visible = true;
};

// Either way of starting the tick must work without the other: the first actor never finishes its
// creation and the second never gets a queue. The rest of 0.2 s is still running at 0.1 s and is
// gone at 0.3 s, which shows that the queue really is driven.
TEST_F(Core, CreationFinishStartsTheTickAndQueuesStartItToo) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    EXPECT_FALSE(a->isTicking());
    a->add_action_queue({std::make_shared<ActionRest>(0.2f)});
    EXPECT_TRUE(a->isTicking());
    run(0.1f);
    EXPECT_EQ(currentAction(*a), "ActionRest");
    run(0.2f);
    EXPECT_EQ(currentAction(*a), "");

    auto b = actor(2, EntityConfig::TYPE_MONSTER);
    b->onCreateFinish();
    EXPECT_TRUE(b->isTicking());
    EXPECT_TRUE(b->getIsCreateFinish());
}

// A running action that notes every step of its actor and then does what
// the test asks of that step.
class StepNote : public ActionBase {
public:
    // The list is held by reference, so it must outlive the frames that step this action. All
    // actors of a test share one list, and the order of its entries is the order of their ticks.
    StepNote(std::vector<std::int64_t>& steps, std::int64_t handle, std::function<void(int)> then = {})
        : steps_(steps), handle_(handle), then_(std::move(then)) {}

protected:
    void _on_doing() override {
        // The step is noted before the callback runs, so a step that throws or destroys its own
        // actor still counts.
        steps_.push_back(handle_);
        // The count starts at 1 and moves on only when there is a callback. Nothing of the action
        // is used after the call, since the callback may have destroyed the actor that holds it.
        if (then_) then_(++count_);
    }

private:
    std::vector<std::int64_t>& steps_;
    std::int64_t handle_;
    std::function<void(int)> then_;
    int count_ = 0;
};

// The first frame makes no notes. At step 2 actor 1 destroys 3 before its turn, giving {1, 2}. In
// the next frame 4 readies its action while 2 throws. In the one after, 1 notes its step and
// leaves, and 2 and 4 still follow, giving {1, 2, 4}. So neither a removal, an arrival nor an
// exception may cost another actor its turn.
TEST_F(Core, ActorsTickInTheOrderTheyStartedAndAFrameFollowsTheComingsAndGoings) {
    std::vector<std::int64_t> steps;
    // This helper is also called from inside actor 1's step, so an actor is added while the frame
    // is still going through the others.
    const auto note = [&](std::int64_t handle, std::function<void(int)> then = {}) {
        auto a = actor(handle, EntityConfig::TYPE_MONSTER);
        a->add_action_queue({std::make_shared<StepNote>(steps, handle, std::move(then))});
    };
    // Actor 1, at its 2nd step, makes actor 4 and destroys actor 3; at its
    // 4th it destroys itself, holding no one else's hold on it. Actor 2
    // fails its 3rd step with an exception.
    note(1, [&](int step) {
        if (step == 2) {
            note(4);
            registry().destroy_entity(3);
        }
        if (step == 4) registry().destroy_entity(1);
    });
    note(2, [](int step) {
        // The exception leaves after the step was noted, and actor 2 has to appear in the
        // following frames too: a failing step must not end its ticking.
        if (step == 3) throw std::runtime_error("a failing step");
    });
    note(3);
    // The first frame readies the actions, the next ones step them.
    const auto frame = [&] {
        // Clearing first makes the returned list hold the steps of this one frame.
        steps.clear();
        run(kFrame);
        return steps;
    };
    using Steps = std::vector<std::int64_t>;
    frame();
    EXPECT_EQ(frame(), (Steps{1, 2, 3}));
    EXPECT_EQ(frame(), (Steps{1, 2})) << "3 gone in the frame; 4 comes to the next one";
    EXPECT_EQ(frame(), (Steps{1, 2})) << "4 readies its action";
    EXPECT_EQ(frame(), (Steps{1, 2, 4})) << "1 goes in its own step, the others tick on";
    EXPECT_EQ(registry().get_entity(1), nullptr);
    EXPECT_EQ(frame(), (Steps{2, 4}));
    EXPECT_FALSE(registry().get_entity(3));
    EXPECT_TRUE(registry().get_entity(4)->asActor()->isTicking());
}

// The 3 s delay needs both conditions, a hero above level 50 and no dungeon. Level 50 itself shows
// the bar at once, and so does level 51 inside dungeon 7.
TEST_F(Core, HpBarDelayFollowsTheHerosLevelAndTheDungeon) {
    struct Case {
        int heroLevel;
        int fuben;
        float delay;
    };
    for (const Case c : {Case{50, 0, 0.0f}, Case{51, 0, 3.0f}, Case{51, 7, 0.0f}, Case{10, 0, 0.0f}}) {
        SCOPED_TRACE(c.heroLevel * 100 + c.fuben);
        auto h = hero();
        // The level and the dungeon are set before the bar is asked for, as they decide how long
        // that request waits.
        h->setLevel(c.heroLevel);
        if (c.fuben != 0) testsupport::enterScene(c.fuben);
        auto a = actor(1, EntityConfig::TYPE_MONSTER);
        a->setMaxHp(200);
        a->setHp(150);
        a->onCreateFinish();
        a->setHpBarVisible(true);
        // In the delayed case this stops at 2.9 s, just before the bar, and the next 0.2 s carry
        // it to 3.1 s. In the other cases two frames are enough.
        run(c.delay > 0.0f ? c.delay - 0.1f : 2 * kFrame);
        EXPECT_EQ(a->getHpBar() != nullptr, c.delay == 0.0f);
        run(0.2f);
        ASSERT_NE(a->getHpBar(), nullptr);
        EXPECT_EQ(a->getHpBar()->getNode()->getParent(), a->getHeadRoot().get());
        // 150 of 200 hit points make 75 percent.
        EXPECT_FLOAT_EQ(a->getHpBar()->getPercent(), 75.0f);
        EXPECT_FLOAT_EQ(a->getHpBar()->getWidth(), 84.0f);
        EXPECT_FLOAT_EQ(a->getHpBar()->getHeight(), 8.0f);
        // Each round uses handle 1 and the hero's handle again, so both must be free, and the
        // dungeon must be left or the next round would start inside it.
        registry().destroy_entity(1);
        registry().destroy_entity(kHeroHandle);
        testsupport::leaveDungeon();
    }
}

TEST_F(Core, TheLevelThresholdComesFromTheSizeTable) {
    // The shipped table holds the threshold itself.
    EXPECT_EQ(ActorHpBar::delayShowLevel(), 50);

    // The loaded threshold replaces the 50. The second use of this helper below finds the folders
    // already copied and rewrites just the one file.
    useTestTables(MonsterConfig::kEntitySizeFile, R"({"hpBarDelayShowLevel": 80})");
    EXPECT_EQ(ActorHpBar::delayShowLevel(), 80);
    // A hero of 60 is below that threshold: the bar comes on the next frame;
    // above it, 3 s late.
    auto h = hero();
    // Level 60 is the telling value: with a threshold of 50 it would wait 3 s, with 80 it does
    // not. Level 81 is just above and must still have no bar after two frames.
    for (const int level : {60, 81}) {
        SCOPED_TRACE(level);
        h->setLevel(level);
        auto a = actor(1, EntityConfig::TYPE_MONSTER);
        a->onCreateFinish();
        a->setHpBarVisible(true);
        run(2 * kFrame);
        EXPECT_EQ(a->getHpBar() != nullptr, level == 60);
        registry().destroy_entity(1);
    }

    // A table without the key falls back to 50 and does not keep the 80 loaded before.
    useTestTables(MonsterConfig::kEntitySizeFile, R"({"size": {}})");
    EXPECT_EQ(ActorHpBar::delayShowLevel(), 50);
}

// Requests come at 0, 0.5, 1.0 and 1.5 s, and the check at 4.0 s. The first request's delay ends
// at 3.0 s; were it restarted by the last one, it would end at 4.5 s and no bar would be there
// yet. So later requests neither restart the wait nor add a bar.
TEST_F(Core, ManyShowRequestsDuringTheDelayMakeOneBar) {
    auto h = hero();
    h->setLevel(60);
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    a->onCreateFinish();
    for (int i = 0; i < 4; ++i) {
        a->setHpBarVisible(true);
        run(0.5f);
    }
    run(2.0f);
    ASSERT_NE(a->getHpBar(), nullptr);
    std::size_t bars = 0;
    // The comparison adds 1 for a child named "hpBar" and 0 for the others, which catches a second
    // bar that getHpBar would not reveal.
    for (const auto& child : a->getHeadRoot()->getChildren()) bars += child->getName() == "hpBar";
    EXPECT_EQ(bars, 1u);
    // Hiding keeps the bar object and just makes it invisible.
    a->setHpBarVisible(false);
    EXPECT_FALSE(a->getHpBar()->isVisible());
}

TEST_F(Core, NoBarBeforeTheCreationFinishOrOverTheDead) {
    auto early = actor(1, EntityConfig::TYPE_MONSTER);
    early->setHpBarVisible(true);
    EXPECT_FALSE(early->hpBarPart().isCreatePending());

    auto dead = actor(2, EntityConfig::TYPE_MONSTER);
    dead->onCreateFinish();
    dead->startDead();
    dead->setHpBarVisible(true);
    EXPECT_FALSE(dead->hpBarPart().isCreatePending());

    // The hero's level of 60 opens a 3 s wait, in which the monster can die with its bar still
    // pending. Running 3.5 s goes past the end of that wait, so a creation that ignored the death
    // would show here.
    auto h = hero();
    h->setLevel(60);
    auto dying = actor(3, EntityConfig::TYPE_MONSTER);
    dying->onCreateFinish();
    dying->setHpBarVisible(true);
    EXPECT_TRUE(dying->hpBarPart().isCreatePending());
    dying->startDead();
    run(3.5f);
    EXPECT_EQ(dying->getHpBar(), nullptr);
}

// Nobody asks for a bar here: the player gets one from onCreateFinish alone, while a monster has
// none until setHpBarVisible(true).
TEST_F(Core, PlayersShowTheirBarFromTheCreationFinish) {
    auto player = actor(1, EntityConfig::TYPE_AVATAR);
    player->onCreateFinish();
    run(0.05f);
    EXPECT_NE(player->getHpBar(), nullptr);
    auto monster = actor(2, EntityConfig::TYPE_MONSTER);
    monster->onCreateFinish();
    run(0.05f);
    EXPECT_EQ(monster->getHpBar(), nullptr);
}

// The last argument gives the actor zero hit points, so death is known before there is a body to
// show it. The load hook must then play it: "dead_2" is the animation name plus the direction 2.
// The living actor goes through the same hook and stands in "idle_2".
TEST_F(Core, AModelArrivingAtZeroHitPointsShowsTheDeath) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 0, 0, 0);
    a->onCreateFinish();
    auto marker = std::make_shared<Marker>();
    // This effect is attached before the model arrives, to show that the load hook ends the
    // effects of the time before and empties the table.
    a->effects().set("old", marker);
    giveModel(a);
    EXPECT_TRUE(marker->destroyed);
    EXPECT_EQ(a->effects().count(), 0u);
    EXPECT_EQ(a->life().getDeadState(), DEAD_STATE::DEADSTATE_READY);
    EXPECT_EQ(a->getDoingAction(), "dead");
    EXPECT_EQ(a->getModel()->getPlayingAction(), std::optional<std::string>("dead_2"));

    auto alive = figure(2, EntityConfig::TYPE_MONSTER);
    EXPECT_FALSE(alive->isDead());
    EXPECT_EQ(alive->getModel()->getPlayingAction(), std::optional<std::string>("idle_2"));
}

TEST_F(Core, TheTouchAreaIsMadeOnceAndNeedsTheModel) {
    // A pet: monsters and NPCs register their own touch area when their model arrives.
    auto a = actor(1, EntityConfig::TYPE_PET, 200, 200);
    int first = 0;
    int second = 0;
    // Without a model there is no size for the button, so this registration makes none and its
    // callback is not kept for later. The final count of 1 shows that: both early callbacks raise
    // the same counter, and a kept one could make it 2.
    a->touch().registerClickEvent([&] { ++first; });
    EXPECT_EQ(a->touch().getClickButton(), nullptr);
    giveModel(a);
    a->touch().registerClickEvent([&] { ++first; });
    // Once the button exists, a further registration does not replace or join the callback, so
    // this counter stays at 0.
    a->touch().registerClickEvent([&] { ++second; });
    const auto& button = a->touch().getClickButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), a->getRoot().get());
    EXPECT_EQ(button->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(button->getContentSize(), a->getModel()->getContentSize());
    run(kFrame);
    // The button is anchored at its bottom centre and the actor stands at {200, 200}, so a touch
    // 10 px above that point lands on it.
    backend.input().touchBegan(1, {200, 210});
    backend.input().touchEnded(1, {200, 210});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// A second addSelectEffect must keep the existing circle. The scale goes from 1.0 to 1.1 in one
// second and back in the next, so checks at 1 s and 2 s cover a full pulse.
TEST_F(Core, TheSelectionCirclePulsesUnderTheActor) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    a->touch().addSelectEffect();
    auto circle = a->touch().getSelectSprite();
    a->touch().addSelectEffect();
    ASSERT_EQ(a->touch().getSelectSprite(), circle);
    EXPECT_EQ(circle->getLocalZOrder(), -2);
    run(1.0f);
    EXPECT_NEAR(circle->getScale(), 1.1f, 0.01f);
    run(1.0f);
    EXPECT_NEAR(circle->getScale(), 1.0f, 0.01f);
    a->touch().removeSelectEffect();
    EXPECT_EQ(circle->getParent(), nullptr);
    EXPECT_EQ(a->touch().getSelectSprite(), nullptr);
}

// A remaining 0.01 s is enough to refuse skill 6, and an id the actor lacks is refused as well. No
// frame runs in this test, so the cooldowns can be compared exactly.
TEST_F(Core, CooldownsDecideWhichSkillsCanBeUsed) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    a->setSkills({{5, skill(5, 0.0, 8.0)}, {6, skill(6, 0.01, 10.0)}});
    EXPECT_TRUE(a->skills().canUseSkillById(5));
    EXPECT_FALSE(a->skills().canUseSkillById(6));
    EXPECT_FALSE(a->skills().canUseSkillById(7));

    // Setting the skill in use also starts its cooldown: cd goes from 0 to its maxCD of 8.
    a->setUsingSkillId(5);
    EXPECT_DOUBLE_EQ(a->skills().getSkillById(5)->cd, 8.0);
    EXPECT_FALSE(a->skills().canUseSkillById(5));
    // An id that is not among the skills is still stored as the one in use, without touching the
    // cooldowns of the others. While an id is set the actor may not move, so it has to be cleared
    // with nullopt.
    a->setUsingSkillId(99);
    EXPECT_EQ(a->skills().getUsingSkillId(), 99);
    EXPECT_DOUBLE_EQ(a->skills().getSkillById(6)->cd, 0.01);
    EXPECT_FALSE(a->canMove());
    a->setUsingSkillId(std::nullopt);
    EXPECT_TRUE(a->canMove());
}

TEST_F(Core, TheUseOrderPicksTheFirstReadySkill) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    a->setSkills({{5, skill(5, 3.0, 8.0)}, {6, skill(6, 0.0, 8.0)}, {7, skill(7, 0.0, 8.0)}, {9, skill(9, 0.0, 1.0)}});
    // Skill 5 is first in the order but has 3 s left, so it is passed over; 7 comes before 6 and
    // is taken, although both are ready. The order is shared through SkillConfig, which the
    // fixture reloads around each case.
    SkillConfig::setSkillUseSequence({5, 7, 6});
    ASSERT_NE(a->skills().getCanUseSkill(), nullptr);
    EXPECT_EQ(a->skills().getCanUseSkill()->skillId, 7);
    // An order that names no ready skill gives none, even though 6, 7 and 9 are ready: skills left
    // out of a filled order are not considered.
    SkillConfig::setSkillUseSequence({5});
    EXPECT_EQ(a->skills().getCanUseSkill(), nullptr);
    // With an empty order the ready skills are all open. Which one comes first is left undecided
    // here; it just must not be 5, which is still cooling down.
    SkillConfig::setSkillUseSequence({});
    ASSERT_NE(a->skills().getCanUseSkill(), nullptr);
    EXPECT_NE(a->skills().getCanUseSkill()->skillId, 5);
}

// Skill 5 is ready and owned, yet the transformation blocks it, both when asked by id and in the
// automatic choice.
TEST_F(Core, ATransformedPlayerUsesOnlyTransformationSkills) {
    auto player = std::static_pointer_cast<Avatar>(actor(1, EntityConfig::TYPE_AVATAR));
    player->setSkills({{5, skill(5, 0.0, 8.0)}});
    player->setTransformId(3);
    EXPECT_FALSE(player->skills().canUseSkillById(5));
    EXPECT_EQ(player->skills().getCanUseSkill(), nullptr);
    EXPECT_TRUE(player->skills().canUseSkillById(601));  // not in the skill model's list

    // Transformation skills keep their cooldown in the shared SkillModel and not in the actor's
    // own list, so that is where the remaining 1.5 s have to be placed. This refusal also tells
    // the player through a toast.
    SkillModel::instance().getShenBianSkills()[602] = skill(602, 1.5, 3.0);
    EXPECT_FALSE(player->skills().canUseSkillById(602));
    ASSERT_FALSE(Toast::shown().empty());
    EXPECT_EQ(Toast::shown().back(), "技能冷却中");
}

// Both lists are counted down, the hero's own and the one in SkillModel. After 0.6 s, skill 5 has
// 1.0 - 0.6 = 0.4 left, while 601 stops at 0 instead of going to -0.1. The later 0.5 s take skill
// 5 to exactly 0, which is what makes it usable.
TEST_F(Core, TheHeroCountsItsCooldownsDown) {
    auto h = heroFigure();
    h->setSkills({{5, skill(5, 1.0, 8.0)}});
    SkillModel::instance().getShenBianSkills()[601] = skill(601, 0.5, 3.0);
    run(0.6f);
    EXPECT_NEAR(h->skills().getSkillById(5)->cd, 0.4, 0.02);
    EXPECT_DOUBLE_EQ(SkillModel::instance().getShenBianSkills()[601].cd, 0.0);
    run(0.5f);
    EXPECT_DOUBLE_EQ(h->skills().getSkillById(5)->cd, 0.0);
    EXPECT_TRUE(h->skills().canUseSkillById(5));
}

TEST_F(Core, JumpTypesQueueAJumpOrADash) {
    auto a = figure(1, EntityConfig::TYPE_AVATAR, 100, 500);
    a->jumpTo(300, 500, MoveType::mtJumpPoint, false);
    // jumpTo queues an action, so a frame has to pass before it is the current one. The same holds
    // for the two dashes below.
    run(kFrame);
    EXPECT_EQ(currentAction(*a), "ActionJump");
    EXPECT_EQ(a->getDoingAction(), "jump2") << "the first jump of the client";
    run(0.6f);
    EXPECT_NEAR(a->getPos()->x, 300.0f, 0.01f);

    // The last argument picks the kind of dash. Kind 2 plays "jump2" though the jump before it
    // played that too, and it attaches the trail; its 950 px must be done within about 0.57 s.
    a->jumpTo(1250, 500, MoveType::mtRapid, false, {}, 0.0f, 2);
    run(kFrame);
    ASSERT_EQ(currentAction(*a), "ActionRapid");
    EXPECT_EQ(a->getDoingAction(), "jump2");
    EXPECT_NE(a->effects().get(SelfShadow::kEffectKey), nullptr);
    run(0.55f);
    EXPECT_NEAR(a->getPos()->x, 1250.0f, 0.01f);

    a->jumpTo(550, 500, MoveType::mtRapid, false, {}, 0.0f, 3);
    run(kFrame);
    // The cast reaches the speed and duration of the dash. The distance is from 1250 back to 550,
    // so 700 px.
    auto dash = std::dynamic_pointer_cast<ActionRapid>(a->getActionManager().getCurrAction());
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->getSpeed(), ActionRapid::kShowSpeed);
    EXPECT_NEAR(dash->getSeconds().value_or(0.0f), 0.7f, 0.01f);  // 700 px at 1000 px/s
}

TEST_F(Core, ADashWithEffectsOffStillBlursPlaysAndMoves) {
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_1, 0);
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_4, 0);
    // No frame tick: nothing idles the actor while the body moves. (A
    // monster's effects would show whatever the setting.)
    auto a = actor(1, EntityConfig::TYPE_AVATAR, 0, 500);
    giveModel(a);
    // The move is called directly, without an action queue, because a queue would start the tick.
    // Turning the effects off must drop the trail alone: the animation, the blur program and the
    // movement stay.
    a->movement().doJumpMove(2, 400, 500, 0.5f);
    EXPECT_EQ(a->effects().get(SelfShadow::kEffectKey), nullptr);
    EXPECT_EQ(a->getDoingAction(), "jump2");
    ASSERT_NE(a->getModel()->getSprite()->getGLProgramState(), nullptr);
    EXPECT_EQ(a->getModel()->getSprite()->getGLProgramState()->getProgramName(), "cs_motionblur");
    run(0.55f);
    EXPECT_NEAR(a->getPos()->x, 400.0f, 0.01f);
    // The blur outlasts the move itself and has to be ended by its own call.
    a->endMotionBlur();
    EXPECT_NE(a->getModel()->getSprite()->getGLProgramState()->getProgramName(), "cs_motionblur");

    // Kind 3 does not move the body through this call: the target is x 0, yet the actor stays at
    // 400.
    a->movement().doJumpMove(3, 0, 500, 0.5f);
    run(0.55f);
    EXPECT_NEAR(a->getPos()->x, 400.0f, 0.01f);
}

// The fine step of 0.01 s is there to hit the times. Copies come at 0.07, 0.14, 0.21 and 0.28 s;
// the next would be at 0.35 s, past the 0.3 s. At 0.5 s all four still stand, as the first one
// ends at 0.77 s.
TEST_F(Core, TheDashTrailLeavesCopiesUntilItsTimeAndGoesASecondLater) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 0, 500);
    giveModel(a);
    a->movement().doJumpMove(2, 400, 500, 0.3f);
    auto trail = std::dynamic_pointer_cast<SelfShadow>(a->effects().get(SelfShadow::kEffectKey));
    ASSERT_NE(trail, nullptr);
    step(50, 0.01f);
    // One copy every 0.07 s while less than 0.3 s have passed; each stays 0.7 s.
    EXPECT_EQ(trail->ghostsShown(), 4u);
    // This reaches 1.25 s, just before the trail's end at 0.3 + 1 = 1.3 s, and the next ten steps
    // reach 1.35 s. By then the trail must also have left the actor's effect table.
    step(75, 0.01f);
    EXPECT_FALSE(trail->isDestroyed());
    step(10, 0.01f);
    EXPECT_TRUE(trail->isDestroyed());
    EXPECT_EQ(a->effects().get(SelfShadow::kEffectKey), nullptr);
}

TEST_F(Core, AttachedEffectsGoWithTheirKeyOrAllAtOnce) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER);
    auto one = std::make_shared<Marker>();
    auto two = std::make_shared<Marker>();
    a->effects().set("a", one);
    a->effects().set("b", two);
    // Setting a key to null lets go of the effect without destroying it, so whoever replaces an
    // effect this way must end it himself. removeAllEffect, in contrast, destroys what it removes.
    a->effects().set("a", nullptr);
    EXPECT_EQ(a->effects().count(), 1u);
    EXPECT_FALSE(one->destroyed);
    a->removeAllEffect();
    EXPECT_TRUE(two->destroyed);
    EXPECT_EQ(a->effects().count(), 0u);
}

// The skills, hurt, buffs, touch, bubble and effects parts of an actor
// are made when first asked for: a figure that only stands, rests and is
// asked whether it may move makes none until its body model comes (an NPC
// then makes the touch area its taps need), and one that talks and carries
// an effect makes those two, which its destruction ends as before.
TEST_F(Core, TheRarelyUsedPartsAreMadeOnFirstUseAndEndWithTheActor) {
    auto still = actor(1, EntityConfig::TYPE_NPC);
    still->onCreateFinish();
    auto talker = figure(2, EntityConfig::TYPE_NPC);
    // Moving and skill use are asked of both actors, since these questions concern the skills
    // part: they must be answered without making it.
    for (const auto& a : {still, talker}) {
        a->add_action_queue({std::make_shared<ActionRest>(0.1f)});
        EXPECT_TRUE(a->canMove());
        EXPECT_FALSE(a->isUsingSkill());
    }
    run(0.3f);
    EXPECT_EQ(still->partsMadeOnUse(), 0);
    EXPECT_EQ(talker->partsMadeOnUse(), 1) << "the touch area";

    talker->talk("你好");
    auto marker = std::make_shared<Marker>();
    talker->effects().set("mark", marker);
    // The touch area from before plus the bubble and the effects make 3, so talking and setting an
    // effect add one part each.
    EXPECT_EQ(talker->partsMadeOnUse(), 3) << "and the bubble and the effects";
    const auto panel = talker->bubble().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), talker->getHeadRoot().get());

    // The test's own pointers keep both actors alive after the registry lets them go, so that
    // their parts can still be counted.
    registry().destroy_entity(1);
    registry().destroy_entity(2);
    run(kFrame);
    EXPECT_EQ(still->partsMadeOnUse(), 0) << "a destruction makes none";
    EXPECT_FALSE(still->isValid());
    EXPECT_TRUE(marker->destroyed);
    // Asking for the effects after the destruction must find an empty table and not the ended
    // marker.
    EXPECT_EQ(talker->effects().count(), 0u);
}

// Records are kept by skill id and, within a skill, by the target's handle, which is why at(2)
// finds the target. The second hit with skill 5 overwrites the first, leaving one entry with {30,
// 40}. Finishing skill 5 drops its records and leaves those of 6.
TEST_F(Core, HitRecordsArePerSkillAndTargetUntilTheSkillIsDone) {
    auto caster = figure(1, EntityConfig::TYPE_MONSTER);
    auto target = figure(2, EntityConfig::TYPE_MONSTER);
    caster->skills().setAttackingTarget(5, target, {10, 20});
    caster->skills().setAttackingTarget(5, target, {30, 40});
    caster->skills().setAttackingTarget(6, target, {1, 2});
    ASSERT_NE(caster->skills().getAttackingTargets(5), nullptr);
    ASSERT_EQ(caster->skills().getAttackingTargets(5)->size(), 1u);
    EXPECT_EQ(caster->skills().getAttackingTargets(5)->at(2).movePos, (engine::Vec2{30, 40}));
    caster->onSkillDone(5);
    EXPECT_EQ(caster->skills().getAttackingTargets(5), nullptr);
    EXPECT_NE(caster->skills().getAttackingTargets(6), nullptr);
}

TEST_F(Core, SetIdRunsTheSkillHook) {
    // The actor is built directly and not through the registry. A virtual call made in the base
    // constructor would not reach this override, so the count of 1 stems from setID.
    struct Counting : Actor {
        using Actor::Actor;
        void initSkill() override { ++calls; }
        int calls = 0;
    };
    auto a = std::make_shared<Counting>(1, EntityConfig::TYPE_MONSTER);
    a->setID(3001);
    EXPECT_EQ(a->getID(), 3001);
    EXPECT_EQ(a->calls, 1);
}

}  // namespace
}  // namespace actortest
