// The actions the actor's own operations queue: walking, resting, jumps and
// dashes, the hit reactions (push-back, float, flight, shake) and the death.
// Each drives the actor through its movement and state operations and, where
// it sets a physics state, sets it back to NONE when it ends.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/action/Action.h"

// A walk to a map point ("ActionMove"). An actor that cannot move (move
// speed 0 or less) fails the walk at once and stays where it is.
class ActionMove : public Action {
public:
    ActionMove(float mapX, float mapY) : Action("ActionMove", PRIORITY_MOVE, true), mapX_(mapX), mapY_(mapY) {}
    bool isMoveFamily() const override { return true; }
    bool isWalk() const override { return true; }
    engine::Vec2 getMapTarget() const { return {mapX_, mapY_}; }

protected:
    void onStart(Actor& actor) override;
    void onUpdate(Actor& actor, float dt) override;

private:
    float mapX_;
    float mapY_;
    engine::Vec2 sceneTarget_;
};

// A pause before the next action ("ActionRest").
class ActionRest : public TimedAction {
public:
    explicit ActionRest(float seconds) : TimedAction("ActionRest", PRIORITY_HURT, false, seconds) {}
};

// A jump to a scene point ("ActionJump"): the body plays "jump1" and eases to
// the point in kSeconds.
class ActionJump : public TimedAction {
public:
    static constexpr float kSeconds = 0.5f;
    ActionJump(engine::Vec2 scenePos, int moveType, bool invincible, std::vector<engine::Vec2> middlePoints)
        : TimedAction("ActionJump", PRIORITY_HURT, false, kSeconds),
          target_(scenePos),
          moveType_(moveType),
          invincible_(invincible),
          middlePoints_(std::move(middlePoints)) {}
    int getMoveType() const { return moveType_; }
    bool isInvincible() const { return invincible_; }

protected:
    void onStart(Actor& actor) override;
    void onEnd(Actor& actor) override;

private:
    engine::Vec2 target_;
    int moveType_;
    bool invincible_;
    std::vector<engine::Vec2> middlePoints_;
};

// A dash to a scene point ("ActionRapid") at 1900 px/s, 1000 px/s with the
// monster show: motion blur, an after-image trail, "jump2".
class ActionRapid : public TimedAction {
public:
    static constexpr float kSpeed = 1900.0f;
    static constexpr float kShowSpeed = 1000.0f;
    ActionRapid(engine::Vec2 scenePos, int moveType, bool invincible, bool monsterShow)
        : TimedAction("ActionRapid", PRIORITY_HURT, false, 0.0f),
          target_(scenePos),
          moveType_(moveType),
          invincible_(invincible),
          monsterShow_(monsterShow) {}
    bool hasMonsterShow() const { return monsterShow_; }

protected:
    void onStart(Actor& actor) override;
    void onEnd(Actor& actor) override;

private:
    engine::Vec2 target_;
    int moveType_;
    bool invincible_;
    bool monsterShow_;
};

// A push-back to a map point ("ActionHitBack"): a slide at 500 px/s over the
// distance, physics state HURT.
class ActionHitBack : public TimedAction {
public:
    static constexpr float kSpeed = 500.0f;
    ActionHitBack(engine::Vec2 mapPos, float distance)
        : TimedAction("ActionHitBack", PRIORITY_HURT, false, 0.0f), mapPos_(mapPos), distance_(distance) {}

protected:
    void onStart(Actor& actor) override;
    void onEnd(Actor& actor) override;

private:
    engine::Vec2 mapPos_;
    float distance_;
};

// A float after a hit ("ActionHitFloat"): a hop of 100 px over the duration
// toward a map point, physics state HITFLY.
class ActionHitFloat : public TimedAction {
public:
    static constexpr float kHop = 100.0f;
    ActionHitFloat(engine::Vec2 mapPos, float seconds)
        : TimedAction("ActionHitFloat", PRIORITY_HURT, false, seconds), mapPos_(mapPos) {}

protected:
    void onStart(Actor& actor) override;
    void onEnd(Actor& actor) override;

private:
    engine::Vec2 mapPos_;
};

// Knocked flying ("ActionHitFly"): 200 to 300 px away from the attacker at
// 800 px/s with a rise of 100 to 200 px, physics state HITFLY.
class ActionHitFly : public TimedAction {
public:
    static constexpr float kSpeed = 800.0f;
    explicit ActionHitFly(engine::Vec2 attackerScenePos)
        : TimedAction("ActionHitFly", PRIORITY_HURT, false, 0.0f), attacker_(attackerScenePos) {}
    float getDistance() const { return distance_; }
    float getRise() const { return rise_; }

protected:
    void onStart(Actor& actor) override;
    void onEnd(Actor& actor) override;

private:
    engine::Vec2 attacker_;
    float distance_ = 0.0f;
    float rise_ = 0.0f;
};

// The death ("ActionDead"): "dead" for 0.5 s (actors other than players at
// half animation speed), then the actor's onLie, also when it fails or is
// stopped.
class ActionDead : public TimedAction {
public:
    static constexpr float kSeconds = 0.5f;
    ActionDead() : TimedAction("ActionDead", PRIORITY_DEAD, false, kSeconds) {}

protected:
    void onStart(Actor& actor) override;
    void onEnd(Actor& actor) override;
};

// The heavy-hit shake ("ActionJitter"): the model root trembles for the
// duration; later queues wait behind it.
class ActionJitter : public TimedAction {
public:
    static constexpr float kAmplitude = 3.0f;
    explicit ActionJitter(float seconds) : TimedAction("ActionJitter", PRIORITY_HURT, false, seconds) {}

protected:
    void onStart(Actor& actor) override;
    void onUpdate(Actor& actor, float dt) override;
    void onEnd(Actor& actor) override;

private:
    engine::Vec2 origin_;
    int step_ = 0;
};
