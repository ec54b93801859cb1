/*
 * Turns a fraction t of an action's duration into node properties, and divides time among child
 * actions. The property actions read the node in startWithTarget() and write it in update(), so
 * the start has to come first. Sequence, Spawn and Repeat turn t back into seconds or rounds, give
 * a child its own fraction, and stop it once it has received 1. RepeatForever and Speed have no
 * duration of their own and pass dt on through step(). A child may abort the whole action from
 * inside its update(), so the containers look at _target again before they go on.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/FlatAction.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Nulls are dropped here so that the container loops can dereference their children without a
// test. The order of the rest is kept, and comparing sizes gives one log line however many were
// dropped.
std::vector<FiniteTimeActionPtr> withoutEmpty(std::vector<FiniteTimeActionPtr> actions, const char* who) {
    const auto before = actions.size();
    std::erase_if(actions, [](const FiniteTimeActionPtr& a) { return !a; });
    if (actions.size() != before) logError("{}: empty actions were left out", who);
    return actions;
}

// Summed in double and rounded once at the end, so float errors do not pile up over a long list.
float totalDuration(const std::vector<FiniteTimeActionPtr>& actions) {
    double sum = 0;
    for (const auto& a : actions) sum += a->getDuration();
    return static_cast<float>(sum);
}

float longestDuration(const std::vector<FiniteTimeActionPtr>& actions) {
    float longest = 0;
    for (const auto& a : actions) longest = std::max(longest, a->getDuration());
    return longest;
}

// Children hold run state, so a cloned container needs its own copies; sharing them would let two
// runs overwrite each other's start values.
std::vector<FiniteTimeActionPtr> cloneAll(const std::vector<FiniteTimeActionPtr>& actions) {
    std::vector<FiniteTimeActionPtr> out;
    out.reserve(actions.size());
    for (const auto& a : actions) out.push_back(a->cloneFinite());
    return out;
}

}  // namespace

// ---- MoveBy / MoveTo ----

MoveBy::MoveBy(float duration, Vec2 delta) : ActionInterval(duration), _delta(delta) {}

// Copies the settings, not the progress: a clone taken halfway starts from the beginning.
ActionPtr MoveBy::clone() const {
    return MoveBy::create(_duration, _delta);
}

ActionPtr MoveBy::reverse() const {
    return MoveBy::create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both must begin equal, or the first update() would take the difference for a move made from
    // outside.
    _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    const Vec2 current = _target->getPosition();
    // Whatever moved the node since the last update shifts the start. With start 0 and delta 100,
    // t = 0.5 writes 50; if other code then sets 60, the start becomes 10 and t = 1 ends at 110.
    _start += current - _previous;
    const Vec2 next = _start + _delta * t;
    _target->setPosition(next);
    _previous = next;
}

BezierBy::BezierBy(float duration, BezierConfig config) : ActionInterval(duration), _config(config) {}

ActionPtr BezierBy::clone() const {
    return BezierBy::create(_duration, _config);
}

// The reversed curve starts at the old end, so the points are made relative to it and the control
// points swap places. Along x, controls 10 and 20 with end 30 become -10 and -20 with end -30.
ActionPtr BezierBy::reverse() const {
    const Vec2 end = _config.endPosition;
    return BezierBy::create(_duration, {_config.controlPoint2 - end, _config.controlPoint1 - end, -end});
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

// Cubic Bernstein weights; the start point is the origin, so its term drops out. At t = 0.5 the
// weights are 0.375, 0.375 and 0.125. At t = 1, u is 0 and the result is exactly endPosition.
Vec2 BezierBy::pointAt(const BezierConfig& c, float t) {
    const float u = 1.0f - t;
    const float b1 = 3.0f * u * u * t;
    const float b2 = 3.0f * u * t * t;
    const float b3 = t * t * t;
    return c.controlPoint1 * b1 + c.controlPoint2 * b2 + c.endPosition * b3;
}

void BezierBy::update(float t) {
    if (!_target) return;
    const Vec2 current = _target->getPosition();
    _start += current - _previous;
    const Vec2 next = _start + pointAt(_config, t);
    _target->setPosition(next);
    _previous = next;
}

MoveTo::MoveTo(float duration, Vec2 position) : ActionInterval(duration), _end(position) {}

ActionPtr MoveTo::clone() const {
    return MoveTo::create(_duration, _end);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

// Works from the fixed start and end, so unlike MoveBy it overwrites a position set from outside
// at the next update.
void MoveTo::update(float t) {
    if (_target) _target->setPosition(Vec2::lerp(_start, _end, t));
}

// ---- ScaleTo / ScaleBy ----

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), _endX(scaleX), _endY(scaleY) {}

ActionPtr ScaleTo::clone() const {
    return ScaleTo::create(_duration, _endX, _endY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

// The factors given to ScaleTo only fill its end values until startWithTarget() replaces them with
// real scales.
ScaleBy::ScaleBy(float duration, float byX, float byY) : ScaleTo(duration, byX, byY), _byX(byX), _byY(byY) {}

ActionPtr ScaleBy::clone() const {
    return ScaleBy::create(_duration, _byX, _byY);
}

ActionPtr ScaleBy::reverse() const {
    // A factor of 2 reverses to 0.5. Zero has no inverse, so it stays 0 instead of dividing by
    // zero.
    return ScaleBy::create(_duration, _byX != 0.0f ? 1.0f / _byX : 0.0f, _byY != 0.0f ? 1.0f / _byY : 0.0f);
}

void ScaleBy::startWithTarget(Node* target) {
    // Has to run first: it reads the start scales that the ends are computed from. Start 1.5 with
    // factor 2 ends at 3.
    ScaleTo::startWithTarget(target);
    _endX = _startX * _byX;
    _endY = _startY * _byY;
}

// ---- RotateTo / RotateBy ----

RotateTo::RotateTo(float duration, float degrees) : ActionInterval(duration), _end(degrees) {}

ActionPtr RotateTo::clone() const {
    return RotateTo::create(_duration, _end);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = std::fmod(target->getRotation(), 360.0f);
    // Picks the short way round. From 350 to 10 the difference is -340, which becomes 20. fmod
    // keeps it within a full turn either way, so one correction of 360 is enough.
    _diff = std::fmod(_end - _start, 360.0f);
    if (_diff > 180.0f) _diff -= 360.0f;
    if (_diff < -180.0f) _diff += 360.0f;
}

void RotateTo::update(float t) {
    if (!_target) return;
    // The sum can end a full turn away from the requested angle, 370 instead of 10 in the case
    // above, so the last update writes _end itself.
    _target->setRotation(t >= 1.0f ? _end : _start + _diff * t);
}

RotateBy::RotateBy(float duration, float degrees) : ActionInterval(duration), _delta(degrees) {}

ActionPtr RotateBy::clone() const {
    return RotateBy::create(_duration, _delta);
}

ActionPtr RotateBy::reverse() const {
    return RotateBy::create(_duration, -_delta);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not reduced to one turn, and neither is the delta: 720 degrees really turns the node twice.
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

// ---- fades ----

FadeTo::FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), _to(opacity) {}

ActionPtr FadeTo::clone() const {
    return FadeTo::create(_duration, _to);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(nearestByte(lerp(_from, static_cast<float>(_to), t)));
}

// Overridden to keep the type: the clone inherited from FadeTo would be a plain FadeTo, which
// declares no reverse().
ActionPtr FadeIn::clone() const {
    return FadeIn::create(_duration);
}
// Goes to 0, not back to the opacity the node had: a node faded in from 128 ends invisible after
// the reverse.
ActionPtr FadeIn::reverse() const {
    return FadeOut::create(_duration);
}
ActionPtr FadeOut::clone() const {
    return FadeOut::create(_duration);
}
ActionPtr FadeOut::reverse() const {
    return FadeIn::create(_duration);
}

// ---- tints ----

TintTo::TintTo(float duration, Color3B color) : ActionInterval(duration), _to(color) {}

ActionPtr TintTo::clone() const {
    return TintTo::create(_duration, _to);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(
        {toByte(lerp(_from.r, _to.r, t)), toByte(lerp(_from.g, _to.g, t)), toByte(lerp(_from.b, _to.b, t))});
}

TintBy::TintBy(float duration, int deltaR, int deltaG, int deltaB)
    : ActionInterval(duration), _dr(deltaR), _dg(deltaG), _db(deltaB) {}

ActionPtr TintBy::clone() const {
    return TintBy::create(_duration, _dr, _dg, _db);
}

// Restores the colour only if no channel hit a limit: 200 plus 100 stops at 255, and taking 100
// off again gives 155.
ActionPtr TintBy::reverse() const {
    return TintBy::create(_duration, -_dr, -_dg, -_db);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    if (!_target) return;
    // Computed from the start colour rather than the current one, so byte rounding does not add up
    // from update to update.
    _target->setColor({toByte(_from.r + _dr * t), toByte(_from.g + _dg * t), toByte(_from.b + _db * t)});
}

// ---- delay ----

ActionPtr DelayTime::clone() const {
    return DelayTime::create(_duration);
}
// A wait is the same in both directions, which lets a sequence containing delays be reversed.
ActionPtr DelayTime::reverse() const {
    return DelayTime::create(_duration);
}

// ---- Sequence ----

Sequence::Sequence(std::vector<FiniteTimeActionPtr> actions)
    : ActionInterval(0.0f), _actions(withoutEmpty(std::move(actions), "Sequence")) {
    // The base class is constructed before _actions exists, so it gets 0 first and the real
    // duration here.
    setDuration(totalDuration(_actions));
    double end = 0;
    _parts.reserve(_actions.size());
    for (const auto& a : _actions) {
        const double d = a->getDuration();
        end += d;
        // Durations 1, 0 and 2 give the spans 0 to 1, 1 to 1 and 1 to 3. The raw pointer stays
        // valid because _actions holds the owning pointer; a change to that list must rebuild
        // _parts.
        _parts.push_back({a.get(), end - d, end, d});
    }
}

ActionPtr Sequence::clone() const {
    return Sequence::create(cloneAll(_actions));
}

ActionPtr Sequence::reverse() const {
    std::vector<FiniteTimeActionPtr> reversed;
    reversed.reserve(_actions.size());
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        auto r = (*it)->reverseFinite();
        // One child without a reverse makes the whole sequence irreversible; a partial result is
        // not returned.
        if (!r) return nullptr;
        reversed.push_back(std::move(r));
    }
    return Sequence::create(std::move(reversed));
}

// Starts no child yet. update() starts each one when its turn comes, so that it reads the node as
// the children before it left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Only the current child can be running: earlier ones were stopped as they finished, later
    // ones have not been started.
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::abort() {
    if (_currentStarted && _current < _actions.size()) _actions[_current]->abort();
    _currentStarted = false;
    ActionInterval::abort();
}

// Finishes every child the time has passed, then updates the one it falls in. For a 1 s move, an
// instant action and a 2 s move, a first update with t = 0.5 means 1.5 s: the move gets 1, the
// instant action runs, and the last move gets 0.25.
void Sequence::update(float t) {
    // _duration is rounded to float while the part ends are double, so the last update finishes
    // all children by this flag instead of by comparing times.
    const bool final = t >= 1.0f;
    const double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * _duration;
    while (_target && _current < _parts.size()) {
        const Part& part = _parts[_current];
        FiniteTimeAction* a = part.action;
        if (!_currentStarted) {
            a->startWithTarget(_target);
            _currentStarted = true;
        }
        // The epsilon keeps rounding from delaying a child's end by a step. Zero-length parts also
        // leave here, since they end at the moment they begin, so the division below does not meet
        // a zero duration.
        if (final || now + kActionTimeEpsilon >= part.end) {
            a->update(1.0f);
            // abort() has already dealt with the child, so it must not be stopped as well.
            if (!_target) return;  // aborted from inside the child
            a->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        // Times the inverse, as ActionInterval::step does.
        a->update(static_cast<float>(std::clamp((now - part.start) * (1.0 / part.duration), 0.0, 1.0)));
        break;
    }
}

// ---- Spawn ----

Spawn::Spawn(std::vector<FiniteTimeActionPtr> actions)
    : ActionInterval(0.0f), _actions(withoutEmpty(std::move(actions), "Spawn")) {
    setDuration(longestDuration(_actions));
}

ActionPtr Spawn::clone() const {
    return Spawn::create(cloneAll(_actions));
}

// The reversed children still start together: with children of 1 s and 3 s, the short one runs in
// the first second of the reverse, not in the last.
ActionPtr Spawn::reverse() const {
    std::vector<FiniteTimeActionPtr> reversed;
    reversed.reserve(_actions.size());
    for (const auto& a : _actions) {
        auto r = a->reverseFinite();
        if (!r) return nullptr;
        reversed.push_back(std::move(r));
    }
    return Spawn::create(std::move(reversed));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    // All children start before any is updated, so they read the same initial state of the node.
    for (const auto& a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // _finished is empty until the first start, so stopping a spawn that has not run touches
        // no child. A finished child was already stopped in update() and is skipped.
        if (i < _finished.size() && !_finished[i]) _actions[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::abort() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (i < _finished.size() && !_finished[i]) _actions[i]->abort();
    }
    ActionInterval::abort();
}

// Children of 1 s and 4 s at t = 0.5 are at 2 s: the first gets 1 and is stopped, the second gets
// 0.5. Later updates pass over the first. A child of zero length counts as reached at once, which
// keeps the division from running on zero.
void Spawn::update(float t) {
    const bool final = t >= 1.0f;
    const double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * _duration;
    for (std::size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        const auto& a = _actions[i];
        const double d = a->getDuration();
        const bool reached = final || now + kActionTimeEpsilon >= d;
        a->update(reached ? 1.0f : static_cast<float>(now / d));
        if (!_target) return;
        if (reached) {
            a->stop();
            _finished[i] = true;
        }
    }
}

// ---- Repeat ----

Repeat::Repeat(FiniteTimeActionPtr action, unsigned times)
    : ActionInterval(0.0f), _inner(std::move(action)), _times(times) {
    if (!_inner) {
        logError("Repeat: no action given");
        // With no rounds to run, the tests against _times keep start, stop, abort and update away
        // from the null pointer.
        _times = 0;
    }
    setDuration(_inner ? static_cast<float>(static_cast<double>(_inner->getDuration()) * _times) : 0.0f);
}

ActionPtr Repeat::clone() const {
    return Repeat::create(_inner ? _inner->cloneFinite() : nullptr, _times);
}

ActionPtr Repeat::reverse() const {
    if (!_inner) return nullptr;
    auto r = _inner->reverseFinite();
    return r ? Repeat::create(std::move(r), _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // The next round is started as soon as one ends, so while rounds remain there is a started
    // child to stop.
    if (_completed < _times) _inner->stop();
    ActionInterval::stop();
}

void Repeat::abort() {
    if (_completed < _times) _inner->abort();
    ActionInterval::abort();
}

// Counts in rounds, not seconds: three rounds at t = 0.5 make 1.5, so the first is completed and
// the second gets 0.5. An instant child has no length to divide, and t = 1 runs all its rounds in
// this one call.
void Repeat::update(float t) {
    const bool final = t >= 1.0f;
    const double rounds = std::clamp(static_cast<double>(t), 0.0, 1.0) * _times;
    while (_target && _completed < _times) {
        if (final || rounds + kActionTimeEpsilon >= _completed + 1.0) {
            _inner->update(1.0f);
            if (!_target) return;
            _inner->stop();
            ++_completed;
            // Starting again makes the child read the node anew, so a repeated MoveBy goes on from
            // where it ended. After the last round nothing is started, as nothing would stop it.
            if (_completed < _times) _inner->startWithTarget(_target);
            continue;
        }
        _inner->update(static_cast<float>(std::clamp(rounds - _completed, 0.0, 1.0)));
        break;
    }
}

// ---- RepeatForever ----

RepeatForever::RepeatForever(ActionIntervalPtr action) : _inner(std::move(action)) {
    if (!_inner) logError("RepeatForever: no action given");
}

ActionPtr RepeatForever::clone() const {
    return RepeatForever::create(_inner ? _inner->cloneInterval() : nullptr);
}

ActionPtr RepeatForever::reverse() const {
    if (!_inner) return nullptr;
    // The cast is unchecked and relies on an interval action reversing to another interval action.
    // A null result passes through and is tested next.
    auto r = std::static_pointer_cast<ActionInterval>(_inner->reverse());
    return r ? RepeatForever::create(std::move(r)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner) _inner->stop();
    Action::stop();
}

void RepeatForever::abort() {
    if (_inner) _inner->abort();
    Action::abort();
}

// Carries the surplus over so the loop keeps time: a 1 s child at 0.9 s stepped by 0.3 s is 0.2 s
// over, and the new round begins with a step of 0.2 s.
void RepeatForever::step(float dt) {
    if (!_target || !_inner) return;
    _inner->step(dt);
    int rounds = 0;
    while (_target && _inner->isDone()) {
        // Read before the restart, which begins a new count of time.
        const double over = std::max(0.0, _inner->getElapsed() - _inner->getDuration());
        _inner->stop();
        _inner->startWithTarget(_target);
        // A zero-length child would be done again after every restart and the loop would not end,
        // so it gets one round per step. The round limit bounds a very long dt; the surplus left
        // at that point is dropped.
        if (_inner->getDuration() <= 0.0f || ++rounds >= kRepeatForeverMaxRounds) break;
        _inner->step(static_cast<float>(over));
    }
}

// ---- Speed ----

Speed::Speed(ActionIntervalPtr action, float speed) : _inner(std::move(action)), _speed(0.0f) {
    if (!_inner) logError("Speed: no action given");
    // Goes through the setter so that a negative speed becomes 0, which holds the child still
    // instead of running it backwards.
    setSpeed(speed);
}

ActionPtr Speed::clone() const {
    return Speed::create(_inner ? _inner->cloneInterval() : nullptr, _speed);
}

ActionPtr Speed::reverse() const {
    if (!_inner) return nullptr;
    auto r = std::static_pointer_cast<ActionInterval>(_inner->reverse());
    return r ? Speed::create(std::move(r), _speed) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void Speed::stop() {
    if (_inner) _inner->stop();
    Action::stop();
}

void Speed::abort() {
    if (_inner) _inner->abort();
    Action::abort();
}

// Scales the time step, not the duration, so a speed changed midway takes effect from the next
// step without a jump. At speed 2, a dt of 0.1 advances the child by 0.2.
void Speed::step(float dt) {
    if (_target && _inner) _inner->step(dt * _speed);
}

bool Speed::isDone() const {
    // Without a child it counts as done at once, so it does not wait for an end that cannot come.
    return !_inner || _inner->isDone();
}

}  // namespace engine
