#include "gamecore/entity/player/PlayerAvatar.h"

#include "gamecore/entity/EntityManager.h"

bool PlayerAvatar::canAttackTarget(const Entity* candidate) const {
    if (!candidate || candidate == this) return false;
    if (EntityManager::isTeleport(*candidate) || EntityManager::isNPC(candidate) ||
        EntityManager::isCollectMonster(candidate)) {
        return false;
    }
    if (const Actor* actor = candidate->asActor()) {
        const auto state = actor->getState();
        if (ACTOR_STATE::has(state, ACTOR_STATE::esStateAttackedForbid) ||
            ACTOR_STATE::has(state, ACTOR_STATE::esStateDeath)) {
            return false;
        }
    }
    return true;
}

void PlayerAvatar::onEntityDie(const Entity* entity) {
    auto target = getTarget();
    if (target && target.get() == entity) setTarget(nullptr);
}
