// The actions the actor's own operations queue: resting, jumps and dashes, the hit reactions (slide, float, flight, tremble) and the death.
// Each drives the actor through its movement and state operations and, where
// it sets a physics state, sets it back to NONE when it ends or fails.
//
// Their places in the queue (priority, can_break, can_add_action, name):
//   ActionMove     0  breakable              "ActionMove" (ActionMove.h)
//   ActionRest     1  breakable              "ActionRest"
//   ActionHurt     2  -                      (no name)
//   ActionJump     3  -                      "ActionJump"
//   ActionRapid    3  -                      "ActionRapid"
//   ActionFloat    3  -                      (no name)
//   ActionHitFly   3  -                      (no name)
//   ActionDead     3  -                      (no name)
//   ActionJitter   3  queues wait behind it  "ActionJitter"
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionMove.h"

// A pause of the queue for a time.
class ActionRest : public ActionBase {
public:
    explicit ActionRest(float seconds);
};

// A jump to a scene point: the body plays "jump1" and eases to the point in
// kSeconds.
class ActionJump : public ActionBase {
public:
    static constexpr float kSeconds = 0.5f;
    ActionJump(engine::Vec2 scenePos, int moveType, bool invincible, std::vector<engine::Vec2> middlePoints);
    int getMoveType() const { return moveType_; }
    bool isInvincible() const { return invincible_; }
    const std::vector<engine::Vec2>& getMiddlePoints() const { return middlePoints_; }

protected:
    void _on_ready() override;
    void _on_end() override { land(); }
    void _on_fail() override { land(); }

private:
    void land();

    engine::Vec2 target_;
    int moveType_;
    bool invincible_;
    std::vector<engine::Vec2> middlePoints_;
};

// A dash to a scene point at 1900 px/s, 1000 px/s with the monster show:
// motion blur, an after-image trail, "jump2".
class ActionRapid : public ActionBase {
public:
    static constexpr float kSpeed = 1900.0f;
    static constexpr float kShowSpeed = 1000.0f;
    ActionRapid(engine::Vec2 scenePos, int moveType, bool invincible, bool monsterShow);
    bool hasMonsterShow() const { return monsterShow_; }

protected:
    void _on_ready() override;
    void _on_end() override { land(); }
    void _on_fail() override { land(); }

private:
    void land();

    engine::Vec2 target_;
    int moveType_;
    bool invincible_;
    bool monsterShow_;
};

// The hurt slide to a map point: at `speed` px/s over the distance, physics
// state HURT.
class ActionHurt : public ActionBase {
public:
    // The slide speed of a victim that lives on.
    static constexpr float kSpeed = 500.0f;
    ActionHurt(engine::Vec2 mapPos, float distance, float speed = kSpeed);

protected:
    void _on_ready() override;
    void _on_end() override { recover(); }
    void _on_fail() override { recover(); }

private:
    void recover();

    engine::Vec2 mapPos_;
    float distance_;
    float speed_;
};

// A float after a hit: a hop of 100 px over the duration toward a map point,
// physics state HITFLY.
class ActionFloat : public ActionBase {
public:
    static constexpr float kHop = 100.0f;
    ActionFloat(engine::Vec2 mapPos, float seconds);

protected:
    void _on_ready() override;
    void _on_end() override { land(); }
    void _on_fail() override { land(); }

private:
    void land();

    engine::Vec2 mapPos_;
};

// Knocked flying away from the attacker: a distance drawn from the action
// table's hit-fly range at its speed, with a rise of 100 to 200 px, physics
// state HITFLY.
class ActionHitFly : public ActionBase {
public:
    explicit ActionHitFly(engine::Vec2 attackerScenePos);
    float getDistance() const { return distance_; }
    float getRise() const { return rise_; }

protected:
    void _on_ready() override;
    void _on_end() override { land(); }
    void _on_fail() override { land(); }

private:
    void land();

    engine::Vec2 attacker_;
    float distance_ = 0.0f;
    float rise_ = 0.0f;
};

// The death: "dead" for 0.5 s (actors other than players at half animation
// speed), then the actor's onLie, also when it fails or is stopped.
class ActionDead : public ActionBase {
public:
    static constexpr float kSeconds = 0.5f;
    ActionDead();

protected:
    void _on_ready() override;
    void _on_end() override { lie(); }
    void _on_fail() override { lie(); }

private:
    void lie();
};

// The heavy-hit tremble: the model root shakes for the duration. A queue
// offered meanwhile is taken behind it (the last one offered wins).
class ActionJitter : public ActionBase {
public:
    static constexpr float kAmplitude = 3.0f;
    explicit ActionJitter(float seconds);

protected:
    void _on_ready() override;
    void _on_doing() override;
    void _on_end() override { settle(); }
    void _on_fail() override { settle(); }

private:
    void settle();

    engine::Vec2 origin_;
    int step_ = 0;
};
