// Actor states: the glue to the action queue, the state tests, the dead
// states, idling and destruction.
#include "engine/render/Sprite.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorHpBar.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {
constexpr float kLieSeconds = 1.0f;
}  // namespace

// ---- the action queue ----

void Actor::add_action_queue(std::vector<std::shared_ptr<ActionBase>> queue) {
    if (!isExist_) return;
    parts_.actionManager().add_action_queue(std::move(queue));
    startTick();
}

bool Actor::isIdle() const {
    return parts_.actionManager().isIdle();
}

bool Actor::canAddAction() const {
    return parts_.actionManager().canAddAction();
}

bool Actor::isMoving() const {
    return parts_.actionManager().isMoving();
}

void Actor::stopAllActions() {
    stopMove();
    rootStopAllActions();
    parts_.actionManager().stopAllActions();
}

void Actor::idle() {
    if (!isModelLoadFinish() || doingAction_ == "idle" || isDead()) return;
    if (auto current = parts_.actionManager().getCurrAction()) {
        current->stop_action();
        if (parts_.actionManager().getCurrAction() == current) parts_.actionManager().onActionFinish();
    }
    rootStopAllActions();
    doAction("idle");
}

// ---- state tests and dead states ----

bool Actor::canHitBack() const {
    return life_.canHitBack();
}

void Actor::onLie() {
    if (!life_.isDead() || life_.isDeadFinish()) return;
    if (EntityManager::isPlayer(this)) {
        die();
        return;
    }
    if (model_) model_->fadeOut(kLieSeconds);
    std::weak_ptr<Actor> weak = weakActor();
    liecb_.start(kLieSeconds, [weak](float) {
        if (auto self = weak.lock()) self->die();
    });
}

void Actor::die() {
    life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    // The server revives players on its own; a hero whose hit points came
    // back while its timers were held is alive again.
    if (EntityManager::instance().isPlayerAvatar(this) && hp_ && *hp_ > 0) {
        life().setDeadState(DEAD_STATE::DEADSTATE_NONE);
        parts_.hpBar().reset(*hp_, maxHp_.value_or(0));
    }
}

// ---- speech bubble ----

void Actor::talk(std::string_view text) {
    bubble().talk(text);
}

// ---- looks and destruction ----

void Actor::resetModel() {
    if (model_) model_->resetModel();
    if (auto weapon = getWeaponModel()) weapon->resetModel();
}

void Actor::destroy() {
    parts_.hpBar().cancelPending();
    isExist_ = false;
    stopAllActions();
    stopTick();
    removeAllEffect();
    if (model_) {
        model_->remove();
        model_.reset();
    }

    auto& registry = EntityManager::instance();
    for (const auto& watcher : {std::static_pointer_cast<Entity>(registry.get_player_avatar()),
                                registry.get_player_pet(), registry.get_player_child()}) {
        if (watcher && watcher.get() != this && watcher->asActor()) watcher->asActor()->onEntityDie(this);
    }

    // Pending presentations, hit effects, the shading restore and the labels.
    if (auto* hurt = parts_.hurtIfMade()) hurt->destroy();
    if (auto* bubble = parts_.bubbleIfMade()) bubble->destroy();
    if (const auto& shadow = getShadowNode()) shadow->removeFromParent();
    liecb_.cancel();
    parts_.hpBar().destroy();
    // The hit-stop's resume and the three-realms release button.
    if (auto* skills = parts_.skillsIfMade()) skills->destroy();
    if (auto* buffs = parts_.buffsIfMade()) buffs->destroy();
    Entity::destroy();
}
