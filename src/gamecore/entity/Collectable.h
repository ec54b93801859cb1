// A gather target (entity type 12) drawn as one image,
// "frame/collectable/<model id>/1.png". The image loads in the background;
// until it has arrived the collectable shows nothing, then the image and the
// name label appear together. It gets no shadow.
//
// Game thread only.
#pragma once

#include <memory>
#include <optional>

#include "gamecore/entity/Entity.h"

namespace engine {
class Sprite;
}

class Collectable : public Entity {
public:
    static constexpr int kDefaultModel = 1001;

    Collectable(std::int64_t handle, int entityType) : Entity(handle, entityType) {}

    // Nothing: no shadow, and the name label comes with the image.
    void onCreateFinish() override {}
    // Asks for the image in the background; once it has loaded,
    // setModelIDEnd builds it. A failed load leaves no image.
    void setModelID(std::optional<int> modelId);
    // The image anchored at (0.5, 0) or the size table's anchor for the
    // model, the head anchor at its top centre and the name label.
    void setModelIDEnd(std::optional<int> modelId);

    static std::string imagePath(int modelId);
    const std::shared_ptr<engine::Sprite>& getDisplaySprite() const { return displaySprite_; }

private:
    std::shared_ptr<engine::Sprite> displaySprite_;
};
