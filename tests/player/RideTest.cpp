// The state word of a player figure and its ride transitions.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "tests/player/PlayerTest.h"
#include "gamecore/entity/player/AvatarNames.h"
#include "gamecore/entity/player/AvatarRiding.h"
#include "gamecore/entity/player/AvatarTransformation.h"

namespace playertest {
namespace {

// The ACTOR_STATE values are bit positions, so they are shifted into masks before they go into a
// state word.
constexpr std::uint32_t kRide = 1u << ACTOR_STATE::esStateRide;
constexpr std::uint32_t kFly = 1u << ACTOR_STATE::esStateFlying;

class Ride : public PlayerTest {
protected:
    // A standing figure facing down with its body, mount 1001 (offset 30)
    // and flying mount 1001 (offset 60) loaded, on foot.
    std::shared_ptr<Avatar> mountable() {
        auto p = dressed(1);
        // This uses up the first state word, which is applied without a jump. The next setState()
        // in a test is then a real transition.
        p->setState(0);
        p->setMountModelId(1001);
        p->setFaqiModelId(1001);
        // Both mounts must be loaded before a test starts, since the tests dereference them.
        run(Avatar::kMountLoadDelay + 0.2f);
        EXPECT_TRUE(p->getMountModel() && p->getFlyingMountModel());
        return p;
    }

    // Height of the model root within the figure. Mount offsets and the jump arc both act on it.
    static float height(const Avatar& p) { return p.getModelRoot()->getPositionY(); }
};

TEST_F(Ride, TheMountStateOfAStateWord) {
    EXPECT_EQ(AvatarRiding::calMountState(0), EntityConfig::MOUNT_STATE_NONE);
    EXPECT_EQ(AvatarRiding::calMountState(kRide), EntityConfig::MOUNT_STATE_RIDE);
    EXPECT_EQ(AvatarRiding::calMountState(kFly), EntityConfig::MOUNT_STATE_FLYING);
    // With both bits set, flying wins over riding.
    EXPECT_EQ(AvatarRiding::calMountState(kRide | kFly), EntityConfig::MOUNT_STATE_FLYING);
}

TEST_F(Ride, TheFirstStateWordRidesAtOnce) {
    auto p = dressed(1);
    p->setMountModelId(1001);
    run(1.2f);
    p->setState(kRide);
    EXPECT_TRUE(p->isRiding());
    EXPECT_FALSE(p->isDoingRideAction());
    // 30 is the offset of mount 1001.
    EXPECT_FLOAT_EQ(height(*p), 30.0f);
    // Mounted, the figure plays mount_ actions with suffix _4 where it has _5 on foot, though its
    // direction is the same.
    EXPECT_EQ(playing(p->getModel()), "mount_idle_4");
    // Head labels rise while riding.
    EXPECT_FLOAT_EQ(p->getHeadRoot()->getPositionY(), p->getEntityModelSize().height + 35.0f);
}

TEST_F(Ride, OnFootToRidingWhileRunningJumpsOntoTheMount) {
    auto p = mountable();
    p->doAction("run");
    // Hidden by hand so that the later check sees the flash make it visible.
    p->getMountModel()->setVisible(false);
    p->setState(kRide);
    ASSERT_TRUE(p->isDoingRideAction());
    EXPECT_FLOAT_EQ(height(*p), 0.0f);
    // Either of two jump actions may be played, so both are accepted.
    const std::string jump = playing(p->getModel());
    EXPECT_TRUE(jump == "jump1_5" || jump == "jump2_5") << jump;

    // Halfway (0.35 s) the arc stands 130 px above the line from 0 to 80,
    // and the mount flashes in.
    run(0.3f);
    EXPECT_FALSE(p->getMountModel()->isVisible());
    run(0.05f);
    // The middle of the line is (0 + 80) / 2 = 40, and the arc adds its full height there.
    EXPECT_NEAR(height(*p), 40.0f + Avatar::kRideJumpHeight, 1.0f);
    run(0.02f);
    EXPECT_TRUE(p->getMountModel()->isVisible());
    EXPECT_EQ(playing(p->getMountModel()), "run_4");

    // Landed after 0.7 s: the body stands at the mount offset and rides on.
    run(0.3f);
    // About 0.67 s in, just before the landing; the next 0.05 s cross 0.7 s.
    EXPECT_TRUE(p->isDoingRideAction());
    run(0.05f);
    EXPECT_FALSE(p->isDoingRideAction());
    // The line of the arc ends at 80, so the end step is what puts the body on the offset 30.
    EXPECT_FLOAT_EQ(height(*p), 30.0f);
    EXPECT_EQ(playing(p->getModel()), "mount_run_4");
    EXPECT_EQ(playing(p->getMountModel()), "run_4");
}

TEST_F(Ride, RidingToOnFootWithTheDefaultOffsetsLandsFromFiftyToTen) {
    auto p = dressed(1);
    p->setState(kRide);  // first word: at once, no mount known (offsets 0 and 40)
    ASSERT_FLOAT_EQ(height(*p), 0.0f);
    p->setState(0);
    ASSERT_TRUE(p->isDoingRideAction());
    // The jump's starting height is set inside setState(), before any frame runs.
    EXPECT_FLOAT_EQ(height(*p), 50.0f);
    // Halfway between 50 and 10, 130 px up.
    run(0.35f);
    EXPECT_NEAR(height(*p), 30.0f + Avatar::kRideJumpHeight, 1.0f);
    run(0.4f);
    EXPECT_FALSE(p->isDoingRideAction());
    // The arc ends at 10; the end step then puts the body on the ground at 0.
    EXPECT_FLOAT_EQ(height(*p), 0.0f);
    EXPECT_EQ(playing(p->getModel()), "idle_5");
}

TEST_F(Ride, WhileAttackingTheBodyDoesNotJump) {
    auto p = mountable();
    p->doAction("attack1");
    p->setState(kRide);
    EXPECT_FALSE(p->isDoingRideAction());
    EXPECT_FLOAT_EQ(height(*p), 30.0f);
    // The attack goes on with its on-foot action: the height changes at once but the action is not
    // replaced.
    EXPECT_EQ(playing(p->getModel()), "attack1_5");
    // The mount's flash still takes its time, even without a jump.
    run(0.4f);
    EXPECT_TRUE(p->getMountModel()->isVisible());
}

TEST_F(Ride, ADeadFiguresChangeIsAppliedAtOnce) {
    auto p = mountable();
    p->startDead();
    p->setState(kRide);
    EXPECT_FALSE(p->isDoingRideAction());
    EXPECT_FLOAT_EQ(height(*p), 30.0f);
}

TEST_F(Ride, ToFlyingAndBackChangesTheActionAtTheEnd) {
    auto p = mountable();
    p->doAction("run");
    p->setState(kFly);
    run(0.75f);
    EXPECT_TRUE(p->isFlying());
    // Flying turns the run into idle for as long as it lasts.
    EXPECT_EQ(p->getDoingAction(), "idle");
    EXPECT_FLOAT_EQ(height(*p), 60.0f);
    EXPECT_TRUE(p->getFlyingMountModel()->isVisible());
    EXPECT_EQ(playing(p->getFlyingMountModel()), "idle_0");

    p->setState(0);
    run(0.75f);
    // The run asked for before take-off was remembered and comes back on landing.
    EXPECT_EQ(p->getDoingAction(), "run");
    EXPECT_FLOAT_EQ(height(*p), 0.0f);
    EXPECT_FALSE(p->getFlyingMountModel()->isVisible());
}

TEST_F(Ride, GoingOnFootHidesTheMountAfterItsFlash) {
    auto p = mountable();
    p->setState(kRide);
    run(0.8f);
    ASSERT_TRUE(p->getMountModel()->isVisible());
    p->setState(0);
    // Past the middle of the jump but before its end, so the mount disappears while the body is
    // still in the air.
    run(0.4f);
    EXPECT_FALSE(p->getMountModel()->isVisible());
    run(0.4f);
    EXPECT_FALSE(p->isDoingRideAction());
}

TEST_F(Ride, ATransitionAskedDuringTheJumpIsDropped) {
    auto p = mountable();
    p->setState(kRide);
    ASSERT_TRUE(p->isDoingRideAction());
    p->setState(0);
    // The mount state follows the word at once, although the jump towards riding is still running.
    EXPECT_EQ(p->getMountState(), EntityConfig::MOUNT_STATE_NONE);
    run(0.75f);
    // The running jump ends in the state the word says now.
    EXPECT_FLOAT_EQ(height(*p), 0.0f);
}

TEST_F(Ride, StoppingTheRideJumpBeforeAJump) {
    auto p = mountable();
    p->setState(kRide);
    // Before the flash at 0.35 s, so stopping has to cancel the flash as well as the jump.
    run(0.2f);
    p->stopRideAction();
    EXPECT_FALSE(p->isDoingRideAction());
    // Stopping puts the body straight at the height it was jumping to.
    EXPECT_FLOAT_EQ(height(*p), 30.0f);
    EXPECT_TRUE(p->getMountModel()->getSprite()->isVisible());
    EXPECT_FALSE(p->getFlyingMountModel()->getSprite()->isVisible());
    // The flash-in was cancelled and the jump's end step does not run.
    p->doAction("attack1");
    // Goes past both the flash and the 0.7 s at which the jump would have ended; a late end step
    // would disturb the attack.
    run(0.8f);
    EXPECT_EQ(playing(p->getModel()), "mount_attack1_4");
    EXPECT_FLOAT_EQ(height(*p), 30.0f);
}

TEST_F(Ride, FadesOfTheMounts) {
    auto p = mountable();
    // Over the test each mount fades once with a given time and once with the default; 0.55 s is
    // enough for either.
    p->mountFadeOut(0.1f);
    p->flyingmountFadeOut();
    run(0.55f);
    EXPECT_TRUE(p->getMountModel()->isFadeOut());
    EXPECT_TRUE(p->getFlyingMountModel()->isFadeOut());
    p->mountFadeIn();
    p->flyingmountFadeIn(0.2f);
    run(0.55f);
    EXPECT_TRUE(p->getMountModel()->isFadeIn());
    EXPECT_TRUE(p->getFlyingMountModel()->isFadeIn());
}

TEST_F(Ride, SingleBitsOfTheStateWord) {
    auto p = player(1);
    p->setState(kRide | (1u << ACTOR_STATE::esStateBattle));
    EXPECT_TRUE(p->getStateByIndex(ACTOR_STATE::esStateRide));
    EXPECT_TRUE(p->getStateByIndex(ACTOR_STATE::esStateBattle));
    EXPECT_FALSE(p->getStateByIndex(ACTOR_STATE::esPkState));
    // An index beyond the 32 bits of the word answers false. A bare 1u << 40 would be undefined,
    // so the index needs a check before the shift.
    EXPECT_FALSE(p->getStateByIndex(40));
    p->setState(0);
    EXPECT_FALSE(p->getStateByIndex(ACTOR_STATE::esStateRide));
}

TEST_F(Ride, TheTransformedAndBossKillerBits) {
    auto p = player(1);
    p->setName("张三");
    p->onCreateFinish();
    // The shift binds tighter than the |, so this joins two single-bit masks.
    p->setState(1u << ACTOR_STATE::esStateTransfom | 1u << ACTOR_STATE::esStateYewaiBoss);
    EXPECT_TRUE(p->transformation().isTransformState());
    ASSERT_NE(p->names().bossKiller(), nullptr);
    EXPECT_TRUE(p->names().bossKiller()->isVisible());
    p->setState(0);
    EXPECT_FALSE(p->transformation().isTransformState());
    // The mark stays in place and is only hidden when its bit goes.
    EXPECT_FALSE(p->names().bossKiller()->isVisible());
}

}  // namespace
}  // namespace playertest
