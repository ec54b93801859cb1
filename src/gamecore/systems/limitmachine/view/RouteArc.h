// The head marker's move along the route's arc: a cardinal spline through
// points given relative to where the move starts, walked in its duration
// (control points clamped at the ends). Tension 0 is the Catmull-Rom curve.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

class CardinalSplineBy : public engine::ActionInterval {
public:
    CardinalSplineBy(float duration, std::vector<engine::Vec2> points, float tension);
    static std::shared_ptr<CardinalSplineBy> create(float duration, std::vector<engine::Vec2> points, float tension) {
        return std::make_shared<CardinalSplineBy>(duration, std::move(points), tension);
    }
    engine::ActionPtr clone() const override;
    engine::ActionPtr reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

    // The point of the curve at fraction t (0 to 1), relative to the start.
    engine::Vec2 at(float t) const;

private:
    std::vector<engine::Vec2> points_;
    float tension_;
    engine::Vec2 start_;
};
