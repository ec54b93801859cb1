// An entity of the world: anything the server names by a 64-bit handle (the
// hero, other players, monsters, NPCs, pets, drops). The entity registry
// (EntityManager) owns every entity.
//
// For now an entity carries only its identity; the actor, model and
// property parts come with the entity and player classes.
#pragma once

#include <cstdint>

class Entity {
public:
    // The entity type of the hero.
    static constexpr int TYPE_PLAYER_AVATAR = -1;

    Entity(std::int64_t handle, int type) : handle(handle), type(type) {}
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // The server's handle of the entity.
    std::int64_t handle;
    int type;
    // The role id of a player (signed 32-bit); 0 for other entities.
    std::int32_t id = 0;
};
