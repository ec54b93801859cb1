// A patrol: the creature walks to random points within a range around where
// it started (a half-width and a half-height in map pixels), stands a random
// 0.8 to 1.2 s at each, and watches every step for an actor of a collision
// group within its vision (scene pixels). The first one it sees ends the
// patrol and is handed to the callback. Without a range the creature stands
// and only watches. The patrol never ends by itself; any queue of its
// priority breaks it.
// Game thread only.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Types.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionMove.h"

class ActionPatrol : public ActionBase {
public:
    struct Args {
        int group = 0;        // COLLISION_GROUP of what it watches for
        engine::Vec2 range;   // map pixels either side of the start
        float vision = 0.0f;  // scene pixels
        std::function<void(const std::shared_ptr<Actor>& seen)> onSight;
    };

    static constexpr float kStandLow = 0.8f;
    static constexpr float kStandHigh = 1.2f;

    explicit ActionPatrol(Args args);
    ~ActionPatrol() override;
    ActionPatrol(const ActionPatrol&) = delete;
    ActionPatrol& operator=(const ActionPatrol&) = delete;

    // Where the patrol started (map pixels), once it has.
    const engine::Vec2& getHome() const { return home_; }
    // The walk to the current patrol point, none while standing.
    const ActionMove* getLeg() const { return leg_.get(); }

protected:
    void _on_ready() override;
    void _on_doing() override;
    void _on_fail() override { stopLeg(); }
    void _on_end() override { stopLeg(); }

private:
    std::shared_ptr<Actor> look(const Actor& self) const;
    void nextLeg(const std::shared_ptr<Actor>& self);
    void stopLeg();
    // Makes a new walk (the one before goes), or lets the walk go.
    ActionMove& makeLeg(ActionMove::Args args);
    void dropLeg();

    // What every step reads comes first, next to the action's own state:
    // among thousands of patrols each step then reads a few neighbouring
    // lines, which the action manager asks for ahead. The walk is an action
    // of its own, shared as every action is (its steps hold it through
    // weak_from_this), from the pool of its size.
    std::shared_ptr<ActionMove> leg_;
    float lastTime_ = 0.0f;
    float standLeft_ = 0.0f;
    bool legStepping_ = false;
    // Of the creation record, what the watch reads at every step; the rest
    // (the range, read when a leg starts, and the callback) after them.
    int group_ = 0;
    float vision_ = 0.0f;
    Args args_;
    engine::Vec2 home_;
};
