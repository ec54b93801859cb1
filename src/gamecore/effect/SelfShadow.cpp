/*
 * Leaves a trail of tinted, fading sprite copies behind an actor. create() hangs one trail node on
 * the parent and starts a timer; tick() adds up the elapsed time, has addGhost() drop a copy at
 * the actor's current place, and ends the trail through destroy(). The timer and the actor are
 * both held weakly, so whoever keeps the pointer from create() decides how long the trail lives.
 * create() does not enter the trail among the actor's effects, though destroy() clears that entry.
 */
#include "gamecore/effect/SelfShadow.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

namespace {

// A copy of a model's current frame, tinted and faint.
std::shared_ptr<engine::Sprite> ghostOf(const CsbFileAction& model) {
    const auto& body = model.getSprite();
    if (!body) return nullptr;
    auto copy = body->getSpriteFrame() ? engine::Sprite::createWithSpriteFrame(body->getSpriteFrame())
                                       : engine::Sprite::createWithTexture(body->getTexture(), body->getTextureRect());
    copy->setAnchorPoint(body->getAnchorPoint());
    // Only the horizontal scale is taken over, so a model mirrored with -1 leaves a mirrored
    // ghost.
    copy->setScaleX(model.getScaleX());
    copy->setOpacity(SelfShadow::kOpacity);
    copy->setColor(SelfShadow::kTint);
    return copy;
}

}  // namespace

std::shared_ptr<SelfShadow> SelfShadow::create(engine::Node* parent, Times times, const std::shared_ptr<Actor>& actor) {
    if (!parent || !actor || !showsEffectOf(actor.get())) return nullptr;
    const auto& model = actor->getModel();
    if (!model || !model->getSprite()) return nullptr;
    auto trail = std::make_shared<SelfShadow>();
    trail->actor_ = actor;
    trail->times_ = times;
    trail->node_ = engine::Node::create();
    parent->addChild(trail->node_, kZOrder);
    // A strong pointer in the callback would make the trail own itself through its timer.
    std::weak_ptr<SelfShadow> weak = trail;
    trail->timer_.start(kInterval, [weak](float dt) {
        if (auto self = weak.lock()) self->tick(dt);
    });
    return trail;
}

void SelfShadow::tick(float dt) {
    elapsed_ += dt;
    // With `time` 0.2, ticks at 0.07 and 0.14 leave a ghost and the one at 0.21 does not; from
    // then on the trail only waits for `endTime`.
    if (elapsed_ < times_.time && !addGhost()) {
        destroy();
        return;
    }
    if (elapsed_ >= times_.endTime) destroy();
}

bool SelfShadow::addGhost() {
    auto actor = actor_.lock();
    if (!actor || !EntityManager::instance().isEntityExist(actor.get())) return false;
    const auto& model = actor->getModel();
    if (!model || !model->getSprite()) return false;
    auto ghost = engine::Node::create();
    // The fade runs on this holder node, so the copies inside fade only because opacity cascades.
    ghost->setCascadeOpacityEnabled(true);
    ghost->setPosition(actor->getPos().value_or(engine::Vec2{}));
    const engine::Vec2 lift = actor->getModelRoot() ? actor->getModelRoot()->getPosition() : engine::Vec2{};
    if (auto weapon = actor->getWeaponModel();
        weapon && !EntityManager::instance().forceHideOtherAvatarEffect(actor.get())) {
        if (auto copy = ghostOf(*weapon)) {
            copy->setPosition(lift);
            ghost->addChild(copy);
        }
    }
    if (auto copy = ghostOf(*model)) {
        copy->setPosition(lift);
        ghost->addChild(copy);
    }
    node_->addChild(ghost);
    ghost->runAction(engine::Sequence::create(
        {engine::DelayTime::create(LIFE), engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()}));
    return true;
}

std::size_t SelfShadow::ghostsShown() const {
    return node_ ? node_->getChildrenCount() : 0;
}

void SelfShadow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Clearing the actor's entry below may drop the last owner, so this pointer keeps the object
    // alive to the end.
    auto keep = shared_from_this();
    timer_.stop();
    // The entry may already hold a newer trail, which must stay.
    if (auto actor = actor_.lock(); actor && actor->effects().get(kEffectKey).get() == this) {
        actor->effects().set(kEffectKey, nullptr);
    }
    if (node_) {
        node_->removeFromParent();
        node_.reset();
    }
}

void SelfShadow::setVisible(bool visible) {
    if (node_) node_->setVisible(visible);
}
