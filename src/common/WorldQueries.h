// What the client core asks of the world: the hero's id and VIP level, the walk grid of
// the current map, the server's sync range of other players, the developer
// print of the scene's nodes, the proof of life of the connection, and whether
// the scene is a dungeon.
//
// A port (docs/layering.md): the world answers, installed at start-up.
#pragma once

#include <cstdint>
#include <optional>

#include "common/Port.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

class WorldQueries {
public:
    static inline Port<WorldQueries> port{"WorldQueries"};

    // The hero's id, none without a hero.
    virtual std::optional<std::int32_t> heroId() const = 0;
    // The hero's VIP property, none without a hero or before the server
    // told it.
    virtual std::optional<int> heroVipLevel() const = 0;
    // A point of the scene layer in map units (the walk grid's tiles are
    // maptile::kWidth by maptile::kHeight of them).
    virtual engine::Vec2 mapPosOf(engine::Vec2 scenePoint) const = 0;
    virtual bool canMove(int column, int row) const = 0;
    virtual void setServerSyncRange(int width, int height) = 0;
    // The developer print's layers (none before the scene exists) and its
    // print of every entity's position.
    virtual engine::Node* entityLayer() const = 0;
    virtual engine::Node* sceneEffectRoot() const = 0;
    virtual void printEntityPositions() const = 0;
    // A message arrived: the connection is alive.
    virtual void connectionAlive() = 0;
    // Every entity but the hero leaves (a reconnection's fresh start).
    virtual void removeEntitiesButHero() = 0;
    // The current scene is a dungeon.
    virtual bool inDungeon() const = 0;

protected:
    ~WorldQueries() = default;
};
