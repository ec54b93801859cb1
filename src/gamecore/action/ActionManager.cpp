#include "gamecore/action/ActionManager.h"

#include <algorithm>
#include <utility>
#include <string_view>

#include "common/Log.h"
#include "gamecore/action/QuestRun.h"
#include "gamecore/action/StickInput.h"
#include "gamecore/ai/AI.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"

namespace {

bool named(const ActionPtr& action, std::initializer_list<std::string_view> names) {
    return action && std::find(names.begin(), names.end(), action->getActionName()) != names.end();
}

// The walks that isMoving reports and stopMove completes.
bool isWalking(const ActionPtr& action) {
    return named(action, {"ActionMove", "ActionApproachByJump", "ActionApproach", "ActionMoveToKillMonster"});
}

}  // namespace

// ---- the step ----

void ActionManager::tick(float dt) {
    if (owner_.life().isDeadFinish()) {
        // A creature lying dead keeps no running actions; its queue stays.
        if (auto current = current_) {
            current->stop_action();
            if (current_ == current) current_.reset();
        }
        if (auto second = second_) {
            second->stop_action();
            if (second_ == second) second_.reset();
        }
        return;
    }

    if (!current_) current_ = get_next_action();
    if (!current_) {
        runIdleChain(dt);
        return;
    }

    if (idleTime_ != 0.0f) idleTime_ = 0.0f;
    // The current action lives to the end of its step, which may make the
    // manager forget it: the manager then keeps it aside (release) instead
    // of taking a hold for every step, a locked write among thousands of
    // creatures. The second action, seldom there, is held.
    ActionBase* const current = current_.get();
    {
        const Stepping stepping(*this);
        current->action_tick_held(dt);
        if (auto second = second_) second->action_tick_held(dt);
    }
    // A hook may have cleared the current action (the actor's idle fails it
    // and finishes it at once): then it is left as it is, and so is the queue.
    if (current_.get() != current) return;
    switch (current->get_state()) {
        case ActionConfig::ACTION_READY:
        case ActionConfig::ACTION_DOING:
            return;
        case ActionConfig::ACTION_FAIL:
            waiting_.clear();
            onActionFinish();
            return;
        case ActionConfig::ACTION_END:
            onActionFinish();
            return;
        default:
            Log::print("不应该到这里", current->get_state());
            return;
    }
}

void ActionManager::runIdleChain(float dt) {
    // The chain's hooks may replace the AI; the asked one lives to its answer.
    const auto ai = ai_;
    if (EntityManager::instance().isPlayerAvatar(&owner_)) {
        // A quest step that waited for the hero to fall idle.
        if (auto* quests = QuestRun::port.get(); quests && quests->heroIdle()) return;
        if (ai && ai->think()) return;
        // A held stick walks the hero on; otherwise the hero's own idle step,
        // which answers false when it used the idle frame to attack.
        auto* stick = StickInput::port.get();
        const bool held = stick && stick->heroIdleHeld();
        if (!held && !owner_.onIdle()) return;
    } else {
        if (ai && ai->think()) return;
        owner_.onIdle();
    }
    idleTime_ += dt;
    owner_.updateIdleTime(idleTime_);
}

// ---- admission ----

int ActionManager::get_action_queue_priority(const ActionQueue& queue) {
    int priority = ActionConfig::PRIORITY_NONE;
    for (const auto& action : queue) {
        if (action) priority = std::max(priority, action->getPriority());
    }
    return priority;
}

void ActionManager::add_action_queue(ActionQueue queue) {
    std::erase(queue, nullptr);
    const int priority = get_action_queue_priority(queue);
    if (current_) {
        if (current_->canAddAction()) {
            Log::print("当前动作允许添加后续动作", current_->getActionName());
        } else if (current_->getPriority() < priority ||
                   (current_->getPriority() == priority && current_->canBreak())) {
            breakCurrent();
        } else {
            Log::print("如果当前有动作并且该动作不能打断", current_->getActionName());
            return;
        }
    } else if (priority < get_action_queue_priority(waiting_)) {
        Log::print("ActionManager: a waiting queue of higher priority keeps its place; the offered queue is dropped");
        return;
    }
    takeQueue(std::move(queue));
}

void ActionManager::no_user_add_action_queue(ActionQueue queue) {
    if (!current_) {
        add_action_queue(std::move(queue));
        return;
    }
    std::erase(queue, nullptr);
    const int priority = get_action_queue_priority(queue);
    if (current_->getPriority() < priority || (current_->getPriority() == priority && current_->canBreak())) {
        breakCurrent();
    }
    takeQueue(std::move(queue));
}

void ActionManager::breakCurrent() {
    if (!current_) return;
    const auto current = current_;
    current->stop_action();
    if (current_ == current) onActionFinish();
}

void ActionManager::takeQueue(ActionQueue queue) {
    auto self = std::static_pointer_cast<Actor>(owner_.weak_from_this().lock());
    for (const auto& action : queue) {
        if (!action->hasEntity()) action->setEntity(self);
    }
    std::reverse(queue.begin(), queue.end());
    waiting_ = std::move(queue);
}

// ---- the queue ----

void ActionManager::onActionFinish() {
    if (!current_) return;
    auto finished = std::move(current_);
    current_.reset();
    second_.reset();
    if (finished->getActionName() == "ActionSkill") owner_.setUsingSkillId(std::nullopt);
    release(std::move(finished));
}

void ActionManager::release(ActionPtr action) {
    if (!action || steps_ == 0) return;
    kept_.push_back(std::move(action));
    keptAny_ = true;
}

ActionManager::Stepping::Stepping(ActionManager& manager) : manager_(manager) {
    ++manager_.steps_;
}

ActionManager::Stepping::~Stepping() {
    if (--manager_.steps_ > 0 || !manager_.keptAny_) return;
    // Let go last, outside the list: an action's own destruction may reach
    // the manager.
    manager_.keptAny_ = false;
    const auto done = std::move(manager_.kept_);
    manager_.kept_.clear();
}

ActionPtr ActionManager::get_next_action() {
    if (waiting_.empty()) return nullptr;
    auto next = std::move(waiting_.back());
    waiting_.pop_back();
    return next;
}

ActionPtr ActionManager::getWaitingAction() const {
    return waiting_.empty() ? nullptr : waiting_.back();
}

void ActionManager::set_waiting_queue(ActionQueue queue) {
    std::erase(queue, nullptr);
    takeQueue(std::move(queue));
}

void ActionManager::setCurrentSecondAction(ActionPtr action) {
    if (auto old = second_) old->end_action();
    if (action && !action->hasEntity()) {
        action->setEntity(std::static_pointer_cast<Actor>(owner_.weak_from_this().lock()));
    }
    second_ = std::move(action);
}

// ---- questions ----

bool ActionManager::isMoving() const {
    return isWalking(current_);
}

bool ActionManager::currentActionSkillCanBreak() const {
    return named(current_, {"ActionSkill"}) && current_->canBreak();
}

// ---- stops ----

void ActionManager::stopAllActions() {
    waiting_.clear();
    if (auto current = current_) current->stop_action();
    onActionFinish();
}

void ActionManager::stopMove() {
    if (current_) {
        if (isWalking(current_) && current_->get_state() != ActionConfig::ACTION_FAIL) {
            current_->end_action();
        } else if (named(second_, {"ActionMove"}) && second_->get_state() != ActionConfig::ACTION_FAIL) {
            second_->end_action();
        }
        return;
    }
    if (named(getWaitingAction(), {"ActionMove", "ActionApproachByJump", "ActionApproach"})) waiting_.clear();
}

void ActionManager::resetCurAction() {
    if (!named(current_, {"ActionSkill"})) return;
    const auto current = current_;
    current->stop_action();
    if (current_ == current) release(std::move(current_));
}
