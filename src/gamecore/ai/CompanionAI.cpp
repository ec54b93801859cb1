/*
 * Decides what a companion does each time it falls idle, by queueing moves, rests and attack
 * requests on it. think picks one behaviour in a fixed order of priority, and each behaviour looks
 * the companion and the hero up again and does nothing if a needed one is gone. Between calls the
 * AI remembers only handles, an identity pointer and whether the last attack turn sent a request.
 */
#include "gamecore/ai/CompanionAI.h"

#include <cmath>

#include "common/utils/RandomDraw.h"
#include "common/utils/Utils.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// An entity's position in map pixels (the stored one while it has no node).
engine::Vec2 mapPosOf(const Entity& e) {
    if (const auto pos = e.getPos()) return SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
    return {e.getMapX(), e.getMapY()};
}

}  // namespace

// The owner's address is kept for comparison and is not dereferenced, so it may outlive the
// companion. The hero's handle may still be none here; master fills it in later.
CompanionAI::CompanionAI(const Actor& owner)
    : ownerHandle_(owner.getHandle()),
      ownerIdentity_(&owner),
      masterHandle_(EntityManager::instance().get_player_avatar_handle()) {}

std::shared_ptr<Actor> CompanionAI::owner() const {
    auto entity = EntityManager::instance().get_entity(ownerHandle_);
    // Another entity under the same handle is not this AI's companion.
    if (!entity || entity.get() != ownerIdentity_ || !entity->isValid()) return nullptr;
    return std::dynamic_pointer_cast<Actor>(entity);
}

std::shared_ptr<PlayerAvatar> CompanionAI::master() const {
    auto& registry = EntityManager::instance();
    // A companion made before the hero takes the hero that came later.
    if (!masterHandle_) masterHandle_ = registry.get_player_avatar_handle();
    // Once found, the handle is kept: a hero registered later under another handle is not picked
    // up.
    if (!masterHandle_) return nullptr;
    auto hero = std::dynamic_pointer_cast<PlayerAvatar>(registry.get_entity(*masterHandle_));
    return hero && hero->isValid() ? hero : nullptr;
}

bool CompanionAI::think() {
    if (!isSwitchOn() || SceneManager::instance().isTeleportScene()) return false;
    const auto self = owner();
    const auto hero = master();
    if (!self || !hero) return false;

    auto& registry = EntityManager::instance();
    auto target = hero->getTarget();
    if (!target) target = self->getTarget();
    // A target that has left the registry is no target at all.
    if (target && !registry.isEntityExist(target)) target.reset();
    // The qualified call runs Actor's own setTarget even if the companion's class overrides it.
    // The local target stays set for the test below.
    if (target && target->isDead()) self->Actor::setTarget(nullptr);

    // Battle comes before distance, so a companion far from the hero still attacks first. The step
    // counts as taken even when attack turns the target down.
    if (target && ACTOR_STATE::has(hero->getState(), ACTOR_STATE::esStateBattle)) {
        attack(target);
        return true;
    }
    const auto selfPos = self->getPos();
    const auto heroPos = hero->getPos();
    if (selfPos && heroPos && std::hypot(heroPos->x - selfPos->x, heroPos->y - selfPos->y) > kFollowDistance) {
        follow();
        return true;
    }
    // With no monster found the step still counts as taken, so an auto-fighting hero's companion
    // never reaches the draw below.
    if (hero->isAutoFight()) {
        if (auto monster = registry.find_nearest_target_by_type(self.get(), EntityConfig::TYPE_MONSTER)) {
            attack(monster);
        }
        return true;
    }
    // Of the 50 values, 1 leads to talk, 3 to a stroll and 46 to a rest.
    const int draw = randomdraw::whole(kDrawLow, kDrawHigh);
    if (draw == 1) {
        talk();
    } else if (draw <= 4) {
        walk();
    } else {
        rest();
    }
    return true;
}

void CompanionAI::follow() {
    const auto self = owner();
    const auto hero = master();
    // While the hero cannot be controlled nothing is queued, so the companion decides again on its
    // next idle frame.
    if (!self || !hero || !hero->getCanControl()) return;
    const auto selfPos = self->getPos();
    const auto heroPos = hero->getPos();
    if (!selfPos || !heroPos) return;
    // Short of the hero on the straight line; the companion's own place when
    // that tile cannot be walked on.
    const auto goal = Utils::calCanMoveShortestDistancePoint(*selfPos, *heroPos, kFollowStopShort);
    // The goal is in scene coordinates, while the move is given map pixels.
    const auto map = SceneManager::instance().GLPosToMapPos(goal.x, goal.y);
    ActionCommond::move(self, map.x, map.y);
}

void CompanionAI::rest() {
    if (const auto self = owner()) ActionCommond::rest(self, kRestSeconds);
}

void CompanionAI::talk() {
    const auto self = owner();
    if (!self) return;
    if (const auto line = talkLine()) self->talk(*line);
    ActionCommond::rest(self, kTalkRestSeconds);
}

void CompanionAI::walk() {
    const auto self = owner();
    const auto hero = master();
    if (!self || !hero || !hero->getCanControl()) return;
    const auto around = mapPosOf(*hero);
    // Separate draws per axis make the area a square around the hero, reaching 100 pixels each
    // way.
    const float dx = static_cast<float>(randomdraw::whole(-kStrollRange, kStrollRange));
    const float dy = static_cast<float>(randomdraw::whole(-kStrollRange, kStrollRange));
    ActionCommond::move(self, around.x + dx, around.y + dy);
}

void CompanionAI::attack(const std::shared_ptr<Entity>& target) {
    const auto self = owner();
    const auto hero = master();
    if (!self || !hero || !target) return;
    // The turn after a request only pauses, whatever the target is now. Against one steady target
    // this gives a request, 0.1 s, a pause of 0.5 s, then the next request.
    if (hasAttack_) {
        hasAttack_ = false;
        ActionCommond::rest(self, kPauseRestSeconds);
        return;
    }
    // Refused: no request and no rest, the next idle frame thinks again.
    if (!hero->canAttackTarget(target.get()) || hero->getStopControlBuff()) return;
    // Set only once the request is allowed, so a refused turn is not followed by the long pause.
    hasAttack_ = true;
    const auto at = mapPosOf(*target);
    requestAttack(target->getHandle(), static_cast<int>(at.x), static_cast<int>(at.y));
    ActionCommond::rest(self, kRequestRestSeconds);
}
