// A monster of the world (entity type 1). For now it carries what the
// registry and its searches read: the kind from the monster table, whether
// actors may attack it, and the hide flag of the display cap. Its model
// loading, name colour, boss bar and death handling come with the monster
// rules.
#pragma once

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"

class Monster : public Actor {
public:
    Monster(std::int64_t handle, int entityType) : Actor(handle, entityType) {}

    bool isDenyAttackedByActor() const override { return denyAttackedByActor_; }
    void setDenyAttackedByActor(bool deny) { denyAttackedByActor_ = deny; }
    int getMonsterType() const { return monsterType_; }
    void setMonsterType(int type) { monsterType_ = type; }
    bool isBoss() const { return monsterType_ == MONSTER_TYPE::BOSS || monsterType_ == MONSTER_TYPE::WORLD_BOSS; }

private:
    bool denyAttackedByActor_ = false;
    int monsterType_ = MONSTER_TYPE::NORMAL;
};
