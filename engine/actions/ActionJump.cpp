/*
 * Places a node on a computed path for a progress t: hops above a straight line, a cubic Bezier
 * curve or a Catmull-Rom spline. Where the path depends on the node's position, startWithTarget
 * captures it, and update then works out the whole position from t instead of adding small steps.
 * JumpBy also shifts its start by whatever else moved the node since its last frame, while the
 * other moves overwrite such changes.
 */
#include "engine/actions/ActionJump.h"

#include <algorithm>

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// The lift of a hop at t (0 to 1) of `jumps` hops of that height.
float hopLift(float t, float height, int jumps) {
    // The fraction of t * jumps is the place within the current hop: with 2 jumps, t = 0.25 and t
    // = 0.75 both give 0.5, the top of a hop.
    const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
    // hop * (1 - hop) peaks at 0.25, so the factor 4 makes the top exactly `height`.
    return height * 4.0f * hop * (1.0f - hop);
}

}  // namespace

JumpBy::JumpBy(float duration, Vec2 delta, float height, int jumps)
    : ActionInterval(duration), _delta(delta), _height(height), _jumps(jumps > 0 ? jumps : 1) {}

ActionPtr JumpBy::clone() const {
    return JumpBy::create(_duration, _delta, _height, _jumps);
}

ActionPtr JumpBy::reverse() const {
    // The height keeps its sign, so the way back hops upward too.
    return JumpBy::create(_duration, -_delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    // The last frame lands exactly: fmod(1 * jumps, 1) is 0.
    const float lift = hopLift(t, _height, _jumps);
    const Vec2 current = _target->getPosition();
    // If something else moved the node by (5, 0) since the last frame, the start moves by (5, 0)
    // as well and the rest of the path shifts with it.
    _start += current - _previous;
    const Vec2 next = _start + Vec2{_delta.x * t, _delta.y * t + lift};
    _target->setPosition(next);
    _previous = next;
}


JumpTo::JumpTo(float duration, Vec2 position, float height, int jumps)
    : ActionInterval(duration), _end(position), _height(height), _jumps(jumps > 0 ? jumps : 1) {}

ActionPtr JumpTo::clone() const {
    return JumpTo::create(_duration, _end, _height, _jumps);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpTo::update(float t) {
    if (!_target) return;
    const Vec2 line = Vec2::lerp(_start, _end, t);
    _target->setPosition(Vec2{line.x, line.y + hopLift(t, _height, _jumps)});
}

BezierTo::BezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end)
    : ActionInterval(duration), _control1(control1), _control2(control2), _end(end) {}

ActionPtr BezierTo::clone() const {
    return BezierTo::create(_duration, _control1, _control2, _end);
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void BezierTo::update(float t) {
    if (!_target) return;
    const float u = 1.0f - t;
    // The four weights sum to 1 for any t; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float a = u * u * u;
    const float b = 3.0f * u * u * t;
    const float c = 3.0f * u * t * t;
    const float d = t * t * t;
    _target->setPosition(Vec2{a * _start.x + b * _control1.x + c * _control2.x + d * _end.x,
                              a * _start.y + b * _control1.y + c * _control2.y + d * _end.y});
}

CatmullRomTo::CatmullRomTo(float duration, std::vector<Vec2> points)
    : ActionInterval(duration), _points(std::move(points)) {}

ActionPtr CatmullRomTo::clone() const { return CatmullRomTo::create(_duration, _points); }

Vec2 CatmullRomTo::pointAt(const std::vector<Vec2>& points, float t) {
    if (points.empty()) return {};
    const std::size_t n = points.size();
    if (n == 1 || t <= 0.0f) return points.front();
    if (t >= 1.0f) return points.back();
    const float scaled = t * static_cast<float>(n - 1);
    // With 5 points, t = 0.6 scales to 2.4: stretch 2 at u = 0.4. The clamp keeps points[i + 1] in
    // range should the product round up to n - 1.
    const std::size_t i = std::min(static_cast<std::size_t>(scaled), n - 2);
    const float u = scaled - static_cast<float>(i);
    const Vec2& p0 = points[i == 0 ? 0 : i - 1];
    const Vec2& p1 = points[i];
    const Vec2& p2 = points[i + 1];
    const Vec2& p3 = points[std::min(i + 2, n - 1)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The uniform Catmull-Rom weights (tangents half the neighbours' span).
    const float a = -0.5f * u3 + u2 - 0.5f * u;
    const float b = 1.5f * u3 - 2.5f * u2 + 1.0f;
    const float c = -1.5f * u3 + 2.0f * u2 + 0.5f * u;
    const float d = 0.5f * u3 - 0.5f * u2;
    return Vec2{a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

void CatmullRomTo::update(float t) {
    if (!_target || _points.empty()) return;
    _target->setPosition(pointAt(_points, t));
}

}  // namespace engine
