// The mirror of a player (type 14): a human-shaped monster in a player's look.
#pragma once

#include "gamecore/entity/player/Avatar.h"

class PlayerMirror : public Avatar {
public:
    PlayerMirror(std::int64_t handle, int entityType) : Avatar(handle, entityType) {}
};
