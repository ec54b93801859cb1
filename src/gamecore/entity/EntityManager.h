// The entity registry: every entity of the current scene, keyed by its
// server handle, with the handles of the hero and of the hero's pet and
// child. Other subsystems reach the hero through get_player_avatar.
//
// For now the registry keeps and looks up entities; the display caps, the
// entity layer and the map-click walk come with the entity subsystem.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "gamecore/entity/Entity.h"

class EntityManager {
public:
    static EntityManager& instance();

    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // A new entity registered under the handle; an entity already there is
    // replaced. Nothing for a master handle yet (companions come later).
    std::shared_ptr<Entity> create_entity(std::int64_t handle, int type,
                                          std::optional<std::int64_t> masterHandle = std::nullopt);
    // Stores the handle as the hero's and creates the hero under it.
    std::shared_ptr<Entity> create_player_avatar(std::int64_t handle);
    void destroy_entity(std::int64_t handle);

    // The entity registered under the handle, or none.
    std::shared_ptr<Entity> get_entity(std::int64_t handle) const;
    // The hero, or none before it has been created and after fini.
    std::shared_ptr<Entity> get_player_avatar() const;
    std::optional<std::int64_t> get_player_avatar_handle() const { return heroHandle_; }
    void set_player_pet(std::int64_t handle) { petHandle_ = handle; }
    void set_player_child(std::int64_t handle) { childHandle_ = handle; }
    std::shared_ptr<Entity> get_player_pet() const;
    std::shared_ptr<Entity> get_player_child() const;

    // Destroys every registered entity but the hero and forgets the handles
    // of the hero's pet and child.
    void removeEntityExceptHero();
    // Unless quitting: removes every entity and forgets the hero, pet and
    // child handles. Quitting: nothing.
    void fini(bool quitGame);

    std::size_t entityCount() const { return entities_.size(); }

private:
    EntityManager() = default;
    std::shared_ptr<Entity> lookup(const std::optional<std::int64_t>& handle) const;

    std::map<std::int64_t, std::shared_ptr<Entity>> entities_;
    std::optional<std::int64_t> heroHandle_;
    std::optional<std::int64_t> petHandle_;
    std::optional<std::int64_t> childHandle_;
};
