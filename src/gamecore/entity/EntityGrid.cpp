/*
 * Keeps each slot in a cell's list and its entity's GridPlace pointing at each other. Placing
 * appends and removal fills the gap from the end, so no list is searched. A null cell means the
 * entity is not in the grid.
 */
#include "gamecore/entity/EntityGrid.h"

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/Entity.h"

void EntityGrid::place(Entity& entity, engine::Vec2 at) {
    Entity::GridPlace& place = entity.gridPlace();
    const Actor* actor = entity.asActor();
    const int group = actor ? actor->getCollisionGroup() : kNoGroup;
    const std::int64_t cell = key(cellOf(at.x), cellOf(at.y));
    if (place.cell && place.key == cell && place.group == group) {
        (*place.cell)[place.slot].at = at;
        return;
    }
    // Comes before the new place is written, as takeOut reads the old cell and slot.
    if (place.cell) takeOut(entity);
    Cell& list = sides_[group][cell];
    place.cell = &list;
    place.key = cell;
    place.group = group;
    place.slot = static_cast<std::uint32_t>(list.size());
    list.push_back({&entity, at});
}

void EntityGrid::move(Entity& entity, engine::Vec2 at) {
    Entity::GridPlace& place = entity.gridPlace();
    if (place.cell && place.key == key(cellOf(at.x), cellOf(at.y))) {
        (*place.cell)[place.slot].at = at;
        return;
    }
    this->place(entity, at);
}

void EntityGrid::remove(Entity& entity) {
    if (entity.gridPlace().cell) takeOut(entity);
}

void EntityGrid::clear() {
    for (auto& [group, cells] : sides_) {
        for (auto& [key, list] : cells) {
            // Writes through each stored pointer, so the entities must still be alive.
            for (const Slot& slot : list) slot.entity->gridPlace().cell = nullptr;
            list.clear();
        }
    }
}

// The last of the cell takes the leaving entity's slot.
void EntityGrid::takeOut(Entity& entity) {
    Entity::GridPlace& place = entity.gridPlace();
    Cell& list = *place.cell;
    // Removing A from A, B, C moves C to slot 0; removing C writes it onto itself before the pop.
    const Slot last = list.back();
    list[place.slot] = last;
    last.entity->gridPlace().slot = place.slot;
    list.pop_back();
    place.cell = nullptr;
}
