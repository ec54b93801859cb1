/*
 * Carries out the life cycle that concrete actions share: starting binds the node and resets
 * progress, each step turns time into a progress value for the virtual update, and isDone reports
 * the end. An action can be started again, because starting clears the earlier progress.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

// The original target stays readable after a stop.
void Action::stop() {
    _target = nullptr;
}

void Action::abort() {
    _target = nullptr;
}

std::shared_ptr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    return std::static_pointer_cast<FiniteTimeAction>(clone());
}

std::shared_ptr<FiniteTimeAction> FiniteTimeAction::reverseFinite() const {
    // A null reverse passes through the cast as null.
    return std::static_pointer_cast<FiniteTimeAction>(reverse());
}

std::shared_ptr<ActionInterval> ActionInterval::cloneInterval() const {
    return std::static_pointer_cast<ActionInterval>(clone());
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    // A negative dt counts as zero, so time never runs backwards.
    _elapsed += dt > 0.0f ? dt : 0.0f;
    float t = 1.0f;
    // With a duration of 2 s, 0.5 s elapsed gives t = 0.25; a zero duration goes straight to 1.
    if (_duration > 0.0f && _elapsed + kActionTimeEpsilon < _duration) {
        // Times the inverse: the division waits for the duration alone, not
        // for the time just added (the action manager's records step in the
        // same arithmetic).
        t = static_cast<float>(std::clamp(_elapsed * (1.0 / _duration), 0.0, 1.0));
    }
    update(t);
}

bool ActionInterval::isDone() const {
    return _elapsed + kActionTimeEpsilon >= _duration;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    update(1.0f);
    _done = true;
}

}  // namespace engine
