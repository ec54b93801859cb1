// The hero (type -1). For now: whether the player may steer it, whom it may
// attack, its target and what it does when an entity it knows goes away.
// Skills, cooldowns, the collect check and the hero's property table come
// with the hero class.
#pragma once

#include "gamecore/entity/player/Avatar.h"

class PlayerAvatar : public Avatar {
public:
    PlayerAvatar(std::int64_t handle, int entityType) : Avatar(handle, entityType) {}

    // The player may steer the hero: its control flag is set and no
    // stop-control buff holds it.
    bool getCanControl() const { return canControl_ && !stopControl_; }
    void setCanControl(bool canControl) { canControl_ = canControl; }
    void setStopControl(bool stopped) { stopControl_ = stopped; }
    // False for none, the hero itself, teleports, NPCs, collect monsters and
    // entities whose state word forbids attacks or marks them dead.
    bool canAttackTarget(const Entity* candidate) const override;
    // The entity is gone or dead: the hero drops it as its target.
    void onEntityDie(const Entity* entity);
    // Whether the hero stands at a collect monster (the collect panel).
    void checkCollisionWithCollectMonster() {}

private:
    bool canControl_ = true;
    bool stopControl_ = false;
};
