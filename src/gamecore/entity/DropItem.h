// An item or a sum of money lying on the ground (entity type 99). Its look,
// pick countdown and pick request come with the drop rules.
#pragma once

#include "gamecore/entity/Entity.h"

class DropItem : public Entity {
public:
    DropItem(std::int64_t handle, int entityType) : Entity(handle, entityType) {}
};
