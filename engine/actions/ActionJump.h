// Jumps: the node moves by a distance (or to a position) while hopping a
// number of times along parabolic arcs of a height above the straight line;
// the cubic Bezier move of a node to a position; and the Catmull-Rom move
// through a list of points.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// Several JumpBy on one node add up, and a position set from outside while it
// runs is kept as an offset (as MoveBy does).
class JumpBy : public ActionInterval {
public:
    JumpBy(float duration, Vec2 delta, float height, int jumps);
    static std::shared_ptr<JumpBy> create(float duration, Vec2 delta, float height, int jumps) {
        return std::make_shared<JumpBy>(duration, delta, height, jumps);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _delta;
    float _height;
    int _jumps;
    Vec2 _start;
    Vec2 _previous;
};

// Jumps to a position (absolute: the node lands exactly on it).
class JumpTo : public ActionInterval {
public:
    JumpTo(float duration, Vec2 position, float height, int jumps);
    static std::shared_ptr<JumpTo> create(float duration, Vec2 position, float height, int jumps) {
        return std::make_shared<JumpTo>(duration, position, height, jumps);
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _end;
    float _height;
    int _jumps;
    Vec2 _start;
};

// Moves along a cubic Bezier curve from the node's position through the two
// control points to the end position (absolute: the end is exact).
class BezierTo : public ActionInterval {
public:
    BezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
    static std::shared_ptr<BezierTo> create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
        return std::make_shared<BezierTo>(duration, control1, control2, end);
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _control1;
    Vec2 _control2;
    Vec2 _end;
    Vec2 _start;
};

// Moves along a Catmull-Rom spline through every point of the list in turn
// (absolute: the node is placed on the first point at the start and ends
// exactly on the last). Each stretch between two points takes an equal share
// of the time; the ends repeat the first and last points as their outer
// neighbours. An empty list moves nothing.
class CatmullRomTo : public ActionInterval {
public:
    CatmullRomTo(float duration, std::vector<Vec2> points);
    static std::shared_ptr<CatmullRomTo> create(float duration, std::vector<Vec2> points) {
        return std::make_shared<CatmullRomTo>(duration, std::move(points));
    }
    ActionPtr clone() const override;
    void update(float t) override;
    // The point of the spline at t from 0 to 1.
    static Vec2 pointAt(const std::vector<Vec2>& points, float t);

private:
    std::vector<Vec2> _points;
};

}  // namespace engine
