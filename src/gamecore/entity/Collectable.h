// A gather target (entity type 12) drawn as one image. Its creation finish
// does nothing; the name label comes when its picture has loaded (with the
// collectable rules).
#pragma once

#include "gamecore/entity/Entity.h"

class Collectable : public Entity {
public:
    Collectable(std::int64_t handle, int entityType) : Entity(handle, entityType) {}

    void onCreateFinish() override {}
};
