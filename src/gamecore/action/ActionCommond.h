// The command facade that builds actors' action queues. For now it holds the
// walk order of a map tap: the move and jump actions, the queues and their
// priorities come with the actions. Until then a walk order is kept as the
// last order given, which the move action will carry out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

class Entity;

class ActionCommond {
public:
    ActionCommond() = delete;

    struct MoveOrder {
        std::int64_t handle = 0;
        float mapX = 0.0f;
        float mapY = 0.0f;
        bool operator==(const MoveOrder&) const = default;
    };

    // Puts a walk to the map position (pixels) on the entity's action queue.
    static void move(const std::shared_ptr<Entity>& entity, float mapX, float mapY);
    // The last walk order, until the move action carries it out.
    static std::optional<MoveOrder> lastMoveOrder();
    static void clearMoveOrder();
};
