// A display monster (entity type 13), such as an explosive pack: a still
// image that stands in the world, with its name over it. Its creation finish
// does nothing (no frame timer, no HP bar, no shadow); setting its model
// builds the image, the head anchor and the name at once.
#pragma once

#include <memory>
#include <optional>

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/Monster.h"

namespace engine {
class Sprite;
}

// The display monster's model: the still-image model of the monsters.
using DisplayMonsterModel = StaticMonsterModel;

class DisplayMonster : public Actor {
public:
    static constexpr int kDefaultModel = 1;

    DisplayMonster(std::int64_t handle, int entityType) : Actor(handle, entityType) {}

    void onCreateFinish() override {}
    // "frame/monster/<id>/0.png" (id 1 when none) anchored at its bottom
    // centre, the head anchor at its top and the name label.
    void setModelID(std::optional<int> modelId);
    // The click on the image: the hero targets it.
    void onSpriteClick();

    const std::shared_ptr<DisplayMonsterModel>& getStaticModel() const override { return staticModel_; }
    const std::shared_ptr<engine::Sprite>& getDisplaySprite() const override { return displaySprite_; }

private:
    std::shared_ptr<DisplayMonsterModel> staticModel_;
    std::shared_ptr<engine::Sprite> displaySprite_;
};
