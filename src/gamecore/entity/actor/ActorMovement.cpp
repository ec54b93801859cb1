// The movement part of an actor, and the actor's forwarders to it.
#include "gamecore/entity/actor/ActorMovement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/utils/MathEx.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Bearing.h"
#include "gamecore/effect/SelfShadow.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// Pixels per move-speed unit: the speed is the milliseconds for two tiles.
constexpr float kTwoTiles = 64.0f;

// Map coordinates come in from callers, while the root node's position and its tweens are in scene
// coordinates, so map points pass through here before they are compared with the root or tweened
// to.
engine::Vec2 toScene(float mapX, float mapY) {
    return SceneManager::instance().mapPosToGLPos(mapX, mapY);
}

}  // namespace

// ---- facing and moves ----

void ActorMovement::face_to(float mapX, float mapY) {
    const auto& root = actor_.getRoot();
    if (!root) return;
    // Both directions come back counted from 1 and are used less one, so a first value of 3
    // becomes direction 2. An empty result leaves the facing alone.
    const auto dirs = Bearing::dir(root->getPosition(), toScene(mapX, mapY));
    if (!dirs) return;
    const int dir8 = dirs->first - 1;
    // Straight up has no four-way quarter of its own: it takes the first.
    const int dir4 = std::max(dirs->second - 1, static_cast<int>(OBJECT_DIR::UP_RIGHT));
    actor_.setDir(dir8, dir4);
}

void ActorMovement::start_move(float mapX, float mapY, std::optional<float> seconds) {
    // Without a loaded model there is nothing to turn or animate, but the walk itself still
    // starts, so the actor's position stays right while its model loads.
    if (actor_.isModelLoadFinish()) {
        face_to(mapX, mapY);
        actor_.doAction("run");
    }
    move(mapX, mapY, seconds);
}

void ActorMovement::move(float mapX, float mapY, std::optional<float> seconds) {
    const auto& root = actor_.getRoot();
    if (!root) return;
    // Tested before the seconds are looked at: an actor with speed 0 refuses timed moves as well.
    // It also keeps the division below from meeting a zero.
    if (!canMoveBySpeed()) {
        Log::print("Actor: actor", actor_.getHandle(), "cannot move (move speed 0)");
        return;
    }
    const engine::Vec2 from = root->getPosition();
    const engine::Vec2 to = toScene(mapX, mapY);
    float duration = 0.0f;
    if (seconds) {
        duration = *seconds;
    } else {
        const double distance = mathEX::distance(from.x, from.y, to.x, to.y);
        // A speed that was never set counts as 1 pixel per second, so 100 pixels would take 100
        // seconds. With a speed of 200 the same way takes half a second.
        duration = static_cast<float>(distance / rootMoveSpeed_.value_or(1));
    }
    // Kept for setMoveSpeed, which tweens to this point again when the speed changes during the
    // walk. It is not cleared on arrival, so a target alone does not mean that the actor is
    // moving.
    currTarget_ = to;
    moveTo(to.x, to.y, duration);
}

void ActorMovement::moveTo(float x, float y, float seconds) {
    const auto& root = actor_.getRoot();
    if (!root) return;
    // Two tweens on the root would both write its position, so the running one has to go first.
    // The target kept by move() is not changed here: a direct tween does not become the walk that
    // setMoveSpeed re-times.
    root->stopAllActions();
    root->runAction(engine::MoveTo::create(std::max(0.0f, seconds), {x, y}));
}

void ActorMovement::EaseMoveTo(float x, float y, float seconds, std::string_view easing, float rate) {
    const auto& root = actor_.getRoot();
    if (!root) return;
    root->stopAllActions();
    // A negative time is raised to 0. The plain move is the fallback: an easing name other than
    // the three below runs it unchanged and ignores the rate.
    engine::ActionIntervalPtr move = engine::MoveTo::create(std::max(0.0f, seconds), {x, y});
    if (easing == "easeOut") {
        move = engine::EaseOut::create(move, rate);
    } else if (easing == "easeIn") {
        move = engine::EaseIn::create(move, rate);
    } else if (easing == "easeInOut") {
        move = engine::EaseInOut::create(move, rate);
    }
    root->runAction(move);
}

// Takes scene coordinates, as the speed is in scene pixels per second. An actor that cannot move
// gets 0 rather than an endless time, so 0 does not prove that the points are the same.
float ActorMovement::getMoveTime(float x1, float y1, float x2, float y2) const {
    const int speed = rootMoveSpeed_.value_or(1);
    if (speed <= 0) return 0.0f;
    return static_cast<float>(mathEX::distance(x1, y1, x2, y2) / speed);
}

// ---- move speed ----

void ActorMovement::setMoveSpeed(std::int32_t value) {
    moveSpeedValue_ = value;
    if (value <= 0) {
        // An actor that cannot move; nothing divides by its speed.
        moveSpeed_ = 0.0;
        rootMoveSpeed_ = 0;
    } else {
        // The value is milliseconds per two tiles, so a larger value is slower: 300 gives 64000 /
        // 300 = 213.33 pixels per second, used as 213.
        moveSpeed_ = static_cast<double>(kTwoTiles) * 1000.0 / value;
        // Rounding down can reach 0 for a positive value: above 64000 the exact speed is below 1.
        // That is why the checks that follow read the rounded speed and not the value.
        rootMoveSpeed_ = static_cast<int>(std::floor(*moveSpeed_));
    }
    actor_.cannotMoveBySpeed_ = !canMoveBySpeed();
    // The new speed is already stored here, so a standing actor uses it on its next move. Only a
    // walk under way needs more work.
    if (!actor_.isMoving() || !currTarget_) return;
    if (*rootMoveSpeed_ <= 0) {
        rootStopAllActions();
        return;
    }
    const auto pos = actor_.getPos();
    if (!pos) return;
    const double distance = mathEX::distance(pos->x, pos->y, currTarget_->x, currTarget_->y);
    // Only the rest of the way is timed again: 426 pixels left at 213 per second take 2 seconds. A
    // walk that was started with its own seconds also goes on at the move speed from here. The
    // target is in scene coordinates already, hence moveTo and not move.
    moveTo(currTarget_->x, currTarget_->y, static_cast<float>(distance / *rootMoveSpeed_));
}

// ---- stops and resets ----

void ActorMovement::rootStopAllActions() {
    if (const auto& root = actor_.getRoot()) root->stopAllActions();
}

void ActorMovement::stopMove() {
    rootStopAllActions();
    actor_.getActionManager().stopMove();
}

void ActorMovement::resetPos(float mapX, float mapY, bool keepActions) {
    actor_.setMapPos(mapX, mapY);
    // Sets the facing the actor already has once more, or RIGHT when it has none yet.
    actor_.setDir(actor_.dir_.value_or(OBJECT_DIR::RIGHT));
    if (!keepActions) actor_.stopAllActions();
}

// ---- jumps and dashes ----

void ActorMovement::jumpTo(float mapX, float mapY, int moveType, bool invincible,
                           std::vector<engine::Vec2> middlePoints, float delay, std::optional<int> jumpType) {
    // The queued command takes the actor as a shared pointer, so an actor that has none queues
    // nothing.
    auto self = actor_.sharedActor();
    if (!self) return;
    const engine::Vec2 scene = toScene(mapX, mapY);
    // Types 2 and 3 become a dash, with the last flag set for 3 only. Any other type, or none,
    // becomes a jump. The end point is converted to scene coordinates here, while the middle
    // points are passed on as they came.
    const int kind = jumpType.value_or(0);
    if (kind == 2 || kind == 3) {
        ActionCommond::rapid(self, scene.x, scene.y, moveType, invincible, std::move(middlePoints), delay, kind == 3);
    } else {
        ActionCommond::jump(self, scene.x, scene.y, moveType, invincible, std::move(middlePoints), delay);
    }
}

// The point is in scene coordinates, as it goes straight to the tweens. Kind 1 speeds up towards
// the end, kind 2 runs evenly with blur and trail, and any other kind does nothing.
void ActorMovement::doJumpMove(int kind, float x, float y, float seconds) {
    if (kind == 1) {
        actor_.doAction("jump1");
        EaseMoveTo(x, y, seconds, "easeIn", 2.0f);
    } else if (kind == 2) {
        actor_.startMotionBlur();
        // The second time is when the trail ends, one second after the dash: a dash of 0.3 seconds
        // gives 0.3 and 1.3.
        auto trail = SelfShadow::create(SceneManager::instance().getSceneEffectRoot(), {seconds, seconds + 1.0f},
                                        actor_.sharedActor());
        if (trail) actor_.effects().set(SelfShadow::kEffectKey, trail);
        actor_.doAction("jump2");
        moveTo(x, y, seconds);
    }
}

// ---- the actor's forwarders ----

void Actor::start_move(float mapX, float mapY, std::optional<float> seconds) {
    parts_.movement().start_move(mapX, mapY, seconds);
}

void Actor::move(float mapX, float mapY, std::optional<float> seconds) {
    parts_.movement().move(mapX, mapY, seconds);
}

void Actor::moveTo(float x, float y, float seconds) {
    parts_.movement().moveTo(x, y, seconds);
}

float Actor::getMoveTime(float x1, float y1, float x2, float y2) const {
    return parts_.movement().getMoveTime(x1, y1, x2, y2);
}

void Actor::setMoveSpeed(std::int32_t value) {
    parts_.movement().setMoveSpeed(value);
}

std::optional<int> Actor::getMoveSpeed() const {
    // Gives the rounded pixels per second and not the value that was set: after setMoveSpeed(300)
    // this is 213. Empty until a speed has been set.
    return parts_.movement().getMoveSpeed();
}

void Actor::rootStopAllActions() {
    parts_.movement().rootStopAllActions();
}

void Actor::stopMove() {
    parts_.movement().stopMove();
}

void Actor::resetPos(float mapX, float mapY, bool keepActions) {
    parts_.movement().resetPos(mapX, mapY, keepActions);
}

void Actor::jumpTo(float mapX, float mapY, int moveType, bool invincible, std::vector<engine::Vec2> middlePoints,
                   float delay, std::optional<int> jumpType) {
    parts_.movement().jumpTo(mapX, mapY, moveType, invincible, std::move(middlePoints), delay, jumpType);
}
