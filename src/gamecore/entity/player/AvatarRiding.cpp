// The state word of a player figure and its ride transitions, with the
// figure's forwarders to them.
#include "gamecore/entity/player/AvatarRiding.h"

#include <random>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/AvatarLoads.h"
#include "gamecore/entity/player/AvatarMounts.h"
#include "gamecore/entity/player/AvatarNames.h"
#include "gamecore/entity/player/AvatarTransformation.h"

namespace {

// Keeps the mount state of a figure and plays the change from one state to the next. The figure's
// setState passes the word here first and then to Actor; a changed mount state leads to ride,
// which finishes at once or runs flashes and a jump on the body node. The jump ends in finishRide,
// which sets the pose, height and action of the new state. doingRideAction_ is true from the start
// of a jump until finishRide or stopRideAction, and ride refuses work in between. Delayed steps
// hold the figure weakly and reach this object through it.
float rideTime() {
    return static_cast<float>(EntityConfig::RIDEJUMPTIME);
}

bool mounted(int mountState) {
    return mountState == EntityConfig::MOUNT_STATE_RIDE || mountState == EntityConfig::MOUNT_STATE_FLYING;
}

// The look is reset even when the sprite is then hidden, so nothing of a broken-off flash is
// carried into the next showing. A missing model is skipped.
void resetMountLook(const std::shared_ptr<CsbFileAction>& model, bool spriteShown) {
    if (!model) return;
    model->resetModel();
    model->resumeGLProgramState();
    model->setSpriteVisible(spriteShown);
}

// The static generator keeps its sequence across calls and figures; distribution(1, 2) includes
// both ends.
int jumpVariant() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 2)(generator);
}

}  // namespace

void AvatarRiding::setState(std::uint32_t state) {
    Avatar& a = figure_;
    const auto previous = stateWord_;
    const int oldMount = mountState_;
    // Written before ride is called, since the figure's isRiding and isFlying answer from this
    // field while the transition sets the height.
    mountState_ = calMountState(state);
    if (mountState_ != oldMount) {
        // This tests whether a word was ever stored, not its value: an earlier word of 0 still
        // allows the animated transition.
        if (previous && !a.isDead()) {
            // Only a standing or running figure jumps. During another action the mounts still
            // flash, but the body moves to its new height without an arc.
            const bool canJump = a.getDoingAction() == "idle" || a.getDoingAction() == "run";
            ride(true, canJump, oldMount, mountState_);
        } else {
            ride(false, false, oldMount, mountState_);
        }
    }
    a.names().setBossKiller(ACTOR_STATE::has(state, ACTOR_STATE::esStateYewaiBoss));
    a.transformation().setIsTransformState(ACTOR_STATE::has(state, ACTOR_STATE::esStateTransfom));
    stateWord_ = state;
}

void AvatarRiding::ride(std::optional<bool> needAction, std::optional<bool> needJumpAction,
                        std::optional<int> oldMountState, int toMountState) {
    // mountState_ may already hold a newer value at this point; the running jump is left to end by
    // itself.
    if (doingRideAction_) return;
    if (mounted(toMountState)) figure_.updateModelSize();
    if (!needAction.value_or(true)) {
        finishRide(toMountState, oldMountState);
        return;
    }
    const float t = rideTime();
    flashMountIn(toMountState, t);
    if (oldMountState) flashMountOut(*oldMountState, t);
    if (needJumpAction.value_or(true)) {
        // Raised ahead of the call because doRideJumpAction may finish immediately when the body
        // is missing, and that finishRide lowers it again.
        doingRideAction_ = true;
        doRideJumpAction(2.0f * t, oldMountState.value_or(EntityConfig::MOUNT_STATE_NONE), toMountState);
    } else {
        // This path skips finishRide, so the figure's current action is neither changed nor
        // restarted.
        figure_.updateMountOffset();
    }
}

void AvatarRiding::finishRide(int toMountState, std::optional<int> oldMountState) {
    Avatar& a = figure_;
    a.updateModelSize();
    // The order of these steps matters: the action name and the height are settled first, then the
    // flag is lowered, and only then is the action played, so doAction runs with the transition
    // already over. Going from foot to flying plays "idle", from flying to foot "run", and from
    // foot to a mount the action stays.
    if (toMountState == EntityConfig::MOUNT_STATE_FLYING) a.setDoingAction("idle");
    if (toMountState == EntityConfig::MOUNT_STATE_NONE) {
        if (const auto& mount = a.mounts().mountModel()) mount->setVisible(false);
        if (const auto& mask = a.mounts().maskModel()) mask->setVisible(false);
    }
    if (oldMountState == EntityConfig::MOUNT_STATE_FLYING) a.setDoingAction("run");
    a.updateMountOffset();
    doingRideAction_ = false;
    a.doAction(a.getDoingAction());
}

void AvatarRiding::flashMountIn(int toMountState, float seconds) {
    if (!mounted(toMountState)) return;
    std::weak_ptr<Avatar> weak = figure_.sharedAvatar();
    // Waits half of the jump, then lights the mount up during the other half. If the figure or its
    // model is missing by then, nothing happens.
    jumpcb_.start(seconds, [weak, toMountState, seconds](float) {
        auto self = weak.lock();
        if (!self || !self->isValid()) return;
        const AvatarMounts& mounts = self->mounts();
        if (toMountState == EntityConfig::MOUNT_STATE_RIDE) {
            if (!mounts.mountModel()) return;
            mounts.mountModel()->setVisible(true);
            self->doMountAction("run");
            mounts.mountModel()->lightIn(seconds);
            if (mounts.maskModel()) {
                mounts.maskModel()->setVisible(true);
                mounts.maskModel()->lightIn(seconds);
            }
        } else if (mounts.flyingMountModel()) {
            mounts.flyingMountModel()->setVisible(true);
            self->mounts().doFlyingMountAction("idle");
            mounts.flyingMountModel()->lightIn(seconds);
        }
    });
}

void AvatarRiding::flashMountOut(int oldMountState, float seconds) {
    std::weak_ptr<Avatar> weak = figure_.sharedAvatar();
    const AvatarMounts& mounts = figure_.mounts();
    if (oldMountState == EntityConfig::MOUNT_STATE_RIDE && mounts.mountModel()) {
        // The mount gets the figure's present action while it fades from view.
        figure_.doMountAction(figure_.getDoingAction());
        mounts.mountModel()->lightOut(seconds, [weak] {
            auto self = weak.lock();
            if (!self) return;
            // Read again through the figure when the light-out ends, because the model may have
            // been replaced or removed since; a missing one is skipped.
            if (const auto& mount = self->mounts().mountModel()) mount->setVisible(false);
            if (const auto& mask = self->mounts().maskModel()) mask->setVisible(false);
        });
        if (mounts.maskModel()) mounts.maskModel()->lightOut(seconds);
    } else if (oldMountState == EntityConfig::MOUNT_STATE_FLYING && mounts.flyingMountModel()) {
        mounts.flyingMountModel()->lightOut(seconds, [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (const auto& flying = self->mounts().flyingMountModel()) flying->setVisible(false);
        });
    }
}

// The body rises or sinks from its start height to its landing in one arc;
// the end step then puts it at the height of the new state.
void AvatarRiding::doRideJumpAction(float jumpTime, int oldMountState, int toMountState) {
    Avatar& a = figure_;
    const auto& body = a.getModelRoot();
    // Without a body there is nothing to move, but the transition must still end, or
    // doingRideAction_ would stay set.
    if (!body) {
        finishRide(toMountState, oldMountState);
        return;
    }
    const float m = static_cast<float>(a.mounts().mountBottomY());
    const float f = static_cast<float>(a.mounts().flyingBottomY());
    float start = 0.0f;
    // A jump from the mount starts above the riding height by the lift, one from the air at the
    // flying height, and one from foot at 0.
    if (oldMountState == EntityConfig::MOUNT_STATE_RIDE) start = m + Avatar::kRideJumpMountLift;
    if (oldMountState == EntityConfig::MOUNT_STATE_FLYING) start = f;
    float displacement = 0.0f;
    if (toMountState == EntityConfig::MOUNT_STATE_RIDE) {
        // The displacement is relative to the start. With m = 30, f = 90 and a lift of 5, flying
        // to mount gives 30 + 5 - 90 = -55, and 90 - 55 = 35 is the riding height plus the lift.
        displacement = oldMountState == EntityConfig::MOUNT_STATE_FLYING ? m + Avatar::kRideJumpMountLift - f
                                                                         : m + Avatar::kRideJumpMountLift;
    } else if (toMountState == EntityConfig::MOUNT_STATE_FLYING) {
        displacement = f - Avatar::kRideJumpFlyingDrop - m;
    } else {
        displacement = -f;
    }

    // Clears any running action first, so that the body is moved by this jump alone and an older
    // end step cannot fire.
    body->stopAllActions();
    body->setPosition(0.0f, start);
    // The name joins variant and direction, such as "jump1_4" for variant 1 in direction 4.
    const std::string jump = "jump" + std::to_string(jumpVariant()) + "_" + std::to_string(a.getDirStr());
    a.doModelAction(jump);
    a.doWeaponAction(jump);
    a.doWingAction(jump, jump);

    std::weak_ptr<Avatar> weak = a.sharedAvatar();
    body->runAction(
        engine::Sequence::create({engine::JumpBy::create(jumpTime, {0.0f, displacement}, Avatar::kRideJumpHeight, 1),
                                  engine::CallFunc::create([weak, oldMountState, toMountState] {
                                      if (auto self = weak.lock(); self && self->isValid()) {
                                          self->riding().finishRide(toMountState, oldMountState);
                                      }
                                  })}));
}

void AvatarRiding::stopRideAction() {
    Avatar& a = figure_;
    // The end step goes away with the body's actions, so everything finishRide would have settled
    // for height and flag is done below.
    if (const auto& body = a.getModelRoot()) body->stopAllActions();
    jumpcb_.cancel();
    a.updateMountOffset();
    doingRideAction_ = false;
    // Visibility follows the current mount state: a jump onto a mount that is broken off before
    // the flash still leaves the mount shown.
    resetMountLook(a.mounts().mountModel(), isRiding());
    resetMountLook(a.mounts().maskModel(), false);
    resetMountLook(a.mounts().flyingMountModel(), isFlying());
}

void AvatarRiding::destroy() {
    // Touches neither the flag nor the body's actions; an end step still queued there checks the
    // figure before it acts.
    jumpcb_.cancel();
}

// ---- the figure's operations of its state word and riding ----

int AvatarRiding::calMountState(std::uint32_t state) {
    // The order decides when both bits are set: flying wins over riding.
    if (ACTOR_STATE::has(state, ACTOR_STATE::esStateFlying)) return EntityConfig::MOUNT_STATE_FLYING;
    if (ACTOR_STATE::has(state, ACTOR_STATE::esStateRide)) return EntityConfig::MOUNT_STATE_RIDE;
    return EntityConfig::MOUNT_STATE_NONE;
}

void Avatar::setState(std::uint32_t state) {
    // Riding, names and transformation are brought up to date before the base class receives the
    // word.
    riding_->setState(state);
    Actor::setState(state);
}

int Avatar::getMountState() const {
    return riding_->mountState();
}

// Sets the value without a transition: no flash, no jump and no change of height. Starting a
// transformation uses it to put the figure on foot.
void Avatar::setMountState(int state) {
    riding_->setMountState(state);
}

bool Avatar::isRiding() const {
    return riding_->isRiding();
}

bool Avatar::isFlying() const {
    return riding_->isFlying();
}

void Avatar::ride(std::optional<bool> needAction, std::optional<bool> needJumpAction, std::optional<int> oldMountState,
                  int toMountState) {
    riding_->ride(needAction, needJumpAction, oldMountState, toMountState);
}

void Avatar::stopRideAction() {
    riding_->stopRideAction();
}

bool Avatar::getStateByIndex(int index) const {
    // Valid indices are 0 to 31, one for each bit of the word; others answer false.
    if (index < 0 || index > 31) return false;
    return ACTOR_STATE::has(state_, index);
}

// True only while a jump is under way; a transition with flashes alone does not count.
bool Avatar::isDoingRideAction() const {
    return riding_->isDoingRideAction();
}
