// The actor core: construction with its parts, the frame tick, the HP bar,
// the model-load hook, the touch area, target and selection circle, motion
// blur, attached effects and the animations by name.
#include "gamecore/entity/Actor.h"

#include <utility>

#include "common/Log.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/HPBar.h"

namespace {
constexpr const char* kSelectCircle = "nopack/select_circle.png";
constexpr int kSelectCircleZ = -2;
}  // namespace

Actor::Actor(std::int64_t handle, int entityType)
    : Entity(handle, entityType),
      actionManager_(std::make_unique<ActionManager>(*this)),
      movement_(std::make_unique<ActorMovement>(*this)),
      skills_(std::make_unique<ActorSkills>(*this)),
      hurt_(std::make_unique<ActorHurt>(*this)),
      buffs_(std::make_unique<ActorBuffs>(*this)) {}

Actor::~Actor() = default;

std::shared_ptr<Actor> Actor::sharedActor() {
    return std::static_pointer_cast<Actor>(weak_from_this().lock());
}

std::weak_ptr<Actor> Actor::weakActor() {
    return sharedActor();
}

int Actor::hpBarDelayShowLevel() {
    // The table answers 50 when it has no such key.
    return MonsterConfig::getEntitySizeConfig().hpBarDelayShowLevel;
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
    needHPBar_ = true;
    if (EntityManager::isPlayer(this)) setHpBarVisible(true);
    Entity::onCreateFinish();
}

void Actor::tick(float dt) {
    if (!isValid() || deadState_ == DEAD_STATE::DEADSTATE_DONE) return;
    actionManager_->tick(dt);
}

// ---- HP bar ----

void Actor::setHpBarVisible(bool visible) {
    if (!needHPBar_) return;
    if (hpBar_) {
        hpBar_->setVisible(visible);
        return;
    }
    if (!visible || !hpBarCreateTimer_.isIdle() || isDead()) return;
    hpBarVisible_ = visible;
    // Without a hero yet the bar comes at once.
    auto hero = EntityManager::instance().get_player_avatar();
    const int heroLevel = hero ? hero->getLevel().value_or(0) : 0;
    const bool late = heroLevel > hpBarDelayShowLevel() && !SceneManager::instance().isFuben();
    std::weak_ptr<Actor> weak = weakActor();
    hpBarCreateTimer_.start(late ? kHpBarDelaySeconds : 0.0f, [weak](float) {
        if (auto self = weak.lock()) self->onHPBarCreated();
    });
}

void Actor::onHPBarCreated() {
    hpBarCreateTimer_.cancel();
    if (!isValid() || hpBar_) return;
    hpBar_ = HPBar::create(getHeadRoot().get(), kHpBarWidth, kHpBarHeight);
    if (!hpBar_) return;
    hpBar_->set_hp(hp_.value_or(0), maxHp_.value_or(0));
    hpBar_->setVisible(hpBarVisible_.value_or(true));
    hpBarVisible_.reset();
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

void Actor::registerClickEvent(std::function<void()> fn) {
    if (clickbtn_) return;
    const auto& still = getStaticModel();
    if ((!model_ && !still) || !getRoot()) {
        Log::logWarn("Actor:registerClickEvent: no body model yet for", getHandle());
        return;
    }
    clickbtn_ = engine::Button::create();
    clickbtn_->setScale9Enabled(true);
    clickbtn_->setContentSize(model_ ? model_->getContentSize() : still->getContentSize());
    clickbtn_->setAnchorPoint({0.5f, 0.0f});
    clickbtn_->setTouchEnabled(true);
    clickbtn_->setSwallowTouches(false);
    clickbtn_->setName("clickbtn");
    clickbtn_->addClickEventListener([fn = std::move(fn)](engine::Widget*) {
        if (fn) fn();
    });
    getRoot()->addChild(clickbtn_);
}

// ---- target ----

void Actor::addSelectEffect() {
    if (selectSpr_ || !getRoot()) return;
    selectSpr_ = engine::Sprite::create(kSelectCircle);
    selectSpr_->setName("selectSpr");
    getRoot()->addChild(selectSpr_, kSelectCircleZ);
    selectSpr_->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(1.0f, 1.1f), engine::ScaleTo::create(1.0f, 1.0f)})));
}

void Actor::removeSelectEffect() {
    if (!selectSpr_) return;
    selectSpr_->removeFromParent();
    selectSpr_.reset();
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

void Actor::setEffect(const std::string& key, std::shared_ptr<AttachedEffect> effect) {
    if (effect) {
        effects_[key] = std::move(effect);
    } else {
        effects_.erase(key);
    }
}

std::shared_ptr<AttachedEffect> Actor::getEffect(const std::string& key) const {
    auto it = effects_.find(key);
    return it == effects_.end() ? nullptr : it->second;
}

void Actor::removeAllEffect() {
    auto all = std::move(effects_);
    effects_.clear();
    for (const auto& [key, effect] : all) {
        if (effect) effect->destroy();
    }
}

// ---- animations ----

void Actor::doAttack(int index) {
    doAction("attack" + std::to_string(index));
    rootStopAllActions();
}

bool Actor::doAction(std::string_view name) {
    if (!model_) return false;
    doingAction_ = std::string(name);
    doModelAction(doingAction_ + "_" + std::to_string(resDirStr_));
    return true;
}

void Actor::doModelAction(std::string_view name) {
    if (!model_ || name.empty()) return;
    std::optional<bool> loop;
    const auto usingSkill = getUsingSkillId();
    if (usingSkill && ActionConfig::getNeedRepeat(*usingSkill)) loop = true;
    model_->playByName(name, loop);
}

std::string Actor::currentModelAction() const {
    return doingAction_ + "_" + std::to_string(resDirStr_);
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
