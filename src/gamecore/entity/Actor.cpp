// The actor core: construction with its parts, the frame tick, the
// model-load hook, motion blur and the animations by name.
#include "gamecore/entity/Actor.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "common/Log.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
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

Actor::Actor(std::int64_t handle, int entityType) : Entity(handle, entityType) {}

Actor::~Actor() {
    stopTick();
}

// Locking the weak reference yields null while no shared_ptr owns the actor, as in its constructor
// or destructor, where shared_from_this would throw.
std::shared_ptr<Actor> Actor::sharedActor() {
    return std::static_pointer_cast<Actor>(weak_from_this().lock());
}

std::weak_ptr<Actor> Actor::weakActor() {
    return sharedActor();
}

// ---- creation and the frame tick ----

void Actor::startTick() {
    // The place check makes repeated calls harmless: an actor already in the tick list isn't
    // joined twice.
    if (!isTicking()) ActorTicks::join(*this);
}

void Actor::stopTick() {
    ActorTicks::leave(*this);
}

void Actor::onCreateFinish() {
    startTick();
    parts_.hpBar().allow();
    if (EntityManager::isPlayer(this)) setHpBarVisible(true);
    Entity::onCreateFinish();
}

void Actor::tick(float dt) {
    // An actor that is dying but not yet lying dead still passes, so its queue keeps advancing.
    if (!isValid() || life_.isDeadFinish()) return;
    parts_.actionManager().tick(dt);
}

// ---- HP bar ----

void Actor::setHpBarVisible(bool visible) {
    parts_.hpBar().setVisible(visible);
}

const std::shared_ptr<HPBar>& Actor::getHpBar() const {
    return parts_.hpBar().bar();
}

// ---- the body model ----

void Actor::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    // The effects belonged to the previous model.
    removeAllEffect();
    Entity::onModelLoadFinishCB(std::move(model));
    // Unset hp doesn't count as 0. This comes after the base step because doAction refuses while
    // model_ is null, so a death that came before the model is played here.
    if (hp_ && *hp_ == 0) {
        startDead();
        doAction("dead");
    }
}

// ---- skills ----

void Actor::setID(std::int32_t id) {
    Entity::setID(id);
    // The hook runs after the base has taken the id, so an override can build its skills from it.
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
    // Asking through effectsIfMade avoids making the part just to empty it.
    if (ActorEffects* effects = parts_.effectsIfMade()) effects->removeAll();
}

// ---- animations ----

void Actor::doAttack(int index) {
    doAction("attack" + std::to_string(index));
    // Runs whatever doAction returned, so the root's actions stop even with no model loaded.
    rootStopAllActions();
}

bool Actor::doAction(std::string_view name) {
    if (!model_) return false;
    // The name is kept without its direction: "attack1" with getDirStr() 3 is stored as "attack1"
    // and played as "attack1_3". A refused call leaves the earlier name in place.
    doingAction_ = std::string(name);
    doModelAction(doingAction_ + "_" + std::to_string(getDirStr()));
    return true;
}

void Actor::doModelAction(std::string_view name) {
    if (!model_ || name.empty()) return;
    // Left unset unless the skill in use needs repeating; false is never passed, so playByName can
    // tell "no wish" from "loop".
    std::optional<bool> loop;
    const ActorSkills* skills = parts_.skillsIfMade();
    const auto usingSkill = skills ? skills->getUsingSkillId() : std::nullopt;
    if (usingSkill && ActionConfig::getNeedRepeat(*usingSkill)) loop = true;
    model_->playByName(name, loop);
}

std::string Actor::currentModelAction() const {
    // Built from the facing at the time of the call, so after a turn it can differ from the name
    // last played.
    return doingAction_ + "_" + std::to_string(getDirStr());
}

void Actor::resetCurAction() {
    parts_.actionManager().resetCurAction();
}

// ---- display caps ----

const std::shared_ptr<engine::Sprite>& Actor::getDisplaySprite() const {
    // A static null pointer gives the returned reference something that outlives the call.
    static const std::shared_ptr<engine::Sprite> none;
    return none;
}

const std::shared_ptr<StaticMonsterModel>& Actor::getStaticModel() const {
    static const std::shared_ptr<StaticMonsterModel> none;
    return none;
}

void Actor::setHideAll(bool hide) {
    // The flag is recorded even without a root, so isHide() answers correctly before there is a
    // node to hide.
    isHideAll_ = hide;
    if (getRoot()) getRoot()->setVisible(!hide);
}
