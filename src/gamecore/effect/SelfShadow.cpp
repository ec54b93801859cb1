#include "gamecore/effect/SelfShadow.h"

#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/systems/setting/model/SettingModel.h"

std::shared_ptr<SelfShadow> SelfShadow::create(engine::Node* parent, Times times, const std::shared_ptr<Actor>& actor) {
    if (!parent || !actor || !SettingModel::instance().isShowEffect()) return nullptr;
    const auto& model = actor->getModel();
    if (!model || !model->getSprite()) return nullptr;
    auto trail = std::make_shared<SelfShadow>();
    trail->actor_ = actor;
    trail->parent_ = parent->weak_from_this();
    trail->time_ = times.time;
    std::weak_ptr<SelfShadow> weak = trail;
    trail->addCopy();
    trail->copyTimer_.start(kInterval, [weak](float dt) {
        auto self = weak.lock();
        if (!self) return;
        self->elapsed_ += dt;
        if (self->elapsed_ > self->time_) {
            self->copyTimer_.stop();
            return;
        }
        self->addCopy();
    });
    trail->endCb_.start(times.endTime, [weak](float) {
        if (auto self = weak.lock()) self->destroy();
    });
    return trail;
}

void SelfShadow::addCopy() {
    auto actor = actor_.lock();
    auto parent = parent_.lock();
    if (!actor || !parent || !actor->getModel() || !actor->getModel()->getSprite()) return;
    const auto& body = actor->getModel()->getSprite();
    auto copy = engine::Sprite::createWithTexture(body->getTexture(), body->getTextureRect());
    copy->setAnchorPoint(body->getAnchorPoint());
    copy->setScaleX(actor->getModel()->getScaleX());
    copy->setPosition(actor->getPos().value_or(engine::Vec2{}));
    copy->setOpacity(150);
    parent->addChild(copy);
    copy->runAction(engine::FadeOut::create(kFadeSeconds));
    copies_.push_back(copy);
}

void SelfShadow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    auto keep = shared_from_this();
    copyTimer_.stop();
    endCb_.cancel();
    for (const auto& weak : copies_) {
        if (auto copy = weak.lock()) copy->removeFromParent();
    }
    copies_.clear();
    if (auto actor = actor_.lock(); actor && actor->getEffect(kEffectKey).get() == this) {
        actor->setEffect(kEffectKey, nullptr);
    }
}

void SelfShadow::setVisible(bool visible) {
    for (const auto& weak : copies_) {
        if (auto copy = weak.lock()) copy->setVisible(visible);
    }
}
