/*
 * Moves a node along a cardinal spline whose points are offsets from where the node stands at the
 * start. startWithTarget() records that place, and update() adds the offset from at() to it.
 */
#include "gamecore/systems/limitmachine/view/RouteArc.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

CardinalSplineBy::CardinalSplineBy(float duration, std::vector<engine::Vec2> points, float tension)
    : engine::ActionInterval(duration), points_(std::move(points)), tension_(tension) {}

// start_ is not carried over; the copy records its own when it is started.
engine::ActionPtr CardinalSplineBy::clone() const { return create(getDuration(), points_, tension_); }

engine::ActionPtr CardinalSplineBy::reverse() const {
    std::vector<engine::Vec2> back(points_.rbegin(), points_.rend());
    return create(getDuration(), back, tension_);
}

void CardinalSplineBy::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

// Finds the segment p and the fraction lt within it, then blends four neighbouring points. With
// three points, delta is 0.5, so t = 0.75 gives p = 1 and lt = 0.5.
engine::Vec2 CardinalSplineBy::at(float t) const {
    if (points_.empty()) return {0, 0};
    const int n = static_cast<int>(points_.size());
    if (n == 1) return points_.front();
    const float delta = 1.0f / static_cast<float>(n - 1);
    int p = 0;
    float lt = 0;
    // At the end p is the last point and its successor is clamped to the same one, so the curve
    // finishes exactly there.
    if (t >= 1.0f) {
        p = n - 1;
        lt = 1.0f;
    } else {
        p = static_cast<int>(std::floor(t / delta));
        lt = (t - delta * static_cast<float>(p)) / delta;
    }
    // Clamping repeats the end points, so the first and last segments also have four neighbours.
    auto point = [&](int i) { return points_[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    const engine::Vec2 p0 = point(p - 1), p1 = point(p), p2 = point(p + 1), p3 = point(p + 2);
    const float t2 = lt * lt, t3 = t2 * lt;
    const float s = (1 - tension_) / 2;
    const float b1 = s * ((-t3 + (2 * t2)) - lt);
    const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const float b3 = s * (t3 - 2 * t2 + lt) + (-2 * t3 + 3 * t2);
    const float b4 = s * (t3 - t2);
    return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}

void CardinalSplineBy::update(float t) {
    if (!_target) return;
    const auto d = at(std::clamp(t, 0.0f, 1.0f));
    // Sets the whole position, so other movement of the node is overwritten while this runs.
    _target->setPosition({start_.x + d.x, start_.y + d.y});
}
