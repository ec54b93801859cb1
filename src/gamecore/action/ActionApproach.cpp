#include "gamecore/action/ActionApproach.h"

#include <cmath>
#include <optional>

#include "common/Log.h"
#include "common/utils/RandomDraw.h"
#include "common/utils/Utils.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// One re-check time for every approach of every actor, in seconds of frame
// time: it moves with the frames, so an approach re-checks by the game's
// time whether or not the process is busy.
std::optional<double>& lastRecheck() {
    static std::optional<double> at;
    return at;
}

double clockNow() {
    const auto* director = engine::Director::current();
    return director ? director->getTotalTime() : 0.0;
}

float distanceOf(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

PlayerAvatar* heroOf(Actor* actor) {
    return dynamic_cast<PlayerAvatar*>(actor);
}

// The flying mount a dash speeds up: only while the actor flies on it.
std::shared_ptr<CsbFileAction> flyingMountOf(Actor* actor) {
    auto* avatar = dynamic_cast<Avatar*>(actor);
    return avatar && avatar->isFlying() ? avatar->getFlyingMount() : nullptr;
}

}  // namespace

ActionApproach::ActionApproach(Args args)
    : ActionMove(ActionMove::to(0.0f, 0.0f, args.player)), distance_(args.distance) {
    priority = ActionConfig::PRIORITY_ONE;
    actionName = "ActionApproach";
    if (args.target) {
        targetHandle_ = args.target->getHandle();
        hasTarget_ = true;
    }
}

void ActionApproach::resetRecheckClock() {
    lastRecheck().reset();
}

std::shared_ptr<Entity> ActionApproach::getTargetEntity() const {
    return hasTarget_ ? EntityManager::instance().get_entity(targetHandle_) : nullptr;
}

std::shared_ptr<Entity> ActionApproach::reFindTarget() {
    auto actor = getEntity();
    return actor ? EntityManager::instance().find_nearest_target(actor.get()) : nullptr;
}

std::shared_ptr<Entity> ActionApproach::keepTarget() {
    if (auto target = getTargetEntity()) return target;
    auto next = reFindTarget();
    if (next) {
        targetHandle_ = next->getHandle();
        hasTarget_ = true;
        return next;
    }
    hasTarget_ = false;
    // Failed first: the actor's stop would otherwise complete the walk
    // through its stopMove; then the queue behind goes.
    stop_action();
    if (auto actor = getEntity()) actor->stopAllActions();
    return nullptr;
}

bool ActionApproach::check_target_move() const {
    auto target = getTargetEntity();
    if (!target || !target->isValid()) return false;
    const auto at = target->getPos();
    return at && (std::abs(at->x - targetWas_.x) > kTargetMoved || std::abs(at->y - targetWas_.y) > kTargetMoved);
}

bool ActionApproach::_calculate_nearest_position() {
    auto target = keepTarget();
    if (!target) return false;
    // A target without its node waits for the next step.
    if (!target->isValid()) return false;
    auto actor = liveEntity();
    if (!actor) return false;
    const auto from = actor->getPos();
    const auto to = target->getPos();
    if (!from || !to) return false;
    targetWas_ = *to;
    if (distanceOf(*from, *to) < distance_) {
        end_action();
        return false;
    }
    engine::Vec2 point = Utils::calCanMoveShortestDistancePoint(*from, *to, distance_);
    // Nothing walkable short of the target on the straight line (a wall or a
    // house just before it): the walk goes where the target stands, round
    // what is in the way, rather than nowhere, which would cast on the spot.
    if (point == *from) point = *to;
    const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(point.x, point.y);
    tMapX_ = map.x;
    tMapY_ = map.y;
    return _calculate_path_node(map.x, map.y, std::nullopt);
}

void ActionApproach::_on_ready() {
    if (_calculate_nearest_position()) ready_sucess();
}

void ActionApproach::_on_doing() {
    if (!getTargetEntity()) {
        keepTarget();
        return;
    }
    const double now = clockNow();
    auto& last = lastRecheck();
    // A clock that started again (a new director) counts as a passed window.
    if (!last || now < *last || now - *last > kRecheckSeconds) {
        last = now;
        if (check_target_move()) {
            if (!_calculate_nearest_position()) return;
            setLegPending();
        }
    }
    ActionMove::_on_doing();
}

void ActionApproach::faceTarget() {
    auto actor = getEntity();
    auto target = getTargetEntity();
    if (!actor || !target || !target->isValid()) return;
    if (const auto at = target->getPos()) {
        const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(at->x, at->y);
        actor->movement().face_to(map.x, map.y);
    }
}

void ActionApproach::_on_end() {
    faceTarget();
    ActionMove::_on_end();
}

// ---- by jump ----

ActionApproachByJump::ActionApproachByJump(Args args)
    : ActionApproach(ActionApproach::Args{std::move(args.player), std::move(args.target), args.distance}),
      skillDistance_(args.distance),
      rapidDistance_(args.rapidDistance) {
    priority = ActionConfig::PRIORITY_THREE;
    can_break = true;
    actionName = "ActionApproachByJump";
}

void ActionApproachByJump::_on_ready() {
    if (!getTargetEntity()) {
        stop_action();
        return;
    }
    if (!watchStarted_) {
        watchStarted_ = true;
        dashWatch_.start(kWatchSeconds, [this](float) { watch(); });
    }
    ActionApproach::_on_ready();
}

void ActionApproachByJump::watch() {
    auto target = getTargetEntity();
    if (!target || !EntityManager::instance().isEntityExist(target)) {
        Log::print("ActionApproachByJump:目标不存在");
        dashWatch_.stop();
        stop_action();
        return;
    }
    auto actor = getEntity();
    auto* hero = heroOf(actor.get());
    if (!hero) return;
    const auto from = actor->getPos();
    const auto to = target->getPos();
    if (!from || !to || distanceOf(*from, *to) >= rapidDistance_) return;
    if (!hero->jumps().approachJump(target, skillDistance_)) return;
    asked_ = true;
    can_break = false;
    hero->setCanControl(false);
    dashWatch_.stop();
}

bool ActionApproachByJump::dash() {
    auto actor = getEntity();
    auto* hero = heroOf(actor.get());
    if (!hero) return false;
    const auto grant = hero->jumps().canStartJump();
    if (!grant || !grant->flag) return false;
    const auto pos = actor->getPos();
    if (!pos) return false;
    jumping_ = true;
    // A grant left from an earlier approach dashes before this one has asked:
    // nothing more is asked meanwhile.
    dashWatch_.stop();
    actor->movement().face_to(grant->tx, grant->ty);
    const engine::Vec2 to = SceneManager::instance().mapPosToGLPos(grant->tx, grant->ty);
    const int style = randomdraw::whole(1, 2);
    if (auto mount = flyingMountOf(actor.get())) mount->setTimeSpeed(kFlyingMountDashSpeed);
    const float seconds = distanceOf(*pos, to) / (style == 1 ? kStyle1Speed : kStyle2Speed);
    actor->movement().doJumpMove(style, to.x, to.y, seconds);
    jumpIndex_ = style;
    dashSeconds_ = seconds;
    hero->jumps().setCanStartJump(std::nullopt);
    dashEnd_.start(seconds, [this](float) {
        if (auto mount = flyingMountOf(getEntity().get())) mount->setTimeSpeed(1.0f);
        end_action();
    });
    return true;
}

void ActionApproachByJump::_on_doing() {
    if (jumping_ || dash()) return;
    ActionApproach::_on_doing();
}

void ActionApproachByJump::leaveDash() {
    dashWatch_.stop();
    dashEnd_.cancel();
    auto actor = getEntity();
    if (!actor) return;
    if (auto* hero = heroOf(actor.get())) hero->setCanControl(true);
    // A dash cut short leaves no mount racing on.
    if (jumping_) {
        if (auto mount = flyingMountOf(actor.get())) mount->setTimeSpeed(1.0f);
    }
    if (jumpIndex_ == 2) actor->endMotionBlur();
}

void ActionApproachByJump::_on_end() {
    leaveDash();
    ActionApproach::_on_end();
}

void ActionApproachByJump::_on_fail() {
    leaveDash();
    ActionApproach::_on_fail();
}
