// A player's pet: another player's (type 4) and, through PlayerPet, the
// hero's own (type -2). For now it knows its master's handle, and the hero's
// own keeps its target until that dies; its model and following come with
// the companion classes.
#pragma once

#include <cstdint>
#include <optional>

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/player/CompanionMove.h"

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

    // A walking leg: the server is told it (1, 4), then the actor walks it.
    void start_move(float mapX, float mapY, std::optional<float> seconds = std::nullopt) override {
        reportCompanionLeg(*this, mapX, mapY);
        Actor::start_move(mapX, mapY, seconds);
    }

    // Takes the new target only when it has none or its current one is dead.
    void setTarget(const std::shared_ptr<Entity>& target) override {
        auto current = getTarget();
        if (!current || current->isDead()) Actor::setTarget(target);
    }
    // Clears the target when it is that entity.
    void onEntityDie(const Entity* entity) override {
        if (auto current = getTarget(); current && current.get() == entity) Actor::setTarget(nullptr);
    }
};
