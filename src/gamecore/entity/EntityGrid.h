// Where the registry's entities stand, by square cells of the scene: a
// search near a point (a patrolling monster's watch) reads the few cells
// around it instead of every entity of the scene.
//
// The registry places an entity as it registers it and takes it out as it
// goes; in between the entity's root reports every move (XEntityNode), and
// the grid follows: a cell holds its entities with their positions, so that
// a search reads the entities themselves only where they stand near enough.
// Each collision group has cells of its own, so that a search for one side
// never reads the other side's cells: a watch for the friendly side among
// thousands of monsters reads the few friends near it, not the monsters.
// An entity keeps its own place in the grid (Entity::GridPlace): a move
// within its cell costs one write, a change of cells two constant steps.
// Game thread only.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/base/Types.h"

class Entity;

class EntityGrid {
public:
    // Scene pixels a cell is wide and high.
    static constexpr float kCell = 256.0f;

    // An entity of a cell and where it stands.
    struct Slot {
        Entity* entity;
        engine::Vec2 at;
    };
    using Cell = std::vector<Slot>;

    // The group of an entity that is no actor (and so in no collision group).
    static constexpr int kNoGroup = std::numeric_limits<int>::min();

    // Puts the entity in the cell of `at` among those of its collision
    // group, or moves it there (also from another group's cells).
    void place(Entity& entity, engine::Vec2 at);
    // The entity, in the grid, stepped to `at`: within its cell only its
    // position changes (its group is the one it was placed with); into
    // another cell it is placed anew. Not in the grid, it is placed.
    void move(Entity& entity, engine::Vec2 at);
    // Takes the entity out (nothing when it is not in).
    void remove(Entity& entity);
    // Takes every entity out.
    void clear();

    // Calls visit(entity, squared distance) for each entity of collision
    // group `group` within `radius` of `at`, from that group's cells around it.
    template <typename Visit>
    void near(engine::Vec2 at, float radius, int group, Visit&& visit) const {
        const auto side = sides_.find(group);
        if (side == sides_.end()) return;
        const Cells& cells = side->second;
        const double limit = static_cast<double>(radius) * radius;
        const std::int32_t x0 = cellOf(at.x - radius);
        const std::int32_t x1 = cellOf(at.x + radius);
        const std::int32_t y0 = cellOf(at.y - radius);
        const std::int32_t y1 = cellOf(at.y + radius);
        for (std::int32_t cy = y0; cy <= y1; ++cy) {
            for (std::int32_t cx = x0; cx <= x1; ++cx) {
                const auto it = cells.find(key(cx, cy));
                if (it == cells.end()) continue;
                for (const Slot& slot : it->second) {
                    const double dx = static_cast<double>(slot.at.x) - at.x;
                    const double dy = static_cast<double>(slot.at.y) - at.y;
                    const double d = dx * dx + dy * dy;
                    if (d <= limit) visit(*slot.entity, d);
                }
            }
        }
    }

    // Calls visit(entity) for each entity of every collision group whose
    // place lies within `box` (edges included).
    template <typename Visit>
    void within(const engine::Rect& box, Visit&& visit) const {
        const std::int32_t x0 = cellOf(box.getMinX());
        const std::int32_t x1 = cellOf(box.getMaxX());
        const std::int32_t y0 = cellOf(box.getMinY());
        const std::int32_t y1 = cellOf(box.getMaxY());
        const std::int64_t span = (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(y1) - y0 + 1);
        for (const auto& [group, cells] : sides_) {
            // A box over more cells than the side has (a far zoom, a box off
            // any map) reads the side's cells themselves.
            if (!(span > 0 && span <= static_cast<std::int64_t>(cells.size()))) {
                for (const auto& [at, list] : cells) {
                    for (const Slot& slot : list) {
                        if (box.containsPoint(slot.at)) visit(*slot.entity);
                    }
                }
                continue;
            }
            for (std::int32_t cy = y0; cy <= y1; ++cy) {
                for (std::int32_t cx = x0; cx <= x1; ++cx) {
                    const auto it = cells.find(key(cx, cy));
                    if (it == cells.end()) continue;
                    for (const Slot& slot : it->second) {
                        if (box.containsPoint(slot.at)) visit(*slot.entity);
                    }
                }
            }
        }
    }

private:
    // A point off any map (not a number, far out) counts in the cell at the origin or at an edge.
    static std::int32_t cellOf(float v) {
        const float cell = std::floor(v / kCell);
        if (!(cell > -1.0e9f)) return cell < 0.0f ? -1'000'000'000 : 0;
        return cell < 1.0e9f ? static_cast<std::int32_t>(cell) : 1'000'000'000;
    }
    static std::int64_t key(std::int32_t cx, std::int32_t cy) {
        return (static_cast<std::int64_t>(cx) << 32) | static_cast<std::uint32_t>(cy);
    }
    void takeOut(Entity& entity);

    using Cells = std::unordered_map<std::int64_t, Cell>;
    // By collision group, the cells that ever held an entity of it; an empty
    // one keeps its room. The maps' nodes stay where they are, so an entity
    // keeps its cell's address.
    std::unordered_map<int, Cells> sides_;
};
