// The actions the actor's own operations queue: resting, the hit reactions
// (slide, float, flight, tremble) and the death; the jumps and dashes are in
// ActionJumps.h.
// Each drives the actor through its movement and state operations and, where
// it sets a physics state, sets it back to NONE when it ends or fails.
//
// Their places in the queue (priority, can_break, can_add_action, name):
//   ActionMove     0  breakable              "ActionMove" (ActionMove.h)
//   ActionRest     1  breakable              "ActionRest"
//   ActionHurt     2  -                      (no name)
//   ActionFloat    3  -                      (no name)
//   ActionHitFly   3  -                      (no name)
//   ActionDead     3  -                      (no name)
//   ActionJitter   3  queues wait behind it  "ActionJitter"
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionJumps.h"
#include "gamecore/action/ActionMove.h"

// A pause of the queue: the creature idles for the duration. Its idle
// stops the creature's current action, which is the rest itself, when the
// creature was not idle yet: then the rest is dropped at once (the queue
// behind it goes on at the next step) and only the idle pose remains.
class ActionRest : public ActionBase {
public:
    struct Args {
        std::shared_ptr<Actor> entity;
        float duration = 0.0f;  // seconds
    };
    explicit ActionRest(float seconds);
    explicit ActionRest(Args args);

protected:
    void _on_ready() override;
};

// The reactions set the victim's physics state when they are built, that is
// before their queue is offered and whether or not it is taken: a refused
// reaction leaves it to the next reaction or to the actor. Every pose, time
// speed and model tween is skipped without a body model; the root's moves
// still run.

// The hurt slide to a map point: the root eases out (rate 3) to the point at
// `speed` px/s from where the victim stands (the caller's distance is kept
// only); the victim is held for `duration` whether or not it has arrived.
// Physics state HURT from construction, NONE again at the end or failure.
class ActionHurt : public ActionBase {
public:
    // The slide speed of a victim that lives on.
    static constexpr float kSpeed = 500.0f;
    struct Args {
        std::shared_ptr<Actor> entity;
        engine::Vec2 movePos;  // map pixels
        bool isdeadAction = false;
        float hitBackDistance = 0.0f;
        float speed = kSpeed;
        float duration = 0.5f;  // seconds
    };
    explicit ActionHurt(Args args);
    float getSpeed() const { return args_.speed; }
    // Seconds of the slide, known once it has started.
    float getHitBackTime() const { return hitBackTime_; }

protected:
    void _on_ready() override;
    void _on_end() override { recover(); }
    void _on_fail() override { recover(); }

private:
    void recover();

    Args args_;
    float hitBackTime_ = 0.0f;
};

// A float after a hit: one jump of `height` of the model root over the
// duration, in place. Physics state HITFLY from construction, NONE again at
// the end or failure.
class ActionFloat : public ActionBase {
public:
    static constexpr float kHeight = 100.0f;
    struct Args {
        std::shared_ptr<Actor> entity;
        engine::Vec2 targetPos;  // map pixels, kept only
        float height = kHeight;
        float duration = 0.5f;  // seconds
    };
    explicit ActionFloat(Args args);

protected:
    void _on_ready() override;
    void _on_end() override { recover(); }
    void _on_fail() override { recover(); }

private:
    void recover();

    Args args_;
};

// Thrown away from the attacker: a flight of D px (the action table's range)
// in D / speed seconds, the figure rising H px (100 to 200) and falling for
// half the fall time from its top, a 13 px bounce and a 50 px slide on
// landing. A still-picture monster does not fly: the action only runs out
// its time. Physics state HITFLY from construction; the death that follows
// in the queue takes over, so it stays.
class ActionHitFly : public ActionBase {
public:
    static constexpr int kRiseLow = 100;
    static constexpr int kRiseHigh = 200;
    static constexpr float kBounce = 13.0f;
    static constexpr float kBounceTime = 0.125f;
    static constexpr float kLandingSlide = 50.0f;
    static constexpr float kLandingTime = 0.25f;
    struct Args {
        std::shared_ptr<Actor> entity;
        engine::Vec2 attackerPos;  // scene position
    };
    explicit ActionHitFly(Args args);
    float getDistance() const { return distance_; }
    // The rise of the figure (pixels).
    float getRise() const { return height_; }
    // Where the flight ends (scene position), known once it has started.
    std::optional<engine::Vec2> getLanding() const { return landing_; }
    // Unit direction of the flight, angle from +y toward +x.
    engine::Vec2 getDirection() const { return direction_; }

protected:
    void _on_ready() override;

private:
    Args args_;
    float distance_ = 0.0f;
    float height_ = 0.0f;
    engine::Vec2 direction_{0.0f, 1.0f};
    std::optional<engine::Vec2> landing_;
};

// The death: "dead" for 0.5 s (creatures other than players at half
// animation speed), then the actor's onLie, also when it is stopped.
class ActionDead : public ActionBase {
public:
    static constexpr float kSeconds = 0.5f;
    static constexpr float kSlowSpeed = 0.5f;
    struct Args {
        std::shared_ptr<Actor> entity;
    };
    explicit ActionDead(Args args = {});

protected:
    void _on_ready() override;
    void _on_end() override { lie(); }
    void _on_fail() override { lie(); }

private:
    void lie();
};

// The heavy-hit tremble: the root steps 2 px left, back, right, back every
// 0.02 s for `time`; a queue offered meanwhile is taken behind it (the last
// one offered wins). At the end or failure the actor is put back where the
// tremble found it.
class ActionJitter : public ActionBase {
public:
    static constexpr float kStep = 2.0f;
    static constexpr float kStepTime = 0.02f;
    struct Args {
        float time = 0.5f;  // seconds
        std::shared_ptr<Actor> entity;
    };
    explicit ActionJitter(Args args);
    explicit ActionJitter(float seconds) : ActionJitter(Args{seconds, nullptr}) {}
    // The tremble starts its clock again with a new time.
    void reset_tiem(float seconds);
    std::optional<engine::Vec2> getSavedPos() const { return saved_; }

protected:
    void _on_ready() override;
    void _on_end() override;
    void _on_fail() override { putBack(); }

private:
    void putBack();

    std::optional<engine::Vec2> saved_;
    std::shared_ptr<engine::Action> shake_;
};
