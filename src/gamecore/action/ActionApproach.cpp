#include "gamecore/action/ActionApproach.h"

#include <cmath>
#include <optional>

#include "common/Log.h"
#include "common/utils/Utils.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// One re-check time for every approach of every actor.
std::optional<std::chrono::steady_clock::time_point>& lastRecheck() {
    static std::optional<std::chrono::steady_clock::time_point> at;
    return at;
}

float distanceOf(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

ActionApproach::ActionApproach(Args args)
    : ActionMove(ActionMove::to(0.0f, 0.0f, args.player)), target_(std::move(args.target)), distance_(args.distance) {
    priority = ActionConfig::PRIORITY_ONE;
    actionName = "ActionApproach";
}

void ActionApproach::resetRecheckClock() {
    lastRecheck().reset();
}

std::shared_ptr<Entity> ActionApproach::reFindTarget() {
    auto actor = getEntity();
    return actor ? EntityManager::instance().find_nearest_target(actor.get()) : nullptr;
}

bool ActionApproach::keepTarget() {
    auto& registry = EntityManager::instance();
    if (target_ && registry.get_entity(target_->getHandle()) == target_) return true;
    target_ = reFindTarget();
    if (target_) return true;
    if (auto actor = getEntity()) actor->stopAllActions();
    stop_action();
    return false;
}

bool ActionApproach::check_target_move() const {
    if (!target_ || !target_->isValid() || EntityManager::instance().get_entity(target_->getHandle()) != target_) {
        return false;
    }
    const auto at = target_->getPos();
    return at && (std::abs(at->x - targetWas_.x) > kTargetMoved || std::abs(at->y - targetWas_.y) > kTargetMoved);
}

bool ActionApproach::_calculate_nearest_position() {
    if (!keepTarget()) return false;
    if (!target_->isValid()) return false;
    auto actor = liveEntity();
    if (!actor) return false;
    const auto from = actor->getPos();
    const auto to = target_->getPos();
    if (!from || !to) return false;
    targetWas_ = *to;
    if (distanceOf(*from, *to) < distance_) {
        end_action();
        return false;
    }
    const engine::Vec2 point = Utils::calCanMoveShortestDistancePoint(*from, *to, distance_);
    const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(point.x, point.y);
    tMapX_ = map.x;
    tMapY_ = map.y;
    return _calculate_path_node(map.x, map.y, std::nullopt);
}

void ActionApproach::_on_ready() {
    if (_calculate_nearest_position()) ready_sucess();
}

void ActionApproach::_on_doing() {
    auto& registry = EntityManager::instance();
    if (!target_ || registry.get_entity(target_->getHandle()) != target_) {
        keepTarget();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    auto& last = lastRecheck();
    if (!last || std::chrono::duration<double>(now - *last).count() > kRecheckSeconds) {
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
    if (!actor || !target_ || !target_->isValid()) return;
    if (EntityManager::instance().get_entity(target_->getHandle()) != target_) return;
    if (const auto at = target_->getPos()) {
        const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(at->x, at->y);
        actor->face_to(map.x, map.y);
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

    if (!target_ || EntityManager::instance().get_entity(target_->getHandle()) != target_) {
        stop_action();
        return;
    }
    if (dashWatch_.isIdle() && !asked_) dashWatch_.start(kWatchSeconds, [this](float) { watch(); });
    ActionApproach::_on_ready();
}

void ActionApproachByJump::watch() {
    auto actor = getEntity();

    if (!target_ || !EntityManager::instance().isEntityExist(target_)) {
        Log::print("ActionApproachByJump:目标不存在");
        dashWatch_.stop();
        stop_action();
        return;
    }
    const auto from = actor ? actor->getPos() : std::nullopt;
    const auto to = target_->getPos();
    if (!from || !to || distanceOf(*from, *to) >= rapidDistance_) return;
    const engine::Vec2 point = Utils::calShortestDistancePoint(*from, *to, skillDistance_);
    const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(point.x, point.y);
    MoveCC::instance().reqRapid(map.x, map.y);
    asked_ = true;
    can_break = false;
    if (auto* hero = dynamic_cast<PlayerAvatar*>(actor.get())) hero->setCanControl(false);
    dashWatch_.stop();
}

void ActionApproachByJump::_on_end() {
    if (auto* hero = dynamic_cast<PlayerAvatar*>(getEntity().get())) hero->setCanControl(true);
    dashWatch_.stop();
    ActionApproach::_on_end();
}

void ActionApproachByJump::_on_fail() {
    if (auto* hero = dynamic_cast<PlayerAvatar*>(getEntity().get())) hero->setCanControl(true);
    dashWatch_.stop();
    ActionApproach::_on_fail();
}
