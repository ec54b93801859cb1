// What the features that follow entities hear of them: an entity that left
// the scene, a player gone from the registry, the hero's target (the
// other-player panel), another player's health, and the hero's buff icons.
//
// A port (docs/layering.md): the features answer, installed at start-up.
#pragma once

#include <cstdint>
#include <memory>

#include "common/Port.h"

class Entity;

class EntityWatch {
public:
    static inline Port<EntityWatch> port{"EntityWatch"};

    // The server took the entity out of the scene (it is still in the registry).
    virtual void entityLeft(const Entity& entity) = 0;
    // A player left the registry.
    virtual void playerRemoved(std::int64_t handle) = 0;
    // The hero's target went, or a monster was clicked: no other player shown.
    virtual void otherPlayerCleared() = 0;
    // The hero targets another player.
    virtual void otherPlayerTargeted(const std::shared_ptr<Entity>& player) = 0;
    virtual void playerHp(std::int64_t handle, std::int64_t hp) = 0;
    virtual void heroBuffsChanged() = 0;

protected:
    ~EntityWatch() = default;
};
