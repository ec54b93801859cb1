// The dead states, revival, idling against the queue, the speech bubble and
// what destruction leaves behind.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "outside/HPBar.h"
#include "tests/actor/ActorTest.h"

namespace actortest {
namespace {

using State = ActorTest;

// Drives actors through death, revival, idling, talking and destruction, and reads the result back
// through life(), hurt(), bubble() and the action manager. Death is reached either by the real
// calls (startDead, doDeadAction, die) or by setting the dead state directly, which lets a test
// begin in the middle of the sequence. Everything timed moves forward inside run(), so a check
// with no run() before it asserts an immediate effect. Waits are chosen a little short of and a
// little beyond the delay they measure.
TEST_F(State, AMonsterLiesDeadOneSecondAfterOnLieAPlayerAtOnce) {
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    monster->startDead();
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_READY);
    EXPECT_TRUE(monster->isDead());
    EXPECT_FALSE(monster->life().isDeadFinish());
    // The one-second wait starts here. After 0.95 s the state is still READY, and after 1.05 s it
    // is DONE.
    monster->onLie();
    run(0.95f);
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_READY);
    run(0.1f);
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_DONE);
    EXPECT_TRUE(monster->life().isDeadFinish());
    EXPECT_EQ(monster->getModel()->getSprite()->getOpacity(), 0);

    auto player = figure(2, EntityConfig::TYPE_AVATAR);
    // The player enters from DOING, and no run() lies between onLie() and the check, so any delay
    // for players fails here.
    player->life().setDeadState(DEAD_STATE::DEADSTATE_DOING);
    player->onLie();
    EXPECT_EQ(player->life().getDeadState(), DEAD_STATE::DEADSTATE_DONE);
}

TEST_F(State, OnLieWhileAliveOrLyingDoesNothing) {
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    monster->onLie();
    // 1.5 s is longer than the one-second wait of a dying monster, so a wait wrongly started on a
    // living one would show.
    run(1.5f);
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_NONE);
    monster->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    monster->onLie();
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_DONE);
}

TEST_F(State, TheDeadActionPlaysDeadForHalfASecondThenLies) {
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    monster->hurt().doDeadAction();
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_DOING);
    // The state turns DOING at once, but the action is looked for only after a short run.
    run(0.1f);
    EXPECT_TRUE(runs<ActionDead>(*monster));
    EXPECT_EQ(monster->getDoingAction(), "dead");
    EXPECT_FLOAT_EQ(monster->getModel()->getTimeSpeed(), 0.5f);
    // This makes 0.6 s in all, past the half second of the action. The further 1.0 s brings it to
    // 1.6 s, beyond 0.5 s of dying plus 1 s of lying.
    run(0.5f);
    EXPECT_EQ(currentAction(*monster), "");
    run(1.0f);
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_DONE);
}

TEST_F(State, TheHerosDieWithHitPointsLeavesItAlive) {
    auto h = heroFigure();
    h->life().setDeadState(DEAD_STATE::DEADSTATE_DOING);
    // With hit points left, die() takes the state back to NONE, so DOING has to be set again
    // before the second call at zero hit points.
    h->die();
    EXPECT_EQ(h->life().getDeadState(), DEAD_STATE::DEADSTATE_NONE);
    h->setHp(0);
    h->life().setDeadState(DEAD_STATE::DEADSTATE_DOING);
    h->die();
    EXPECT_EQ(h->life().getDeadState(), DEAD_STATE::DEADSTATE_DONE);
}

TEST_F(State, APlayerComesBackWhenItsHitPointsRiseFromZero) {
    auto player = figure(1, EntityConfig::TYPE_AVATAR);
    player->setHp(0);
    player->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    // The step from 0 to 50 is what revives the player. The state was set to DONE by hand, so
    // nothing else can have cleared it.
    player->setHp(50);
    EXPECT_EQ(player->life().getDeadState(), DEAD_STATE::DEADSTATE_NONE);
    EXPECT_EQ(player->getDoingAction(), "idle");

    // A monster has no such road back.
    auto monster = figure(2, EntityConfig::TYPE_MONSTER);
    monster->setHp(0);
    monster->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    monster->setHp(50);
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_DONE);
}

TEST_F(State, LyingDeadStopsTheQueue) {
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 100, 500);
    monster->setMoveSpeed(500);
    monster->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    // The target is 800 units away along x, so a move that started at all would change the
    // position.
    ActionCommond::move(monster, 900, 500);
    run(0.5f);
    EXPECT_EQ(currentAction(*monster), "");
    EXPECT_EQ(monster->getPos(), (engine::Vec2{100, 500}));
}

TEST_F(State, IdleKeepsTheWaitingQueueStopAllActionsEmptiesIt) {
    auto a = figure(1, EntityConfig::TYPE_MONSTER);
    // Five seconds outlast the test, so the jitter stays current and the rest added later has to
    // wait behind it.
    a->add_action_queue({std::make_shared<ActionJitter>(5.0f)});
    run(0.1f);
    ASSERT_EQ(currentAction(*a), "ActionJitter");
    a->add_action_queue({std::make_shared<ActionRest>(5.0f)});
    EXPECT_EQ(a->getActionManager().waitingCount(), 1u);
    a->doAction("run");
    // idle() ends the running action only. No run() follows before the checks, so the waiting rest
    // cannot have been started meanwhile.
    a->idle();
    EXPECT_EQ(currentAction(*a), "");
    EXPECT_EQ(a->getActionManager().waitingCount(), 1u);
    EXPECT_EQ(a->getDoingAction(), "idle");

    a->stopAllActions();
    EXPECT_EQ(a->getActionManager().waitingCount(), 0u);
    EXPECT_TRUE(a->isIdle());
}

TEST_F(State, IdleNeedsAModelAndLife) {
    auto bare = actor(1, EntityConfig::TYPE_MONSTER);
    // The name is set directly because this actor has no model to play it. That it stays "run"
    // shows idle() changed nothing.
    bare->setDoingAction("run");
    bare->idle();
    EXPECT_EQ(bare->getDoingAction(), "run");
    auto dead = figure(2, EntityConfig::TYPE_MONSTER);
    dead->doAction("run");
    // startDead() only reaches READY, which is already enough to make idle() do nothing.
    dead->startDead();
    dead->idle();
    EXPECT_EQ(dead->getDoingAction(), "run");
}

TEST_F(State, SpeechBubbleSizesFollowTheTextsBytes) {
    struct Case {
        std::size_t bytes;
        float width;
        float height;
    };
    auto a = figure(1, EntityConfig::TYPE_NPC);
    // Each started block of 30 bytes is one line: 30 bytes give height 38, 31 give 38 + 18 = 56
    // and 61 give 38 + 2 * 18 = 74. The 15-byte case shows a short text narrowing the bubble.
    for (const Case c : {Case{30, 280, 38}, Case{31, 280, 56}, Case{15, 150, 38}, Case{61, 280, 74}}) {
        SCOPED_TRACE(c.bytes);
        a->talk(std::string(c.bytes, 'a'));
        const auto& panel = a->bubble().panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getContentSize(), (engine::Size{c.width, c.height}));
        EXPECT_EQ(panel->getParent(), a->getHeadRoot().get());
        EXPECT_EQ(panel->getPosition(), (engine::Vec2{0, 50}));
        EXPECT_EQ(panel->getLocalZOrder(), 100);
        EXPECT_NE(panel->getChildByTag(100), nullptr);
    }
    // A Chinese text counts its bytes: ten characters are 30 bytes.
    a->talk("一二三四五六七八九十");
    EXPECT_EQ(a->bubble().panel()->getContentSize(), (engine::Size{280, 38}));
}

TEST_F(State, TheBubbleHidesAfterThreeSecondsAndANewTalkReplacesIt) {
    auto a = figure(1, EntityConfig::TYPE_NPC);
    a->talk("第一句话");
    auto first = a->bubble().panel();
    run(2.0f);
    a->talk("第二句话");
    EXPECT_EQ(first->getParent(), nullptr);
    auto second = a->bubble().panel();
    // 4.5 s have passed since the first talk but only 2.5 s since the second, so a timer left over
    // from the first bubble would have hidden this one. Another 0.6 s completes the second
    // bubble's own three seconds.
    run(2.5f);
    EXPECT_TRUE(second->isVisible());
    run(0.6f);
    EXPECT_FALSE(second->isVisible());
    // Hiding removes the child with tag 100 but leaves the panel attached to the head root.
    EXPECT_EQ(second->getChildByTag(100), nullptr);
    EXPECT_EQ(second->getParent(), a->getHeadRoot().get());
}

TEST_F(State, DestroyCancelsEverythingTheActorStarted) {
    auto h = heroFigure();
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    monster->setHpBarVisible(true);
    HurtInfo hurt;
    hurt.hp = 0;
    hurt.lostHp = 100;
    hurt.hurtState = HURT_DEAD;
    hurt.skillId = 2;  // its hits show 0.3 s late
    hurt.attackerHandle = kHeroHandle;
    monster->onHurt(hurt);
    monster->talk("再见");
    ASSERT_EQ(monster->hurt().pendingHurtCount(), 1u);
    // Counted just before destruction and compared with less-than, so callbacks that do not belong
    // to the monster may go on running.
    const auto callbacks = Callback::runningCount();

    registry().destroy_entity(1);
    EXPECT_FALSE(monster->isExist());
    EXPECT_FALSE(monster->isValid());
    EXPECT_FALSE(monster->isTicking());
    EXPECT_EQ(monster->hurt().pendingHurtCount(), 0u);
    EXPECT_EQ(monster->getHpBar(), nullptr);
    EXPECT_LT(Callback::runningCount(), callbacks);
    // Well past the 0.3 s by which the hit was delayed, so a pending hurt that survived
    // destruction would have shown its text by now.
    run(1.0f);
    EXPECT_TRUE(TextEffect::shown().empty());

    // Queues after destruction are ignored and start nothing.
    monster->add_action_queue({std::make_shared<ActionRest>(1.0f)});
    EXPECT_TRUE(monster->isIdle());
    EXPECT_FALSE(monster->isTicking());
}

}  // namespace
}  // namespace actortest
