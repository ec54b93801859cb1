/*
 * Builds a monster that is one still picture. setModelID makes the sprite, takes the entity's size
 * and head anchor from it and then adds name and click; a click makes this entity the hero's
 * target.
 */
#include "gamecore/entity/DisplayMonster.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/player/PlayerAvatar.h"

void DisplayMonster::setModelID(std::optional<int> modelId) {
    const int id = modelId.value_or(kDefaultModel);
    modelId_ = id;
    // After destroy there is no root to hang an image on, so only the id is kept.
    if (!isValid()) return;
    auto sprite = engine::Sprite::create(fmt::format("frame/monster/{}/0.png", id));
    sprite->setAnchorPoint({0.5f, 0.0f});
    if (displaySprite_) displaySprite_->removeFromParent();
    getRoot()->addChild(sprite);
    displaySprite_ = sprite;
    staticModel_ = std::make_shared<DisplayMonsterModel>(sprite);
    const engine::Size size = sprite->getContentSize();
    setEntityModelSize(size.width, size.height);
    setHeadRootAt(0.0f, size.height);
    initName();
    // initName makes an empty label, so the stored name is written again.
    setName(getName().value_or(std::string()));
    std::weak_ptr<Entity> weak = weak_from_this();
    touch().registerClickEvent([weak] {
        // The handler holds the entity weakly, so a click after its release does nothing.
        if (auto self = std::static_pointer_cast<DisplayMonster>(weak.lock())) self->onSpriteClick();
    });
}

void DisplayMonster::onSpriteClick() {
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->setTarget(shared_from_this());
}
