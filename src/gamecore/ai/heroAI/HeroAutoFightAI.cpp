#include "gamecore/ai/heroAI/HeroAutoFightAI.h"

#include "common/Log.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/config/fbfindpathConf.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/fabao/view/Fabao.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/role/config/SkillConfig.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"

bool HeroAutoFightAI::think() {
    const auto& hp = owner_.getHp();
    if (!hp || *hp <= 0) return false;
    attack();
    return true;
}

void HeroAutoFightAI::enter() {
    const int fbId = SceneManager::instance().get_cur_fuben();
    const auto* points = fbfindpathConf::getPoints(fbId);
    Log::print("HeroAutoFightAI: auto fight in dungeon", fbId, "waypoints", points ? points->size() : 0);
}

void HeroAutoFightAI::exit() {
    targetEntity_.reset();
    killMonsterId_.reset();
}

// ---- the target ----

void HeroAutoFightAI::attack() {
    if (owner_.isDoingRideAction() || !owner_.getCanControl()) return;
    // A held stick walks the hero on; the fight waits until it is let go.
    if (Joystick::instance().onPlayerIdle()) return;

    const auto target = chooseTarget();
    targetEntity_ = target;
    if (!target) {
        owner_.idle();
        needGoNext();
        return;
    }
    owner_.setTarget(target);
    doAattack(target);
}

std::shared_ptr<Entity> HeroAutoFightAI::chooseTarget() const {
    const auto& registry = EntityManager::instance();
    const auto preferred = SettingModel::instance().getInfoByIndex(SettingModel::SELECT_TARGET);
    auto candidate = owner_.getTarget();
    if (candidate && !registry.isEntityExist(candidate)) candidate.reset();

    // A hunt for one kind of monster takes the nearest of them every time.
    if (killMonsterId_) return registry.find_nearest_target_by_id(&owner_, killMonsterId_).first;
    if (candidate) return candidate;
    switch (const int setting = preferred.value_or(0)) {
        case 1:
            return registry.find_nearest_target(&owner_);
        case 2:
        case 3: {
            // Monsters first, or players first; else anything.
            const int type = setting == 2 ? EntityConfig::TYPE_MONSTER : EntityConfig::TYPE_AVATAR;
            if (auto first = registry.find_nearest_target_by_type(&owner_, type)) return first;
            return registry.find_nearest_target(&owner_);
        }
        default:
            // The settings have not arrived: no search.
            return nullptr;
    }
}

// ---- the attack ----

void HeroAutoFightAI::doAattack(const std::shared_ptr<Entity>&) {
    // The treasure casts through its own request, beside the hero's queue:
    // the hero's own attack is chosen as well.
    if (owner_.getAngerValue() >= kFullAnger && SettingModel::instance().isAutoUseAngerSkill() &&
        owner_.getFabaoModel()) {
        askTreasure();
    }

    if (nextSkillId_ && owner_.canUseSkillById(*nextSkillId_)) {
        const int skillId = *nextSkillId_;
        nextSkillId_.reset();
        if (cast(skillId)) return;
    }
    if (const UserSkill* ready = owner_.getCanUseSkill()) {
        if (cast(ready->skillId)) return;
    }
    if (owner_.getTransformId() > 0) {
        // A transformed hero fights with the transformation's skills only.
        auto& skills = SkillModel::instance();
        const auto skillId =
            skills.getCanUseShenBianSkill() ? skills.getCanUseShenBianSkill() : skills.getNormalSkillId();
        if (skillId) cast(*skillId);
        return;
    }
    owner_.useNormalAttackCombo();
}

void HeroAutoFightAI::askTreasure() {
    const auto skillId = FabaoModel::instance().getMajorSkillId();
    if (!skillId) return;
    owner_.getFabaoModel()->attack(*skillId);
}

bool HeroAutoFightAI::cast(int skillId) {
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(skillId);
    if (!record) {
        Log::logWarn("HeroAutoFightAI: no skill record for", skillId);
        return false;
    }
    ActionCommond::ApproachAndUseSkill(std::static_pointer_cast<PlayerAvatar>(owner_.shared_from_this()), *record);
    return true;
}

// ---- moving on ----

void HeroAutoFightAI::needGoNext() {
    const int fbId = SceneManager::instance().get_cur_fuben();
    if (fbId == 0) return;
    // The forbidden land and the territory war keep their fighters where they are.
    if (fbId == shoulingjingdimodel::instance().getFubenId()) return;
    if (fbId == LingdiModel::instance().getFbId()) return;
    GameSceneModel::instance().searchMonster();
}
