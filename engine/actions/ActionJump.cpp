#include "engine/actions/ActionJump.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy::JumpBy(float duration, Vec2 delta, float height, int jumps)
    : ActionInterval(duration), _delta(delta), _height(height), _jumps(jumps > 0 ? jumps : 1) {}

ActionPtr JumpBy::clone() const {
    return JumpBy::create(_duration, _delta, _height, _jumps);
}

ActionPtr JumpBy::reverse() const {
    return JumpBy::create(_duration, -_delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    const float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // The last frame lands exactly: fmod(1 * jumps, 1) is 0.
    const float lift = _height * 4.0f * hop * (1.0f - hop);
    const Vec2 current = _target->getPosition();
    _start += current - _previous;
    const Vec2 next = _start + Vec2{_delta.x * t, _delta.y * t + lift};
    _target->setPosition(next);
    _previous = next;
}

}  // namespace engine
