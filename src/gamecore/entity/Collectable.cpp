/*
 * Draws a gather target as a single picture in two steps: the first stores the model id and starts
 * a background load, the second builds the sprite, sizes the entity and sets up its label once the
 * texture has arrived.
 */
#include "gamecore/entity/Collectable.h"

#include <fmt/format.h>

#include "common/helpers/ResourceHelper.h"
#include "engine/render/Sprite.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/XEntityNode.h"

std::string Collectable::imagePath(int modelId) {
    return fmt::format("frame/collectable/{}/1.png", modelId);
}

void Collectable::setModelID(std::optional<int> modelId) {
    const int id = modelId.value_or(kDefaultModel);
    modelId_ = id;
    // Held weakly, so a collectable removed while its picture loads is not kept alive; the
    // callback then finds nothing and stops.
    std::weak_ptr<Entity> weak = weak_from_this();
    resourceHelper::loadTextureAsync(imagePath(id), 0, ASYNC_PRIORITY::TEXTURE,
                                     [weak, id](int code, int, const std::string&, const std::string&) {
                                         auto self = std::static_pointer_cast<Collectable>(weak.lock());
                                         if (self && code == resourceHelper::kLoaded) self->setModelIDEnd(id);
                                     });
}

void Collectable::setModelIDEnd(std::optional<int> modelId) {
    if (!isValid()) return;
    const int id = modelId.value_or(kDefaultModel);
    engine::Vec2 anchor{0.5f, 0.0f};
    const auto& anchors = MonsterConfig::getEntitySizeConfig().collectableAnchorPoint;
    if (auto it = anchors.find(id); it != anchors.end()) anchor = it->second;
    auto sprite = engine::Sprite::create(imagePath(id));
    sprite->setAnchorPoint(anchor);
    if (displaySprite_) displaySprite_->removeFromParent();
    getRoot()->addChild(sprite);
    displaySprite_ = sprite;
    const engine::Size size = sprite->getContentSize();
    setEntityModelSize(size.width, size.height);
    // Turns the anchor into an offset from the entity's origin to the top centre of the picture:
    // anchor (0.25, 0.1) on an 80 by 100 image gives (20, 90).
    setHeadRootAt((0.5f - anchor.x) * size.width, (1.0f - anchor.y) * size.height);
    initName();
    setName(getName().value_or(std::string()));
}
