// The hero's control lock, stop-control buffs, idle commands and targets.
#include "gamecore/entity/player/PlayerAvatar.h"

#include <algorithm>

#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/BuffConfig.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/BossViews.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/EntityWatch.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/player/HeroHud.h"

PlayerAvatar::PlayerAvatar(std::int64_t handle, int entityType) : Avatar(handle, entityType) {}

// ---- targets ----

void PlayerAvatar::onEntityDie(const Entity* entity) {
    auto target = getTarget();
    if (!target || target.get() != entity) return;
    if (const auto* monster = dynamic_cast<const Monster*>(entity); monster && monster->isBoss()) {
        if (auto* hud = HeroHud::port.get()) hud->showBossHpBar(false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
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

void PlayerAvatar::setTarget(const std::shared_ptr<Entity>& target) {
    // The HUD follows the target: a monster becomes the boss the boss bars
    // follow, another player shows on the other-player panel.
    if (!target) {
        if (auto* watch = EntityWatch::port.get()) watch->otherPlayerCleared();
    } else if (EntityManager::isMonster(target.get())) {
        if (auto* bosses = BossViews::port.get()) bosses->followBoss(target->getHandle());
    } else if (!EntityManager::isMirror(*target)) {
        if (auto* watch = EntityWatch::port.get()) watch->otherPlayerTargeted(target);
    }
    auto previous = getTarget();
    if (previous && previous != target && previous->asActor()) previous->asActor()->touch().removeSelectEffect();
    if (target && target != previous && target->asActor() && !target->isDead()) {
        target->asActor()->setHpBarVisible(true);
        target->asActor()->touch().addSelectEffect();
    }
    Actor::setTarget(target);
}

void PlayerAvatar::tick(float dt) {
    Actor::tick(dt);
    updateSkillCD(dt);
    aiSwitch_.checkAutoFightFrameRate();
}

void PlayerAvatar::setBuff(BuffRecord record) {
    const int buffId = record.buffId;
    const int level = record.buffLV;
    Actor::setBuff(std::move(record));
    control_.buffTaken(buffId, level);
}

void PlayerAvatar::updateBuff(BuffRecord record) {
    Actor::updateBuff(std::move(record));
    control_.buffsChanged(buffs().getBuff());
}

void PlayerAvatar::removeBuff(const BuffRecord& record) {
    const bool held = buffs().getBuff().count(record.buffId) != 0;
    Actor::removeBuff(record);
    if (held) control_.buffsChanged(buffs().getBuff());
}

namespace {

// The attack button's switch, one for the program: it outlives the hero.
bool& autoNormalAttack() {
    static bool on = false;
    return on;
}

}  // namespace

void PlayerAvatar::setAutoNormalAttack(bool on) {
    autoNormalAttack() = on;
}

bool PlayerAvatar::isAutoNormalAttack() {
    return autoNormalAttack();
}

void PlayerAvatar::useNormalAttackCombo() {
    // The step the combo stands on; the skill action moves it on when it casts.
    const std::optional<int> skillId = getNormalAttackSkillID(getNormalAttackIndex());
    if (!skillId) return;
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(*skillId);
    if (!record) return;
    ActionCommond::ApproachAndUseSkill(sharedActor(), *record);
}

bool PlayerAvatar::onIdle() {
    // While the attack button is held the idle step casts: no idle time, and
    // the queued commands wait for the button's release.
    if (isAutoNormalAttack()) {
        useNormalAttackCombo();
        return false;
    }
    commands_.runNext();
    idle();
    return true;
}
