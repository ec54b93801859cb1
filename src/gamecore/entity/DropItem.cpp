/*
 * Shows a drop on the ground and asks the scene drop model for its pick. setDropModel builds the
 * nodes from the look that FigureLooks gives and starts the countdown; countdown, touch and
 * destroy all end in doPickItem, which sends the drop type stored by setDropModel and the handle.
 */
#include "gamecore/entity/DropItem.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FigureLooks.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/scene/SceneManager.h"

namespace {

constexpr const char* kLabelFont = "font0.ttf";
constexpr float kLabelSize = 18.0f;

}  // namespace

void DropItem::setDropModel(int dropType, int itemId, int moneyType) {
    // A money drop (item id 0) has no template: no lookup, and the label
    // keeps its defaults.
    const auto* looks = FigureLooks::port.get();
    // Without a port the look stays default-built, and an unset colour becomes white below.
    const FigureLooks::DropLook look = looks ? looks->dropLook(itemId, moneyType) : FigureLooks::DropLook{};
    src_ = look.icon;

    // A second call replaces the nodes, so the old icon leaves first or both would show.
    if (icon_) icon_->removeFromParent();
    icon_ = engine::Sprite::create(src_);
    icon_->setScale(kIconScale);
    const engine::Size natural = icon_->getContentSize();
    setRect(natural);

    if (nameLabel_) nameLabel_->removeFromParent();
    nameLabel_ = engine::Label::createWithTTF(look.name, kLabelFont, kLabelSize);
    nameLabel_->setAnchorPoint({0.5f, 0.0f});
    nameLabel_->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    nameLabel_->setTextColor(engine::Color4B(look.colour.value_or(engine::Color3B::WHITE), 255));
    nameLabel_->setPosition(0.0f, natural.height / 3.0f);

    if (auto root = getRoot()) {
        // An unset quality gives no glow, and neither does 3; 4 does.
        if (!dropItemEffect_ && look.quality && *look.quality >= kGlowQuality) {
            dropItemEffect_ = EffectManage::playUIEffectForEver(root.get(), kGlowEffect, 0.0f, 0.0f, 0);
        }
        root->addChild(icon_);
        root->addChild(nameLabel_);
    }

    dropType_ = dropType;
    startPickCount();
}

void DropItem::startPickCount() {
    if (!tickTimer_) tickTimer_ = std::make_unique<Timer>();
    std::weak_ptr<Entity> weak = weak_from_this();
    // The drop owns the timer, so a strong pointer in the callback would keep the drop alive.
    tickTimer_->start(kPickCountSeconds, [weak](float) {
        auto self = std::static_pointer_cast<DropItem>(weak.lock());
        if (!self) return;
        self->doPickItem();
        if (self->tickTimer_) self->tickTimer_->stop();
    });
}

void DropItem::doPickItem() {
    if (!EntityManager::instance().get_player_avatar()) return;
    SceneDropModel::instance().pickUpDropItem(dropType_, getHandle());
}

void DropItem::showFallEfffect(float /*ignored*/, float mapX, float mapY) {
    const engine::Vec2 point = SceneManager::instance().mapPosToGLPos(mapX, mapY);
    setPos(point.x, point.y);
    fallPos_ = point;
}

std::optional<engine::Vec2> DropItem::getPos() const {
    // Once set, the landing point wins over the root's position, even after a later setPos.
    return fallPos_ ? fallPos_ : Entity::getPos();
}

void DropItem::destroy() {
    // The countdown goes first, so the request below is the last one this drop makes.
    tickTimer_.reset();
    if (!isGet_) doPickItem();
    if (dropItemEffect_) {
        dropItemEffect_->remove();
        dropItemEffect_.reset();
    }
    Entity::destroy();
}
