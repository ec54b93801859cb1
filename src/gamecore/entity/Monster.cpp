/*
 * Turns a monster-table row into behaviour and carries a monster from model load to removal. setID
 * has to come before setModelID, because the flags it sets choose between a still image and an
 * animation and decide whether model id 0 is replaced. An animation goes through createModel,
 * perhaps a timer, then startModelLoad and onModelLoadFinishCB, where it is shown and made
 * clickable. Death starts a delayed removal through the registry, and destroy stops whatever is
 * still pending before the actor's own teardown.
 */
#include "gamecore/entity/Monster.h"

#include <fmt/format.h>

#include <cmath>
#include <random>
#include <string>

#include "common/helpers/ResourceHelper.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/EntityWatch.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// [0, 1): the random part of the delayed model load.
float randomUnit() {
    // Static, so the generator is seeded once and later calls continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

}  // namespace

// ---- StaticMonsterModel ----

StaticMonsterModel::StaticMonsterModel(std::shared_ptr<engine::Sprite> sprite) : sprite_(std::move(sprite)) {}

// The tint replaces the sprite's program and stays until resumeGLProgramState is called.
void StaticMonsterModel::highLightAdd() {
    if (!sprite_) return;
    const auto& c = ActionConfig::getHurtColor();
    sprite_->setGLProgramState(shader_helper::HighLightAdd(c[0], c[1], c[2], c[3]));
}

void StaticMonsterModel::resumeGLProgramState() {
    if (sprite_) sprite_->setGLProgramState(engine::GLProgramState::getDefault());
}

engine::Size StaticMonsterModel::getContentSize() const {
    return sprite_ ? sprite_->getContentSize() : engine::Size{};
}

void StaticMonsterModel::setVisible(bool visible) {
    if (sprite_) sprite_->setVisible(visible);
}

bool StaticMonsterModel::isVisible() const {
    return sprite_ && sprite_->isVisible();
}

// ---- Monster ----

Monster::Monster(std::int64_t handle, int entityType) : Actor(handle, entityType) {
    needFadeIn_ = true;
    isHideAll_ = false;
}

// Every table-driven field goes back to its default first, so a monster given a second id keeps
// nothing of the first row, even when the new id has no row.
void Monster::setID(std::int32_t id) {
    Actor::setID(id);
    monsterType_.reset();
    entityTypeClient_ = 0;
    denyAttackedByActor_ = false;
    canHitBack_ = true;
    isBoss_ = false;
    isStaticMonster_ = false;
    hideNameLabel_ = false;
    isGodSpellMonster_ = false;

    const MonsterRow* row = MonsterConfig::getMonsterById(id);
    if (!row) return;
    monsterType_ = row->monsterType;
    entityTypeClient_ = row->entityTypeClient;
    denyAttackedByActor_ = row->DenyAttackedByActor;
    // Comes before the switch on the kind, which has the last word: an elite whose row says
    // DenyHitBack = false is set to true here and to false below.
    if (row->DenyHitBack) canHitBack_ = !*row->DenyHitBack;
    switch (row->monsterType) {
        case MONSTER_TYPE::BOSS:
        case MONSTER_TYPE::WORLD_BOSS:
            isBoss_ = true;
            canHitBack_ = false;
            break;
        case MONSTER_TYPE::ELITE:
            canHitBack_ = false;
            break;
        default:
            break;
    }
    // Independent of the kind above: a boss with client kind 70 is still a boss, only without a
    // name label.
    switch (row->entityTypeClient) {
        case kClientStatic:
            isStaticMonster_ = true;
            break;
        case kClientNoName:
            hideNameLabel_ = true;
            break;
        case kClientGodSpell:
            isGodSpellMonster_ = true;
            hideNameLabel_ = true;
            break;
        default:
            break;
    }
}

// The model's ban is asked first and overrides the actor's own flag.
bool Monster::getCanAttack() const {
    if (MonsterConfig::getNoAttack(modelId_)) return false;
    return Actor::getCanAttack();
}

// ---- model ----

void Monster::setModelID(int modelId, bool immediately) {
    int id = modelId;
    if (isGodSpellMonster_ && id == 0) {
        if (auto own = MonsterConfig::getMonsterModelId(id_)) id = *own;
    }
    // Setting the current id again loads nothing. An id of 0 creates nothing either but is still
    // stored, so the next positive id counts as new.
    if (id > 0 && id != modelId_) createModel(id, immediately);
    modelId_ = id;
    // Runs after createModel, so for a still image a size from the table replaces the sprite's own
    // size set there.
    if (auto size = MonsterConfig::getEntitySize(id)) {
        setEntityModelSize(size->width, size->height);
        placeHeadRoot();
    }
}

// An animation model takes precedence. A still image stands on its bottom edge, so its height is
// where the head root goes: a height of 120 puts it at y = 120.
void Monster::placeHeadRoot() {
    if (model_) {
        updateModelSize();
    } else if (staticModel_) {
        setHeadRootAt(0.0f, getEntityModelSize().height);
    }
}

bool Monster::loadsAtOnce(bool immediately) const {
    if (immediately || SceneManager::instance().isFuben()) return true;
    // Outside a dungeon the hero's level decides: below the configured level the model loads at
    // once. An unknown level counts as 0, and without a hero the load is delayed.
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return false;
    return hero->getLevel().value_or(0) < MonsterConfig::getEntitySizeConfig().hpBarDelayShowLevel;
}

void Monster::createModel(int modelId, bool immediately) {
    if (!isValid()) return;
    // Only the newest model may arrive.
    modelLoadTimer_.stop();
    modelLoadDelay_.reset();
    if (isStaticMonster_) {
        auto sprite = engine::Sprite::create(fmt::format("frame/monster/{}/0.png", modelId));
        // Bottom centre, so the image stands on the entity's position as on its feet.
        sprite->setAnchorPoint({0.5f, 0.0f});
        if (displaySprite_) displaySprite_->removeFromParent();
        getRoot()->addChild(sprite);
        displaySprite_ = sprite;
        staticModel_ = std::make_shared<StaticMonsterModel>(sprite);
        const engine::Size size = sprite->getContentSize();
        setEntityModelSize(size.width, size.height);
        placeHeadRoot();
        if (hidesMonsters()) sprite->setVisible(false);
        // Held weakly, so the click handler does not keep the monster alive.
        std::weak_ptr<Entity> weak = weak_from_this();
        touch().registerClickEvent([weak] {
            if (auto self = std::static_pointer_cast<Monster>(weak.lock())) self->onSpriteClick();
        });
    } else {
        const std::string path = fmt::format("frame_res/csb/monster/{}/act_all.csb", modelId);
        if (loadsAtOnce(immediately)) {
            startModelLoad(path);
        } else {
            // The random part is below 1, so the wait runs from 0.3 s to under 1.3 s, or from 1.5
            // s to under 2.5 s when crowded.
            const float delay =
                randomUnit() + (EntityManager::instance().avatarIsOver() ? kLoadDelayCrowded : kLoadDelayBase);
            modelLoadDelay_ = delay;
            std::weak_ptr<Entity> weak = weak_from_this();
            modelLoadTimer_.start(delay, [weak, path](float) {
                if (auto self = std::static_pointer_cast<Monster>(weak.lock())) self->onModelLoadTimer(path);
            });
        }
    }
    resourceHelper::addLoadedMonsterID(modelId);
    const engine::Vec2 at = SceneManager::instance().mapPosToGLPos(getMapX(), getMapY());
    buffs().checkTranslucent(at.x, at.y);
}

void Monster::onModelLoadTimer(const std::string& path) {
    // An idle timer means the load was stopped or has already started, so a stray call does
    // nothing.
    if (modelLoadTimer_.isIdle()) return;
    modelLoadTimer_.stop();
    startModelLoad(path);
}

void Monster::startModelLoad(const std::string& path) {
    std::weak_ptr<Entity> weak = weak_from_this();
    auto model = CsbFileAction::create(getModelRoot().get(), path,
                                       [weak](const std::shared_ptr<CsbFileAction>& file, int, std::optional<int>) {
                                           auto self = std::static_pointer_cast<Monster>(weak.lock());
                                           if (!self) return;
                                           // Cleared only when the arrival is the load being held;
                                           // an older one must not drop the newer load.
                                           if (self->loadingModel_ == file) self->loadingModel_.reset();
                                           self->onModelLoadFinishCB(file);
                                       });
    // A node from the cache has arrived already; a load in the background is
    // held until it does (dropping it cancels the load).
    loadingModel_ = model->isLoaded() ? nullptr : model;
}

void Monster::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    if (!isValid() || !model) return;
    // The replaced model is removed before the actor takes the new one. The comparison protects a
    // model that is reported a second time.
    if (model_ && model_ != model) model_->remove();
    model->setPosition(0.0f, 0.0f);
    Actor::onModelLoadFinishCB(model);
    if (hidesMonsters()) {
        model->setVisible(false);
    } else {
        model->setVisible(true);
        // The flag is not cleared here, so a later model of the same monster fades in too, unless
        // setNeedFadeIn turned it off.
        if (needFadeIn_) {
            model->setOpacity(0);
            model->fadeIn(kFadeInSeconds);
        }
    }
    std::weak_ptr<Entity> weak = weak_from_this();
    touch().registerClickEvent([weak] {
        if (auto self = std::static_pointer_cast<Monster>(weak.lock())) self->onModelClick();
    });
    model->resumeGLProgramState();
}

// ---- life ----

void Monster::onCreateFinish() {
    Actor::onCreateFinish();
    const auto& label = getNameLabel();
    // Returns before the colouring, and the shadow is hidden along with the label.
    if (hideNameLabel_) {
        if (label) label->setVisible(false);
        if (const auto& shadow = getShadowNode()) shadow->setVisible(false);
        return;
    }
    if (!label) return;
    // A monster without a kind is coloured as an ordinary one.
    switch (monsterType_.value_or(MONSTER_TYPE::NORMAL)) {
        case MONSTER_TYPE::BOSS:
        case MONSTER_TYPE::WORLD_BOSS:
            label->setTextColor(engine::Color4B(kBossColour, 255));
            break;
        case MONSTER_TYPE::ELITE:
            label->setTextColor(engine::Color4B(kEliteColour, 255));
            break;
        case MONSTER_TYPE::COLLECTABLE:
            label->setTextColor(engine::Color4B(kCollectableColour, 255));
            break;
        default:
            label->setTextColor(engine::Color4B(kOrdinaryColour, 255));
            label->enableOutline(kOrdinaryOutline, 1);
            break;
    }
}

// A model still on its way is dropped, so it cannot appear on a dying monster. One already shown
// stays until the removal.
void Monster::startDead() {
    Actor::startDead();
    modelLoadTimer_.stop();
    loadingModel_.reset();
    std::weak_ptr<Entity> weak = weak_from_this();
    delayDeadCB_.start(kDelayDeadSeconds, [weak](float) {
        auto self = weak.lock();
        if (!self) return;
        auto& registry = EntityManager::instance();
        // Only this monster: the handle may belong to another entity by now.
        if (registry.get_entity(self->getHandle()) == self) registry.destroy_entity(self->getHandle());
    });
}

void Monster::destroy() {
    delayDeadCB_.cancel();
    modelLoadTimer_.stop();
    fastMoveCB_.cancel();
    loadingModel_.reset();
    Actor::destroy();
}

// ---- actions and display ----

bool Monster::doAction(std::string_view name) {
    // Reports failure without reaching the actor, since a still image has no actions to play.
    if (isStaticMonster_) return false;
    return Actor::doAction(name);
}

void Monster::fastMove(float mapX, float mapY) {
    if (!isValid()) return;
    const engine::Vec2 target = SceneManager::instance().mapPosToGLPos(mapX, mapY);
    // Without a position the slide starts at its target and takes 0 s. Otherwise distance sets the
    // time: 200 px at 400 px/s take 0.5 s.
    const engine::Vec2 from = getPos().value_or(target);
    const float seconds = std::hypot(target.x - from.x, target.y - from.y) / kFastMoveSpeed;
    idle();
    getRoot()->runAction(engine::MoveTo::create(seconds, target));
    if (model_) model_->setTimeSpeed(kFastMoveTimeScale);
    std::weak_ptr<Entity> weak = weak_from_this();
    fastMoveCB_.start(seconds, [weak](float) {
        auto self = weak.lock();
        // The model is asked for again at the end, since it may have been replaced or gone during
        // the slide.
        if (self && self->getModel()) self->getModel()->setTimeSpeed(1.0f);
    });
}

void Monster::onModelClick() {
    // The body stays clickable for the seconds before its removal, so the dead are turned away
    // here.
    if (isDead()) return;
    if (auto* watch = EntityWatch::port.get()) watch->otherPlayerCleared();
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->setTarget(shared_from_this());
}

void Monster::onSpriteClick() {
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->setTarget(shared_from_this());
}

// ---- the boss bar ----

void Monster::updateHPBar(std::optional<std::int64_t> hp, std::optional<std::int64_t> maxHp) {
    Actor::updateHPBar(hp, maxHp);
    if (!isBoss_ || !EntityManager::instance().isPlayerAvatarTarget(this)) return;
    // Each value falls back to the monster's own, then to 0: updateHPBar(500) on a boss with a
    // maximum of 2000 shows 500 of 2000.
    setBossHp(true, hp.value_or(hp_.value_or(0)), maxHp.value_or(maxHp_.value_or(0)));
}

void Monster::setBossHp(bool show, std::int64_t hp, std::int64_t maxHp) {
    auto* hud = HeroHud::port.get();
    if (!hud || !hud->isOpen()) return;
    // The announced destruction outweighs `show`: even a call with true hides the bar.
    if (isNotifyDestroy()) {
        hud->showBossHpBar(false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        return;
    }
    const std::string name = getName().value_or(std::string());
    hud->showBossHpBar(show, name, hp, maxHp, getLevel());
}
