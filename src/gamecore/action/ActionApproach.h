// The approaches the hero makes before a cast on a target out of range.
//
//   ActionApproach        1  breakable                     "ActionApproach"
//   ActionApproachByJump  3  breakable until its dash asks  "ActionApproachByJump"
//
// ActionApproach walks (as a move) to the walkable point `distance` short of
// the target on the line from the actor, and ends at once when the target
// is already that near. A target that left the registry is replaced by the
// nearest attackable one; with none the actor stops everything. Every 0.5 s
// (one clock for all approaches) a target that moved more than 10 pixels
// gets a new path. At the end the actor faces the target.
//
// ActionApproachByJump does the same and, every 0.1 s while the target is
// nearer than `rapidDistance`, asks the server once for a dash to the point
// `distance` short of the target (1, 5): from then on it cannot be broken and
// the hero has given up control until the approach ends or fails. (The dash
// itself, on the server's grant, comes with the hero's jumps.)
// Game thread only.
#pragma once

#include <chrono>
#include <memory>

#include "common/helpers/Timer.h"
#include "gamecore/action/ActionMove.h"

class Entity;

class ActionApproach : public ActionMove {
public:
    struct Args {
        std::shared_ptr<Actor> player;
        std::shared_ptr<Entity> target;
        float distance = 0.0f;  // layer pixels
    };
    static constexpr double kRecheckSeconds = 0.5;
    static constexpr float kTargetMoved = 10.0f;

    explicit ActionApproach(Args args);
    const std::shared_ptr<Entity>& getTargetEntity() const { return target_; }
    float getDistance() const { return distance_; }
    // Forgets the shared re-check time (tests).
    static void resetRecheckClock();

protected:
    void _on_ready() override;
    void _on_doing() override;
    void _on_end() override;

    // The nearest attackable living target of the actor, or none.
    std::shared_ptr<Entity> reFindTarget();
    // The target is registered and valid and moved more than 10 pixels since
    // the path was made.
    bool check_target_move() const;
    // Picks the point short of the target and prepares the path to it.
    bool _calculate_nearest_position();
    // The target left the registry: the nearest one instead, or (with none)
    // the actor stops everything. False when the approach cannot go on.
    bool keepTarget();
    void faceTarget();

    std::shared_ptr<Entity> target_;
    float distance_;
    engine::Vec2 targetWas_{};
};

class ActionApproachByJump : public ActionApproach {
public:
    struct Args {
        std::shared_ptr<Actor> player;
        std::shared_ptr<Entity> target;
        float distance = 0.0f;       // the dash stops this far before the target
        float rapidDistance = 0.0f;  // the dash is asked below this distance
    };
    static constexpr float kWatchSeconds = 0.1f;

    explicit ActionApproachByJump(Args args);
    float getRapidDistance() const { return rapidDistance_; }
    bool hasAskedDash() const { return asked_; }

protected:
    void _on_ready() override;
    void _on_end() override;
    void _on_fail() override;

private:
    void watch();

    float skillDistance_;
    float rapidDistance_;
    bool asked_ = false;
    Timer dashWatch_;
};
