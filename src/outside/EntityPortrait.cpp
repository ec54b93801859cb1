/*
 * Shows an NPC's image inside a plain container widget, loading a new picture by id whenever the
 * portrait changes.
 */
#include "outside/EntityPortrait.h"

#include <fmt/format.h>

EntityPortrait::EntityPortrait(int npcId) {
    view_ = engine::Widget::create();
    image_ = engine::ImageView::create();
    // Keeps the fixed size below in force when a texture of another size is loaded.
    image_->ignoreContentAdaptWithSize(false);
    image_->setContentSize({kWidth, kHeight});
    image_->setAnchorPoint({0.5f, 0.0f});
    view_->addChild(image_);
    setPortrait(npcId, false);
}

void EntityPortrait::setPortrait(int npcId, bool /*animated*/) {
    npcId_ = npcId;
    image_->loadTexture(fmt::format("icon/npc/half/{}.png", npcId));
}

void EntityPortrait::setMirror(bool mirrored) { image_->setFlippedX(mirrored); }

void EntityPortrait::destroy() {
    if (view_) view_->removeFromParent();
}
