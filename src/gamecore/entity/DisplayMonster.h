// A display monster (entity type 13), such as an explosive pack: a still
// image that stands in the world. Its creation finish does nothing (no name,
// no shadow); its picture comes with the monster rules.
#pragma once

#include "gamecore/entity/Actor.h"

class DisplayMonster : public Actor {
public:
    DisplayMonster(std::int64_t handle, int entityType) : Actor(handle, entityType) {}

    void onCreateFinish() override {}
};
