// Jumps: the node moves by a distance while hopping a number of times along
// parabolic arcs of a height above the straight line.
#pragma once

#include <memory>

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

}  // namespace engine
