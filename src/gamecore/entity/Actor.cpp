// The actor core: construction with its parts, the frame tick, the
// model-load hook, motion blur and the animations by name.
#include "gamecore/entity/Actor.h"

#include <utility>

#include "common/Log.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/actor/ActorHpBar.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "outside/HPBar.h"

Actor::Actor(std::int64_t handle, int entityType)
    : Entity(handle, entityType),
      actionManager_(std::make_unique<ActionManager>(*this)),
      movement_(std::make_unique<ActorMovement>(*this)),
      skills_(std::make_unique<ActorSkills>(*this)),
      hurt_(std::make_unique<ActorHurt>(*this)),
      buffs_(std::make_unique<ActorBuffs>(*this)),
      hpBar_(std::make_unique<ActorHpBar>(*this)),
      touch_(std::make_unique<ActorTouch>(*this)),
      bubble_(std::make_unique<ActorBubble>(*this)),
      effects_(std::make_unique<ActorEffects>()),
      facing_(std::make_unique<ActorFacing>(*this)) {}

Actor::~Actor() = default;

std::shared_ptr<Actor> Actor::sharedActor() {
    return std::static_pointer_cast<Actor>(weak_from_this().lock());
}

std::weak_ptr<Actor> Actor::weakActor() {
    return sharedActor();
}

// ---- creation and the frame tick ----

void Actor::startTick() {
    if (!tickTimer_.isIdle()) return;
    std::weak_ptr<Actor> weak = weakActor();
    tickTimer_.start(0.0f, [weak](float dt) {
        if (auto self = weak.lock()) self->onTickTimer(dt);
    });
}

void Actor::onTickTimer(float dt) {
    tick(dt);
}

void Actor::onCreateFinish() {
    startTick();
    hpBar_->allow();
    if (EntityManager::isPlayer(this)) setHpBarVisible(true);
    Entity::onCreateFinish();
}

void Actor::tick(float dt) {
    if (!isValid() || life_.isDeadFinish()) return;
    actionManager_->tick(dt);
}

// ---- HP bar ----

void Actor::setHpBarVisible(bool visible) {
    hpBar_->setVisible(visible);
}

const std::shared_ptr<HPBar>& Actor::getHpBar() const {
    return hpBar_->bar();
}

// ---- the body model ----

void Actor::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    // The effects belonged to the previous model.
    removeAllEffect();
    Entity::onModelLoadFinishCB(std::move(model));
    if (hp_ && *hp_ == 0) {
        startDead();
        doAction("dead");
    }
}

// ---- skills ----

void Actor::setID(std::int32_t id) {
    Entity::setID(id);
    initSkill();
}

// ---- motion blur ----

void Actor::startMotionBlur() {
    if (model_) model_->motionBlur();
    if (auto weapon = getWeaponModel()) weapon->motionBlur();
}

void Actor::endMotionBlur() {
    if (model_) model_->stopMotionBlur();
    if (auto weapon = getWeaponModel()) weapon->stopMotionBlur();
}

// ---- attached effects ----

void Actor::removeAllEffect() {
    effects_->removeAll();
}

// ---- animations ----

void Actor::doAttack(int index) {
    doAction("attack" + std::to_string(index));
    rootStopAllActions();
}

bool Actor::doAction(std::string_view name) {
    if (!model_) return false;
    doingAction_ = std::string(name);
    doModelAction(doingAction_ + "_" + std::to_string(getDirStr()));
    return true;
}

void Actor::doModelAction(std::string_view name) {
    if (!model_ || name.empty()) return;
    std::optional<bool> loop;
    const auto usingSkill = skills().getUsingSkillId();
    if (usingSkill && ActionConfig::getNeedRepeat(*usingSkill)) loop = true;
    model_->playByName(name, loop);
}

std::string Actor::currentModelAction() const {
    return doingAction_ + "_" + std::to_string(getDirStr());
}

void Actor::resetCurAction() {
    actionManager_->resetCurAction();
}

// ---- display caps ----

const std::shared_ptr<engine::Sprite>& Actor::getDisplaySprite() const {
    static const std::shared_ptr<engine::Sprite> none;
    return none;
}

const std::shared_ptr<StaticMonsterModel>& Actor::getStaticModel() const {
    static const std::shared_ptr<StaticMonsterModel> none;
    return none;
}

void Actor::setHideAll(bool hide) {
    isHideAll_ = hide;
    if (getRoot()) getRoot()->setVisible(!hide);
}
