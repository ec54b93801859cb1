/*
 * Wraps an interval action and bends its progress. The inherited step works out linear progress,
 * update passes it through the subclass's curve, and the result goes to the inner action's update;
 * the inner action's own step is not called here. Start, stop and abort are forwarded so that the
 * inner action holds a target exactly while the wrapper does. Clones and reversals wrap a new
 * inner action, leaving this one untouched.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/Tween.h"
#include "engine/base/Log.h"

namespace engine {

// The base is initialised first, so the duration is read before inner is moved from. It is taken
// once: changing the inner duration later does not alter the wrapper's. Without an inner action
// the duration is 0 and updates do nothing.
ActionEase::ActionEase(ActionIntervalPtr inner)
    : ActionInterval(inner ? inner->getDuration() : 0.0f), _inner(std::move(inner)) {
    if (!_inner) logError("ActionEase: no action given");
}

ActionIntervalPtr ActionEase::innerClone() const {
    return _inner ? _inner->cloneInterval() : nullptr;
}

// The cast is unchecked, so an inner reverse must itself be an interval action. Null means it has
// none, and each reverse below then returns null too.
ActionIntervalPtr ActionEase::innerReverse() const {
    return _inner ? std::static_pointer_cast<ActionInterval>(_inner->reverse()) : nullptr;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_inner) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::abort() {
    if (_inner) _inner->abort();
    ActionInterval::abort();
}

void ActionEase::update(float t) {
    if (!_target || !_inner) return;
    // The ends bypass the curve, so the inner action gets exactly 0 and 1 whatever rounding the
    // curve has. Values in between are not clamped and may overshoot.
    _inner->update(t >= 1.0f ? 1.0f : t <= 0.0f ? 0.0f : ease(t));
}

ActionPtr EaseIn::clone() const {
    return EaseIn::create(innerClone(), _rate);
}
ActionPtr EaseIn::reverse() const {
    auto r = innerReverse();
    // The reversed ease takes the reciprocal rate: 2 becomes 0.5, and reversing again restores 2.
    return r ? EaseIn::create(std::move(r), 1.0f / _rate) : nullptr;
}
float EaseIn::ease(float t) const {
    return tween::easeIn(t, _rate);
}

ActionPtr EaseOut::clone() const {
    return EaseOut::create(innerClone(), _rate);
}
ActionPtr EaseOut::reverse() const {
    auto r = innerReverse();
    return r ? EaseOut::create(std::move(r), 1.0f / _rate) : nullptr;
}
float EaseOut::ease(float t) const {
    return tween::easeOut(t, _rate);
}

ActionPtr EaseInOut::clone() const {
    return EaseInOut::create(innerClone(), _rate);
}
ActionPtr EaseInOut::reverse() const {
    auto r = innerReverse();
    // The rate is kept here, unlike in the one-sided eases, which invert it.
    return r ? EaseInOut::create(std::move(r), _rate) : nullptr;
}
float EaseInOut::ease(float t) const {
    return tween::easeInOut(t, _rate);
}

ActionPtr EaseSineIn::clone() const {
    return EaseSineIn::create(innerClone());
}
ActionPtr EaseSineIn::reverse() const {
    auto r = innerReverse();
    // Played backwards, a slow start becomes a slow end, so the in and out curves swap.
    return r ? EaseSineOut::create(std::move(r)) : nullptr;
}
float EaseSineIn::ease(float t) const {
    return tween::sineEaseIn(t);
}

ActionPtr EaseSineOut::clone() const {
    return EaseSineOut::create(innerClone());
}
ActionPtr EaseSineOut::reverse() const {
    auto r = innerReverse();
    return r ? EaseSineIn::create(std::move(r)) : nullptr;
}
float EaseSineOut::ease(float t) const {
    return tween::sineEaseOut(t);
}

ActionPtr EaseSineInOut::clone() const {
    return EaseSineInOut::create(innerClone());
}
ActionPtr EaseSineInOut::reverse() const {
    auto r = innerReverse();
    // This curve is symmetric about its midpoint, so it is its own reverse.
    return r ? EaseSineInOut::create(std::move(r)) : nullptr;
}
float EaseSineInOut::ease(float t) const {
    return tween::sineEaseInOut(t);
}

ActionPtr EaseElasticIn::clone() const {
    return EaseElasticIn::create(innerClone(), _period);
}
ActionPtr EaseElasticIn::reverse() const {
    auto r = innerReverse();
    // Swaps in for out as the sine pair does, carrying the period over unchanged.
    return r ? EaseElasticOut::create(std::move(r), _period) : nullptr;
}
float EaseElasticIn::ease(float t) const {
    return tween::elasticEaseIn(t, _period);
}

ActionPtr EaseElasticOut::clone() const {
    return EaseElasticOut::create(innerClone(), _period);
}
ActionPtr EaseElasticOut::reverse() const {
    auto r = innerReverse();
    return r ? EaseElasticIn::create(std::move(r), _period) : nullptr;
}
float EaseElasticOut::ease(float t) const {
    return tween::elasticEaseOut(t, _period);
}

ActionPtr EaseElasticInOut::clone() const {
    return EaseElasticInOut::create(innerClone(), _period);
}
ActionPtr EaseElasticInOut::reverse() const {
    auto r = innerReverse();
    return r ? EaseElasticInOut::create(std::move(r), _period) : nullptr;
}
float EaseElasticInOut::ease(float t) const {
    return tween::elasticEaseInOut(t, _period);
}

}  // namespace engine
