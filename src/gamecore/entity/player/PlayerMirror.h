// The mirror of a player (type 14), fought as an opponent: a player figure
// whose name colour skips the level rule.
#pragma once

#include "gamecore/entity/player/Avatar.h"

class PlayerMirror : public Avatar {
public:
    PlayerMirror(std::int64_t handle, int entityType) : Avatar(handle, entityType) {}
};
