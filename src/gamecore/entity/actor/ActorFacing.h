// The facing of an actor: eight directions (the entity's) and an optional
// four-direction facing of riders, the model parts flipped to match, the
// wing before or behind the body, and the direction suffixes of the
// animation names (RES_DIR_DEF). Owned by its actor (Actor::facing()).
// Game thread only.
#pragma once

#include <optional>

#include "gamecore/entity/EntityEnums.h"

class Actor;

class ActorFacing {
public:
    explicit ActorFacing(Actor& actor) : actor_(actor) {}
    ActorFacing(const ActorFacing&) = delete;
    ActorFacing& operator=(const ActorFacing&) = delete;

    // With the entity's direction set: the four-direction facing, then the update.
    void setDir4(std::optional<int> dir4);
    std::optional<int> getDir4() const { return dir4_; }
    // Flips the model parts and picks the suffixes for the current facing.
    void updateScaleX();
    // The suffix of the eight-direction facing, and of the four-direction one.
    int getDirStr() const { return resDirStr_; }
    int getResDir4Str() const { return resDir4Str_; }
    // The mount's suffix: the four-direction one when set.
    int getMountDir() const;

private:
    Actor& actor_;
    int resDirStr_ = RES_DIR_DEF::RIGHT_UP;
    int resDir4Str_ = RES_DIR_DEF::RIGHT_UP;
    std::optional<int> dir4_;
};
