#include "gamecore/action/Action.h"


void ActionBase::action_tick(float dt) {
    // A hook may drop the last other hold on the action (the manager
    // forgetting it); it lives to the end of the step.
    const auto keep = weak_from_this().lock();
    action_tick_held(dt);
}

void ActionBase::action_tick_held(float dt) {
    if (state_ == ActionConfig::ACTION_READY) {
        _on_ready();
        if (is_need_duration) time_ = 0.0f;
        return;
    }
    if (state_ != ActionConfig::ACTION_DOING) return;
    if (is_need_duration) time_ = time_.value_or(0.0f) + dt;
    _on_doing();
    // Also after a doing hook that finished the action: end_action then does
    // nothing, so an action that failed itself in this step stays failed.
    if (is_need_duration && duration && *duration >= 0.0f && *time_ >= *duration) end_action();
}

void ActionBase::ready_sucess() {
    if (state_ == ActionConfig::ACTION_READY) state_ = ActionConfig::ACTION_DOING;
}

void ActionBase::ready_fail() {
    stop_action();
}

void ActionBase::stop_action() {
    if (isFinished()) return;
    const auto keep = weak_from_this().lock();
    state_ = ActionConfig::ACTION_FAIL;
    _on_fail();
}

void ActionBase::end_action() {
    if (isFinished()) return;
    const auto keep = weak_from_this().lock();
    state_ = ActionConfig::ACTION_END;
    _on_end();
}

void ActionBase::setEntity(const std::shared_ptr<Actor>& entity) {
    entity_ = entity;
    actor_ = entity.get();
    entitySet_ = true;
}

std::shared_ptr<Actor> ActionBase::liveEntity() {
    auto entity = entity_.lock();
    if (!entity) stop_action();
    return entity;
}

Actor* ActionBase::liveActor() {
    if (!entity_.expired()) return actor_;
    stop_action();
    return nullptr;
}

// ---- callback ----

ActionCallBack::ActionCallBack(std::function<void()> cb, std::optional<float> wait) : cb_(std::move(cb)) {
    can_break = true;
    priority = ActionConfig::PRIORITY_NONE;
    if (wait) {
        is_need_duration = true;
        duration = *wait;
    }
}

void ActionCallBack::_on_ready() {
    if (cb_) cb_();
    ready_sucess();
}

void ActionCallBack::_on_doing() {
    if (!is_need_duration) end_action();
}
