#include "gamecore/entity/player/PlayerAvatar.h"

#include "engine/scene/Node.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/systems/main/view/MainPanel.h"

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
    if (!target || target.get() != entity) return;
    if (const auto* monster = dynamic_cast<const Monster*>(entity); monster && monster->isBoss()) {
        MainPanel::showBossHpBar(false);
    }
    setTarget(nullptr);
}

void PlayerAvatar::setModelID(int id) {
    if (id != kMaskBodyModel) oldModelId_ = id;
    Avatar::setModelID(id);
}

void PlayerAvatar::setWeaponModelId(int id) {
    if (id != kMaskWeaponModel) oldWeaponModelId_ = id;
    Avatar::setWeaponModelId(id);
}
