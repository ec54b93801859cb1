// The state word of a player figure and its ride transitions: on foot,
// riding or flying, the flashes of the mounts, the body's jump onto or off a
// mount, the body's height, the stop before a jump and the mount fades.
#include <random>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionJump.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"
#include "outside/MountsConfig.h"

namespace {

// Turns changes of the state word into transitions between walking, riding and flying. setState
// stores the new mount state and calls ride, which either goes straight to finishRide or starts
// the flashes of the mounts and, if allowed, a body jump whose last step is finishRide.
// doingRideAction_ spans that jump and keeps a second transition from starting; finishRide and
// stopRideAction clear it. The heights live in mountBottomY_ and flyingBottomY_, which
// updateMountOffset refreshes from the mount configuration and the next jump reads.
constexpr float kMountFadeSeconds = 0.5f;

// Half the length of a ride jump: with 0.3 the body is in the air for 0.6 seconds and the new
// mount starts to light up after 0.3, at the middle of the arc.
float rideTime() {
    return static_cast<float>(EntityConfig::RIDEJUMPTIME);
}

bool mounted(int mountState) {
    return mountState == EntityConfig::MOUNT_STATE_RIDE || mountState == EntityConfig::MOUNT_STATE_FLYING;
}

void resetMountLook(const std::shared_ptr<CsbFileAction>& model, bool spriteShown) {
    if (!model) return;
    model->resetModel();
    model->resumeGLProgramState();
    model->setSpriteVisible(spriteShown);
}

// Both bounds are inclusive, so the result is 1 or 2. The generator is seeded once and shared by
// later calls without a lock.
int jumpVariant() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 2)(generator);
}

}  // namespace

// Flying is tested first, so a word with both bits set counts as flying.
int Avatar::calMountState(std::uint32_t state) {
    if (ACTOR_STATE::has(state, ACTOR_STATE::esStateFlying)) return EntityConfig::MOUNT_STATE_FLYING;
    if (ACTOR_STATE::has(state, ACTOR_STATE::esStateRide)) return EntityConfig::MOUNT_STATE_RIDE;
    return EntityConfig::MOUNT_STATE_NONE;
}

void Avatar::setState(std::uint32_t state) {
    const auto previous = stateWord_;
    const int oldMount = mountState_;
    // Stored before ride runs, because updateMountOffset picks the body's height by the current
    // mount state.
    mountState_ = calMountState(state);
    if (mountState_ != oldMount) {
        // A first state word or a dead figure takes the new mount state without flashes or a jump.
        if (previous && !isDead()) {
            ride(true, canDoRideAction(), oldMount, mountState_);
        } else {
            ride(false, false, oldMount, mountState_);
        }
    }
    setBossKiller(ACTOR_STATE::has(state, ACTOR_STATE::esStateYewaiBoss));
    const int transformed = ACTOR_STATE::has(state, ACTOR_STATE::esStateTransfom) ? 1 : 0;
    // Runs only when a recorded value differs from the new one: a recorded 0 and a set bit give
    // execTransform(true, true), while the first word merely records its value.
    if (previous && transformState_ && *transformState_ != transformed && !isDead()) {
        execTransform(transformed == 1, true);
    }
    setIsTransformState(transformed == 1);
    transformState_ = transformed;
    stateWord_ = state;
    Actor::setState(state);
}

void Avatar::ride(std::optional<bool> needAction, std::optional<bool> needJumpAction, std::optional<int> oldMountState,
                  int toMountState) {
    // A change that arrives during a ride jump starts no transition of its own.
    if (doingRideAction_) return;
    if (mounted(toMountState)) updateModelSize();
    if (!needAction.value_or(true)) {
        finishRide(toMountState, oldMountState);
        return;
    }
    const float t = rideTime();
    flashMountIn(toMountState, t);
    if (oldMountState) flashMountOut(*oldMountState, t);
    if (needJumpAction.value_or(true)) {
        // Must be set before the call: without a body doRideJumpAction finishes at once, and
        // finishRide has to clear the flag after this line, not before it.
        doingRideAction_ = true;
        doRideJumpAction(2.0f * t, oldMountState.value_or(EntityConfig::MOUNT_STATE_NONE), toMountState);
    } else {
        // With no jump there is no finishRide either, so the body takes its new height now while
        // the flashes go on and doingAction_ stays as it was.
        updateMountOffset();
    }
}

void Avatar::finishRide(int toMountState, std::optional<int> oldMountState) {
    updateModelSize();
    if (toMountState == EntityConfig::MOUNT_STATE_FLYING) doingAction_ = "idle";
    if (toMountState == EntityConfig::MOUNT_STATE_NONE) {
        if (mountModel_) mountModel_->setVisible(false);
        if (mountMaskModel_) mountMaskModel_->setVisible(false);
    }
    // Leaving the air resumes with "run", whether the figure lands on a mount or on its feet; an
    // absent old state matches nothing here.
    if (oldMountState == EntityConfig::MOUNT_STATE_FLYING) doingAction_ = "run";
    updateMountOffset();
    doingRideAction_ = false;
    doAction(doingAction_);
}

void Avatar::flashMountIn(int toMountState, float seconds) {
    if (!mounted(toMountState)) return;
    std::weak_ptr<Avatar> weak = sharedAvatar();
    // The figure may be gone when the delay ends, hence the weak pointer. The models are looked up
    // at that moment too, so one that arrived during the delay is still lit.
    jumpcb_.start(seconds, [weak, toMountState, seconds](float) {
        auto self = weak.lock();
        if (!self || !self->isValid()) return;
        if (toMountState == EntityConfig::MOUNT_STATE_RIDE) {
            if (!self->mountModel_) return;
            self->mountModel_->setVisible(true);
            self->doMountAction("run");
            self->mountModel_->lightIn(seconds);
            if (self->mountMaskModel_) {
                self->mountMaskModel_->setVisible(true);
                self->mountMaskModel_->lightIn(seconds);
            }
        } else if (self->flyingMountModel_) {
            self->flyingMountModel_->setVisible(true);
            self->doFlyingMountAction("idle");
            self->flyingMountModel_->lightIn(seconds);
        }
    });
}

void Avatar::flashMountOut(int oldMountState, float seconds) {
    std::weak_ptr<Avatar> weak = sharedAvatar();
    if (oldMountState == EntityConfig::MOUNT_STATE_RIDE && mountModel_) {
        doMountAction(doingAction_);
        // The mount stays visible until its light-out ends; this one callback hides the mask as
        // well, so the mask's own lightOut needs none.
        mountModel_->lightOut(seconds, [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->mountModel_) self->mountModel_->setVisible(false);
            if (self->mountMaskModel_) self->mountMaskModel_->setVisible(false);
        });
        if (mountMaskModel_) mountMaskModel_->lightOut(seconds);
    } else if (oldMountState == EntityConfig::MOUNT_STATE_FLYING && flyingMountModel_) {
        flyingMountModel_->lightOut(seconds, [weak] {
            auto self = weak.lock();
            if (self && self->flyingMountModel_) self->flyingMountModel_->setVisible(false);
        });
    }
}

// The body rises or sinks from its start height to its landing in one arc;
// the end step then puts it at the height of the new state.
void Avatar::doRideJumpAction(float jumpTime, int oldMountState, int toMountState) {
    const auto& body = getModelRoot();
    if (!body) {
        finishRide(toMountState, oldMountState);
        return;
    }
    // Worked heights with m = 40, f = 100 and a lift of 10: from foot to mount the body goes from
    // 0 by 50, from flying to mount from 100 by -50, both ending at 50. finishRide then settles it
    // at 40. From flying to foot it goes from 100 by -100 to 0.
    const float m = static_cast<float>(mountBottomY_);
    const float f = static_cast<float>(flyingBottomY_);
    float start = 0.0f;
    if (oldMountState == EntityConfig::MOUNT_STATE_RIDE) start = m + kRideJumpMountLift;
    if (oldMountState == EntityConfig::MOUNT_STATE_FLYING) start = f;
    float displacement = 0.0f;
    if (toMountState == EntityConfig::MOUNT_STATE_RIDE) {
        displacement = oldMountState == EntityConfig::MOUNT_STATE_FLYING ? m + kRideJumpMountLift - f
                                                                          : m + kRideJumpMountLift;
    } else if (toMountState == EntityConfig::MOUNT_STATE_FLYING) {
        displacement = f - kRideJumpFlyingDrop - m;
    } else {
        displacement = -f;
    }

    // Drops an earlier sequence together with its end step, which would otherwise still run
    // finishRide for the old transition.
    body->stopAllActions();
    body->setPosition(0.0f, start);
    // Variant 2 in direction 3 gives "jump2_3"; body, weapon and wing get the same name so that
    // they move together.
    const std::string jump = "jump" + std::to_string(jumpVariant()) + "_" + std::to_string(resDirStr_);
    doModelAction(jump);
    doWeaponAction(jump);
    doWingAction(jump, jump);

    std::weak_ptr<Avatar> weak = sharedAvatar();
    body->runAction(engine::Sequence::create(
        {engine::JumpBy::create(jumpTime, {0.0f, displacement}, kRideJumpHeight, 1),
         engine::CallFunc::create([weak, oldMountState, toMountState] {
             if (auto self = weak.lock(); self && self->isValid()) self->finishRide(toMountState, oldMountState);
         })}));
}

void Avatar::updateMountOffset() {
    const auto& body = getModelRoot();
    if (!body) return;
    if (isRiding()) {
        if (mountModelId_ > 0) {
            // A mount with no configured offset keeps the height stored before.
            if (const auto offset = MountsConfig::getMountOffset(mountModelId_)) mountBottomY_ = *offset;
        }
        body->setPosition(0.0f, static_cast<float>(mountBottomY_));
    } else if (isFlying()) {
        if (flyingMountId_ > 0) {
            if (const auto offset = MountsConfig::getFlyingMountOffset(flyingMountId_)) flyingBottomY_ = *offset;
        }
        body->setPosition(0.0f, static_cast<float>(flyingBottomY_));
    } else {
        body->setPosition(0.0f, 0.0f);
    }
}

void Avatar::stopRideAction() {
    if (const auto& body = getModelRoot()) body->stopAllActions();
    // Stopping the body's actions also drops the finishRide step, so this method has to cancel the
    // delayed flash, set the height and clear the flag itself. A flag left set would make ride
    // return at once from then on.
    jumpcb_.cancel();
    updateMountOffset();
    doingRideAction_ = false;
    resetMountLook(mountModel_, isRiding());
    resetMountLook(mountMaskModel_, false);
    resetMountLook(flyingMountModel_, isFlying());
}

// An absent duration means half a second; a given 0 is passed on as 0.
void Avatar::mountFadeOut(std::optional<float> seconds) {
    const float t = seconds.value_or(kMountFadeSeconds);
    if (mountModel_) mountModel_->fadeOut(t);
    if (mountMaskModel_) mountMaskModel_->fadeOut(t);
}

void Avatar::mountFadeIn() {
    if (mountModel_) mountModel_->fadeIn(kMountFadeSeconds);
    if (mountMaskModel_) mountMaskModel_->fadeIn(kMountFadeSeconds);
}

void Avatar::flyingmountFadeOut(std::optional<float> seconds) {
    if (flyingMountModel_) flyingMountModel_->fadeOut(seconds.value_or(kMountFadeSeconds));
}

void Avatar::flyingmountFadeIn(std::optional<float> seconds) {
    if (flyingMountModel_) flyingMountModel_->fadeIn(seconds.value_or(kMountFadeSeconds));
}

bool Avatar::getStateByIndex(int index) const {
    // The state word has 32 bits, so index 32 or -1 yields false instead of reaching the bit test.
    if (index < 0 || index > 31) return false;
    return ACTOR_STATE::has(state_, index);
}

// Uses the stored riding height as it is, with no look at the mount state or the configuration,
// unlike updateMountOffset.
void Avatar::setMountBottomY() {
    if (const auto& body = getModelRoot()) body->setPosition(0.0f, static_cast<float>(mountBottomY_));
}
