// The life of an actor: its dead state (DEAD_STATE: alive, ready to die,
// dying, lying dead) and its physics state (PHYSICS_STATE: standing, hurt,
// knocked back or flying). Owned by its actor (Actor::life()). Game thread
// only.
#pragma once

#include "gamecore/entity/EntityEnums.h"

class ActorLife {
public:
    bool isDead() const { return dead_ != DEAD_STATE::DEADSTATE_NONE; }
    bool isDeadFinish() const { return dead_ == DEAD_STATE::DEADSTATE_DONE; }
    int getDeadState() const { return dead_; }
    void setDeadState(int state) { dead_ = state; }
    // Only from alive: a dying or lying actor keeps its later state.
    void startDead() {
        if (dead_ == DEAD_STATE::DEADSTATE_NONE) dead_ = DEAD_STATE::DEADSTATE_READY;
    }
    void setPhysicsState(int state) { physics_ = state; }
    int getPhysicsState() const { return physics_; }
    // Standing or hurt, and not dying yet.
    bool canHitBack() const { return physics_ <= PHYSICS_STATE::HURT && dead_ < DEAD_STATE::DEADSTATE_DOING; }

private:
    int dead_ = DEAD_STATE::DEADSTATE_NONE;
    int physics_ = PHYSICS_STATE::NONE;
};
