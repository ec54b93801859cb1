/*
 * Builds the bar only when it is first wanted: setVisible starts a timer, the timer runs create,
 * and later calls act on the bar itself. Until a bar exists, update and reset do nothing, because
 * create reads the actor's hit points at that moment.
 */
#include "gamecore/entity/actor/ActorHpBar.h"

#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/HPBar.h"

int ActorHpBar::delayShowLevel() {
    // The table answers 50 when it has no such key.
    return MonsterConfig::getEntitySizeConfig().hpBarDelayShowLevel;
}

void ActorHpBar::setVisible(bool visible) {
    if (!allowed_) return;
    if (bar_) {
        bar_->setVisible(visible);
        return;
    }
    // Hiding a bar that does not exist changes nothing, and a repeated wish does not restart a
    // running timer.
    if (!visible || !createTimer_.isIdle() || actor_.isDead()) return;
    visible_ = visible;
    // Without a hero yet the bar comes at once.
    auto hero = EntityManager::instance().get_player_avatar();
    const int heroLevel = hero ? hero->getLevel().value_or(0) : 0;
    // The threshold itself is not late: with 50, a level 50 hero waits 0 s and a level 51 hero 3
    // s.
    const bool late = heroLevel > delayShowLevel() && !SceneManager::instance().isFuben();
    std::weak_ptr<Entity> weak = actor_.weak_from_this();
    createTimer_.start(late ? kDelaySeconds : 0.0f, [this, weak](float) {
        if (weak.lock()) create();
    });
}

void ActorHpBar::create() {
    // A direct call also ends the pending creation, so the timer cannot come back for a second
    // bar.
    createTimer_.cancel();
    if (!actor_.isValid() || bar_) return;
    bar_ = HPBar::create(actor_.getHeadRoot().get(), kWidth, kHeight);
    if (!bar_) return;
    bar_->set_hp(actor_.getHp().value_or(0), actor_.getMaxHp().value_or(0));
    bar_->setVisible(visible_.value_or(true));
    visible_.reset();
}

void ActorHpBar::update(std::optional<std::int64_t> hp, std::optional<std::int64_t> maxHp) {
    if (!bar_) return;
    // With just one of the two values given, both are taken from the actor.
    if (hp && maxHp) {
        bar_->update_hp(*hp, *maxHp);
    } else {
        bar_->set_hp(actor_.getHp().value_or(0), actor_.getMaxHp().value_or(0));
    }
}

void ActorHpBar::reset(std::int64_t hp, std::int64_t maxHp) {
    if (bar_) bar_->resetHP(hp, maxHp);
}

void ActorHpBar::destroy() {
    createTimer_.cancel();
    if (bar_) {
        bar_->destroy();
        bar_.reset();
    }
}
