// Player figure animation: timeline names per part, play versus restart, the
// wing rule, turning on the spot and moving.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/player/ShowAvatar.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "tests/player/PlayerTest.h"
#include "tests/support/Settings.h"

namespace playertest {
namespace {

// The tests read the name of the timeline a part is playing: the action and a direction number, as
// in "run_4", with "mount_" in front for most riding actions. The wing is judged by its sprite's
// opacity, 255 when open and 0 when folded. Nearly every check starts from equipped(), because the
// helpers reach into the parts without testing that they are there.
class Animation : public PlayerTest {
protected:
    // A figure facing down-right (body direction 4, mount direction 4) with
    // its body, weapon, wing and mount loaded.
    std::shared_ptr<Avatar> equipped(int type = EntityConfig::TYPE_AVATAR) {
        auto p = player(1, type);
        p->setDir(OBJECT_DIR::DOWN_RIGHT, OBJECT_DIR::DOWN_RIGHT);
        p->setModelID(2001);
        p->setWeaponModelId(1002);
        p->setWingModelId(1001);
        p->setMountModelId(1002);
        // The wing is loaded only after a delay, so time has to pass before the figure is
        // complete.
        run(Avatar::kWingLoadDelay + 0.2f);
        // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that
        // return void.
        EXPECT_TRUE(p->getModel() && p->getWeaponModel() && p->getWingModelAction() && p->getMountModel() &&
                    p->getMountMaskModel());
        return p;
    }

    // The body's timeline frame after running for 0.2 s.
    static int runningFrame(Avatar& p, Animation& t) {
        // The returned frame is the baseline: a later frame equal to it means the timeline was
        // kept, a smaller one that it was started again.
        p.doAction("run");
        t.run(0.2f);
        return p.getModel()->getTimeline()->getCurrentFrame();
    }

    static std::uint8_t wingOpacity(const Avatar& p) { return p.getWingModelAction()->getSprite()->getOpacity(); }
};

// The mount is told of an action only while riding, and not for a jump, which also goes without
// the "mount_" prefix. On foot attack6 ends in direction 1 where run ends in 4, while riding both
// end in 4.
TEST_F(Animation, TimelineNamesOnFootAndRiding) {
    auto p = equipped();
    struct Case {
        int mountState;
        const char* action;
        const char* bodyAndWeapon;
        const char* mount;  // "" when the mount is not told
    };
    const Case cases[] = {
        {EntityConfig::MOUNT_STATE_NONE, "run", "run_4", ""},
        {EntityConfig::MOUNT_STATE_NONE, "attack6", "attack6_1", ""},
        {EntityConfig::MOUNT_STATE_RIDE, "run", "mount_run_4", "run_4"},
        {EntityConfig::MOUNT_STATE_RIDE, "attack6", "mount_attack6_4", "attack6_4"},
        {EntityConfig::MOUNT_STATE_RIDE, "jump1", "jump1_4", ""},
        {EntityConfig::MOUNT_STATE_FLYING, "idle", "idle_4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action + std::string(" in mount state ") + std::to_string(c.mountState));
        p->setMountState(c.mountState);
        p->doAction("hurt");  // a known start on every part
        // Set directly, because an action on foot does not reach the mount. If the tested action
        // does not reach it either, it still shows "hurt_4" afterwards.
        p->getMountModel()->playByName("hurt_4");
        p->doAction(c.action);
        EXPECT_EQ(p->getDoingAction(), c.action);
        EXPECT_EQ(playing(p->getModel()), c.bodyAndWeapon);
        EXPECT_EQ(playing(p->getWeaponModel()), c.bodyAndWeapon);
        EXPECT_EQ(playing(p->getMountModel()), *c.mount ? c.mount : "hurt_4");
        // The mask was given no known start, so it is compared only when the mount is told.
        if (*c.mount) {
            EXPECT_EQ(playing(p->getMountMaskModel()), c.mount);
        }
    }
    p->setMountState(EntityConfig::MOUNT_STATE_RIDE);
    p->doAction("run");
    // getDoingAction gives back the plain "run"; this name has the riding prefix but no direction
    // number.
    EXPECT_EQ(p->getDoingActionName(), "mount_run");
}

TEST_F(Animation, PlayingKeepsARunningTimelineAndRestartingStartsItAgain) {
    auto p = equipped();
    const int advanced = runningFrame(*p, *this);
    const auto& timeline = p->getModel()->getTimeline();
    p->doAction("run");
    EXPECT_EQ(timeline->getCurrentFrame(), advanced);
    p->resetAction("run");
    // The smaller frame shows a real restart; it relies on the 0.2 s run having moved the timeline
    // past its first frame.
    EXPECT_LT(timeline->getCurrentFrame(), advanced);
    EXPECT_EQ(playing(p->getModel()), "run_4");
}

TEST_F(Animation, NothingRestartsWhileAJumpIsCurrentOrFirstInLine) {
    auto p = equipped();
    const int advanced = runningFrame(*p, *this);
    const auto& timeline = p->getModel()->getTimeline();
    // The jump is put in the waiting line and never started, which is already enough for
    // isJumping. No time runs afterwards, so an unchanged frame means that the restart was
    // refused.
    p->getActionManager().set_waiting_queue(
        {std::make_shared<ActionJump>(engine::Vec2{300, 300}, MoveType::mtJumpPoint, false, std::vector<engine::Vec2>{})});
    EXPECT_TRUE(p->isJumping());
    p->resetAction("run");
    EXPECT_EQ(timeline->getCurrentFrame(), advanced);
}

TEST_F(Animation, DuringARideTransitionOnlyTheNameIsRecorded) {
    auto p = equipped();
    p->doAction("run");
    // Cleared first, so that setting the ride bit is a change from 0 to 1 and begins the
    // transition.
    p->setState(0);
    p->setState(1u << ACTOR_STATE::esStateRide);
    ASSERT_TRUE(p->isDoingRideAction());
    const std::string jump = playing(p->getModel());
    p->doAction("attack1");
    EXPECT_EQ(p->getDoingAction(), "attack1");
    // The new action is recorded by name, but the body goes on with the timeline the transition
    // started.
    EXPECT_EQ(playing(p->getModel()), jump);
}

TEST_F(Animation, TheWingFoldsOnOtherActionsAndOpensTwoSecondsAfterTheReturn) {
    auto p = equipped();
    p->doAction("idle");
    ASSERT_EQ(wingOpacity(*p), 255);
    p->doAction("attack1");
    run(Avatar::kWingFadeSeconds + 0.05f);
    EXPECT_EQ(wingOpacity(*p), 0);
    EXPECT_FALSE(p->getWingModelAction()->getSprite()->isVisible());

    run(0.5f);
    p->doAction("run");
    // The wing follows the new action at once, although it is still invisible; only its showing
    // waits.
    EXPECT_EQ(playing(p->getWingModelAction()), "run_4");
    EXPECT_TRUE(p->wear().isWingShowPending());
    // At 1.9 s the wing must still be folded. The next run covers the missing 0.1 s to the
    // two-second mark, then the whole fade and a margin of 0.05 s.
    run(1.9f);
    EXPECT_EQ(wingOpacity(*p), 0);
    run(0.1f + Avatar::kWingFadeSeconds + 0.05f);
    EXPECT_EQ(wingOpacity(*p), 255);
    EXPECT_TRUE(p->getWingModelAction()->getSprite()->isVisible());
}

TEST_F(Animation, ATransformedFigureNeverSchedulesTheWingShow) {
    auto p = equipped();
    p->doAction("attack1");
    run(0.4f);
    // The order matters: the attack folds the wing first, and the figure is transformed before the
    // idle that would otherwise schedule the show. The 2.5 s that follow go past the two-second
    // delay.
    p->setTransformId(1);
    p->doAction("idle");
    EXPECT_FALSE(p->wear().isWingShowPending());
    run(2.5f);
    EXPECT_EQ(wingOpacity(*p), 0);
}

TEST_F(Animation, TheHiddenExteriorNeverSchedulesTheWingShow) {
    auto p = equipped();
    p->doAction("attack1");
    run(0.4f);
    // Stored after the wing has folded and before the idle, so it is the return to idle that has
    // to take the setting into account.
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_5, 1);
    p->doAction("idle");
    EXPECT_FALSE(p->wear().isWingShowPending());
}

TEST_F(Animation, ADisplayFigurePlaysTheNamesItIsGiven) {
    auto p = equipped(EntityConfig::TYPE_SHOW_Avatar);
    p->doAction("attack1");
    run(0.4f);
    // On a display figure the wing plays the attack itself and stays open, where an ordinary
    // figure would have folded it within this time.
    EXPECT_EQ(playing(p->getWingModelAction()), "attack1_4");
    EXPECT_EQ(wingOpacity(*p), 255);
    p->doWeaponAction("show_nodir");
    // The weapon gets this name as it is, without a direction number added.
    EXPECT_EQ(playing(p->getWeaponModel()), "show_nodir");
}

TEST_F(Animation, TurningOnTheSpotFollowsTheJoystickButNotWhileRiding) {
    auto p = equipped();
    p->doRunActionNotMove(3);
    EXPECT_EQ(p->getDir(), OBJECT_DIR::RIGHT);
    EXPECT_EQ(p->getDoingAction(), "run");
    p->setMountState(EntityConfig::MOUNT_STATE_RIDE);
    p->doRunActionNotMove(6);
    // Joystick direction 3 turned the figure right on foot; direction 6 is ignored while riding,
    // so it still faces right.
    EXPECT_EQ(p->getDir(), OBJECT_DIR::RIGHT);
}

TEST_F(Animation, WalkingRunsOnFootAndIdlesOnAFlyingMount) {
    auto p = equipped();
    p->setMapPos(100, 100);
    p->setMoveSpeed(400);
    p->start_move(300, 100);
    EXPECT_EQ(p->getDoingAction(), "run");
    // The target differs in x only, so the figure turns from the down-right of equipped() to the
    // right.
    EXPECT_EQ(p->getDir(), OBJECT_DIR::RIGHT);
    p->setMountState(EntityConfig::MOUNT_STATE_FLYING);
    p->start_move(100, 100);
    EXPECT_EQ(p->getDoingAction(), "idle");
    EXPECT_FALSE(p->canHitBack());
}

TEST_F(Animation, TheEndOfASkillResetsTheWeaponOnlyWhenNotTransformed) {
    auto p = equipped();
    // 40 is simply a value that differs from 255, so that the reset can be seen.
    p->getModel()->setOpacity(40);
    p->getWeaponModel()->setOpacity(40);
    p->onSkillDone(5);
    EXPECT_EQ(p->getModel()->getSprite()->getOpacity(), 255);
    EXPECT_EQ(p->getWeaponModel()->getSprite()->getOpacity(), 255);
    p->setTransformId(1);
    // Has to be set again, because the first onSkillDone brought the weapon back to 255.
    p->getWeaponModel()->setOpacity(40);
    p->onSkillDone(5);
    EXPECT_EQ(p->getWeaponModel()->getSprite()->getOpacity(), 40);
}

}  // namespace
}  // namespace playertest
