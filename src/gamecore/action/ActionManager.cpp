#include "gamecore/action/ActionManager.h"

#include <memory>

#include "gamecore/ai/AI.h"
#include "gamecore/entity/Actor.h"

void ActionManager::tick(float dt) {
    if (second_) {
        auto second = second_;
        second->update(dt);
        if (second->isFinished() && second_ == second) second_.reset();
    }
    if (current_) {
        auto current = current_;
        current->update(dt);
        if (current->isFinished() && current_ == current) onActionFinish();
    }
    if (!current_) startNext();
    if (!isIdle()) return;
    if (const auto& ai = owner_.getAI(); ai && ai->think(owner_, dt)) return;
    if (isIdle()) owner_.onIdle();
}

void ActionManager::startNext() {
    // An action that ends inside its own start makes way for the next one;
    // the queue is finite, so this ends.
    while (!current_ && !waiting_.empty()) {
        auto next = std::move(waiting_.back());
        waiting_.pop_back();
        current_ = next;
        auto self = std::static_pointer_cast<Actor>(owner_.weak_from_this().lock());
        next->start(self);
        if (next->isFinished() && current_ == next) onActionFinish();
    }
}

void ActionManager::add_action_queue(ActionQueue queue) {
    std::erase(queue, nullptr);
    if (queue.empty()) return;
    const int priority = queue.front()->getPriority();
    const bool replacesWaiting = waiting_.empty() || priority >= waiting_.back()->getPriority();
    if (current_ && current_->canBreak() && priority >= current_->getPriority()) {
        auto current = current_;
        current->stop_action();
        if (current_ == current) onActionFinish();
        waiting_.assign(queue.rbegin(), queue.rend());
        return;
    }
    if (!current_ || replacesWaiting) waiting_.assign(queue.rbegin(), queue.rend());
}

void ActionManager::setCurrentSecondAction(ActionPtr action) {
    if (second_) {
        auto old = second_;
        second_.reset();
        old->stop_action();
    }
    second_ = std::move(action);
    if (second_) {
        auto self = std::static_pointer_cast<Actor>(owner_.weak_from_this().lock());
        second_->start(self);
    }
}

bool ActionManager::currentActionSkillCanBreak() const {
    return current_ && current_->isSkill() && current_->canBreak();
}

void ActionManager::stopAllActions() {
    waiting_.clear();
    if (second_) {
        auto second = second_;
        second_.reset();
        second->stop_action();
    }
    if (current_) {
        auto current = current_;
        current->stop_action();
        if (current_ == current) onActionFinish();
    }
}

void ActionManager::onActionFinish() {
    auto finished = std::move(current_);
    current_.reset();
    second_.reset();
    if (finished && finished->isSkill()) owner_.setUsingSkillId(std::nullopt);
}

void ActionManager::stopMove() {
    if (current_ && current_->isMoveFamily() && !current_->isFailed()) {
        auto current = current_;
        current->stop_action();
        if (current_ == current) onActionFinish();
        return;
    }
    if (current_) {
        if (second_ && second_->isWalk() && !second_->isFailed()) {
            auto second = second_;
            second_.reset();
            second->stop_action();
        }
        return;
    }
    if (!waiting_.empty() && waiting_.back()->isMoveFamily()) waiting_.clear();
}

void ActionManager::resetCurAction() {
    if (!current_ || !current_->isSkill()) return;
    auto current = std::move(current_);
    current_.reset();
    current->stop_action();
}
