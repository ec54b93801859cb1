// The approaches the hero makes before a cast on a target out of range.
//
//   ActionApproach        1  breakable                      "ActionApproach"
//   ActionApproachByJump  3  breakable until its dash asks  "ActionApproachByJump"
//
// ActionApproach walks (as a move) to the walkable point `distance` short of
// the target on the line from the actor (with none on that line, to where
// the target stands, round what lies between), and ends at once when the
// target is already that near. The target is held by its server handle and looked
// up in the registry at every use, so a creature that left is never touched
// again. A target that left the registry is replaced by the nearest
// attackable one; with none the actor stops everything (the cast behind is
// dropped). While the target's node is gone the approach waits. Every 0.5 s
// of frame time (one clock for all approaches of all actors: within one
// window only the first approach to tick looks) a target that moved more than
// 10 pixels on either axis gets a new path, whose first leg starts in the
// same step. At the end the actor faces the target.
//
// ActionApproachByJump does the same and, every 0.1 s while the target is
// nearer than `rapidDistance`, asks the server once for a dash to the point
// `distance` short of the target (1, 5): from then on it cannot be broken by
// any queue and the hero has given up control until the approach ends or
// fails. Before that, a queue of its own priority (the highest) may stop it.
// When the hero holds the server's consent to a dash (also one left from an
// earlier approach), the next running step dashes there in one of two styles
// (800 or 1300 pixels per second) and the approach ends when the dash time
// has passed; a flying mount plays at double speed meanwhile.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/helpers/Callback.h"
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
    // The target as registered now, none once it has left.
    std::shared_ptr<Entity> getTargetEntity() const;
    std::int64_t getTargetHandle() const { return targetHandle_; }
    float getDistance() const { return distance_; }
    // Forgets the shared re-check time (as at program start).
    static void resetRecheckClock();

protected:
    void _on_ready() override;
    void _on_doing() override;
    void _on_end() override;

    // The nearest attackable living target of the actor, or none.
    std::shared_ptr<Entity> reFindTarget();
    // The target is registered and valid and moved more than 10 pixels on
    // either axis since the path was made.
    bool check_target_move() const;
    // Picks the point short of the target and prepares the path to it.
    bool _calculate_nearest_position();
    // The target, or after it left the nearest one instead; with none the
    // actor stops everything and the answer is none.
    std::shared_ptr<Entity> keepTarget();
    void faceTarget();

    std::int64_t targetHandle_ = 0;
    bool hasTarget_ = false;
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
    // Layer pixels per second of the two dash styles.
    static constexpr float kStyle1Speed = 800.0f;
    static constexpr float kStyle2Speed = 1300.0f;
    static constexpr float kFlyingMountDashSpeed = 2.0f;

    explicit ActionApproachByJump(Args args);
    float getRapidDistance() const { return rapidDistance_; }
    float getSkillDistance() const { return skillDistance_; }
    bool hasAskedDash() const { return asked_; }
    bool isJumping() const { return jumping_; }
    bool isWatching() const { return !dashWatch_.isIdle(); }
    // The dash style (1 or 2) once the dash has started.
    std::optional<int> getJumpIndex() const { return jumpIndex_; }
    // Seconds the dash takes once it has started.
    std::optional<float> getDashSeconds() const { return dashSeconds_; }

protected:
    void _on_ready() override;
    void _on_doing() override;
    void _on_end() override;
    void _on_fail() override;

private:
    void watch();
    // Starts the dash to the granted point; false without a grant.
    bool dash();
    // Back from the dash's looks: mount speed, motion blur; control back.
    void leaveDash();

    float skillDistance_;
    float rapidDistance_;
    bool asked_ = false;
    bool watchStarted_ = false;
    bool jumping_ = false;
    std::optional<int> jumpIndex_;
    std::optional<float> dashSeconds_;
    Timer dashWatch_;
    Callback dashEnd_;
};
