#include "gamecore/action/ActionPatrol.h"

#include <utility>

#include "common/utils/RandomDraw.h"
#include "engine/base/BlockPool.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/scene/SceneManager.h"

namespace {

float standTime() {
    return randomdraw::fraction(ActionPatrol::kStandLow, ActionPatrol::kStandHigh);
}

// A whole number of pixels in [-reach, reach].
float offset(float reach) {
    const int r = static_cast<int>(reach);
    if (r <= 0) return 0.0f;
    return static_cast<float>(randomdraw::whole(-r, r));
}

}  // namespace

ActionPatrol::ActionPatrol(Args args) : group_(args.group), vision_(args.vision), args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_NONE;
    can_break = true;
    actionName = "ActionPatrol";
    // Timed without a limit, so that the clock tells each step's length.
    is_need_duration = true;
}

ActionPatrol::~ActionPatrol() {
    dropLeg();
}

ActionMove& ActionPatrol::makeLeg(ActionMove::Args args) {
    dropLeg();
    leg_ = engine::makePooled<ActionMove>(std::move(args));
    return *leg_;
}

void ActionPatrol::dropLeg() {
    leg_.reset();
}

void ActionPatrol::_on_ready() {
    auto self = liveEntity();
    if (!self) return;
    const auto pos = self->getPos().value_or(engine::Vec2{});
    home_ = SceneManager::instance().GLPosToMapPos(pos.x, pos.y);
    standLeft_ = 0.0f;
    ready_sucess();
}

void ActionPatrol::_on_doing() {
    // The creature's tick holds it for the step.
    Actor* self = liveActor();
    if (!self) return;
    const float now = getTime().value_or(0.0f);
    const float dt = now - lastTime_;
    lastTime_ = now;
    if (auto seen = look(*self)) {
        end_action();
        if (args_.onSight) args_.onSight(seen);
        return;
    }
    if (leg_) {
        // A patrol broken during the step (its creature given another queue)
        // lets the walk go once the step is over.
        legStepping_ = true;
        leg_->action_tick_held(dt);
        legStepping_ = false;
        if (isFinished()) {
            dropLeg();
            return;
        }
        if (!leg_->isFinished()) return;
        dropLeg();
        self->rootStopAllActions();
        self->doAction("idle");
        standLeft_ = standTime();
        return;
    }
    standLeft_ -= dt;
    if (standLeft_ <= 0.0f && (args_.range.x > 0.0f || args_.range.y > 0.0f)) {
        if (auto held = getEntity()) nextLeg(held);
    }
}

std::shared_ptr<Actor> ActionPatrol::look(const Actor& self) const {
    // The grid's cells around the patrol, not every entity of the scene; a
    // pixel more than the vision, which the test below keeps exact.
    auto found = EntityManager::instance().find_nearest_target_by_group(&self, group_, vision_ + 1.0f);
    auto* actor = found ? found->asActor() : nullptr;
    if (!actor) return nullptr;
    const auto from = self.getPos();
    const auto at = actor->getPos();
    if (!from || !at) return nullptr;
    const float dx = at->x - from->x;
    const float dy = at->y - from->y;
    if (dx * dx + dy * dy > vision_ * vision_) return nullptr;
    return std::shared_ptr<Actor>(found, actor);
}

void ActionPatrol::nextLeg(const std::shared_ptr<Actor>& self) {
    const float x = home_.x + offset(args_.range.x);
    const float y = home_.y + offset(args_.range.y);
    legStepping_ = true;
    makeLeg(ActionMove::to(x, y, self)).action_tick_held(0.0f);
    legStepping_ = false;
    if (isFinished()) {
        dropLeg();
        return;
    }
    if (leg_->isFinished()) {
        // No way there: stand again and draw another point next time.
        dropLeg();
        standLeft_ = standTime();
    }
}

void ActionPatrol::stopLeg() {
    if (!leg_) return;
    leg_->stop_action();
    if (!legStepping_) dropLeg();
    if (auto self = getEntity()) self->rootStopAllActions();
}
