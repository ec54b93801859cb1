#include "gamecore/ai/heroAI/HeroAutoFightAI.h"

#include "common/Log.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/StickInput.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureAnswers.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/player/HeroSkills.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/config/fbfindpathConf.h"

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
    if (auto* stick = StickInput::port.get(); stick && stick->heroIdleHeld()) return;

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
    const auto* switches = DisplaySwitches::port.get();
    const auto preferred = switches ? switches->preferredTarget() : std::nullopt;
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
    const auto* switches = DisplaySwitches::port.get();
    if (owner_.reserves().getAngerValue() >= kFullAnger && switches && switches->autoUseAnger() &&
        owner_.getFabaoModel()) {
        askTreasure();
    }

    if (nextSkillId_ && owner_.skills().canUseSkillById(*nextSkillId_)) {
        const int skillId = *nextSkillId_;
        nextSkillId_.reset();
        if (cast(skillId)) return;
    }
    if (const UserSkill* ready = owner_.skills().getCanUseSkill()) {
        if (cast(ready->skillId)) return;
    }
    if (owner_.getTransformId() > 0) {
        // A transformed hero fights with the transformation's skills only.
        if (const auto* skills = HeroSkills::port.get()) {
            const auto ready = skills->readyTransformSkill();
            const auto skillId = ready ? ready : skills->normalSkillId();
            if (skillId) cast(*skillId);
        }
        return;
    }
    owner_.useNormalAttackCombo();
}

void HeroAutoFightAI::askTreasure() {
    const auto* answers = FeatureAnswers::port.get();
    const auto skillId = answers ? answers->treasureMajorSkill() : std::nullopt;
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
    if (const auto* answers = FeatureAnswers::port.get(); answers && answers->keepsFightersInPlace(fbId)) return;
    GameSceneModel::instance().searchMonster();
}
