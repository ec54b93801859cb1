// A player's pet: another player's (type 4) and, through PlayerPet, the
// hero's own (type -2). For now it knows its master's handle; its model and
// following come with the companion classes.
#pragma once

#include <cstdint>
#include <optional>

#include "gamecore/entity/Actor.h"

class Pet : public Actor {
public:
    Pet(std::int64_t handle, int entityType) : Actor(handle, entityType) {}

    std::optional<std::int64_t> getMasterHandle() const { return masterHandle_; }
    void setMasterHandle(std::int64_t handle) { masterHandle_ = handle; }

private:
    std::optional<std::int64_t> masterHandle_;
};

class PlayerPet : public Pet {
public:
    PlayerPet(std::int64_t handle, int entityType) : Pet(handle, entityType) {}
};
