// A show figure (type 15): a player look standing in the world.
#pragma once

#include "gamecore/entity/player/Avatar.h"

class ShowAvatar : public Avatar {
public:
    ShowAvatar(std::int64_t handle, int entityType) : Avatar(handle, entityType) {}
};
