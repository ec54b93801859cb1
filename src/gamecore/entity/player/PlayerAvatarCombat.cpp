// The hero's combat side: the skill cooldowns and their HUD animations, the
// show of transformation skills, whom the hero may attack, the warning when
// another player attacks a peaceful hero, and the attack pose.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/ClientFigures.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/HeroProgress.h"
#include "gamecore/entity/player/HeroSkills.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"

namespace {

// The share of the full cooldown still to run, in whole percent. A skill
// whose full cooldown is not above 0 shows as fully cooling (rather than
// dividing by zero).
int cooldownPercent(const UserSkill& skill) {
    if (skill.maxCD <= 0.0) return 100;
    return static_cast<int>(std::floor(skill.cd / skill.maxCD * 100.0));
}

// The warning frame's picture and its size, which the screen size scales.
constexpr const char* kHurtWarningImage = "nopack/hurt.png";
constexpr float kHurtWarningWidth = 600.0f;
constexpr float kHurtWarningHeight = 386.0f;
// The warning frame's fades: to 100 and back to full three times, then out.
constexpr float kFadeSeconds = 0.4f;
constexpr std::uint8_t kFadeLow = 100;
constexpr unsigned kFadeTimes = 3;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

// ---- cooldowns ----

void PlayerAvatar::setSkills(SkillTablePtr skills, SkillTablePtr normalAttackSkills) {
    Actor::setSkills(std::move(skills), std::move(normalAttackSkills));
    for (const auto& [id, skill] : getSkills()) {
        if (skill.cd == 0.0) continue;
        if (auto* hud = HeroHud::port.get()) hud->playSkillCooldown(id, skill.cd, cooldownPercent(skill));
    }
}

void PlayerAvatar::setUsingSkillId(std::optional<int> skillId) {
    Actor::setUsingSkillId(skillId);
    if (!skillId) return;
    auto* heroSkills = HeroSkills::port.get();
    if (!heroSkills) return;
    auto& transform = heroSkills->transformSkills();
    if (auto it = transform.find(*skillId); it != transform.end()) it->second.cd = it->second.maxCD;
}

void PlayerAvatar::playSkillCD(int skillId) {
    auto* hud = HeroHud::port.get();
    if (const UserSkill* own = skills().getSkillById(skillId); own && hud)
        hud->playSkillCooldown(skillId, own->cd, std::nullopt);
    auto* heroSkills = HeroSkills::port.get();
    if (!heroSkills) return;
    const auto& transform = heroSkills->transformSkills();
    if (auto it = transform.find(skillId); it != transform.end() && hud) {
        hud->playSkillCooldown(skillId, it->second.maxCD, std::nullopt);
    }
}

void PlayerAvatar::updateSkillCD(double dt) {
    for (auto& [id, skill] : skills().getSkills()) {
        if (skill.cd > 0.0) skill.cd = std::max(skill.cd - dt, 0.0);
    }
    if (auto* heroSkills = HeroSkills::port.get()) {
        for (auto& [id, skill] : heroSkills->transformSkills()) {
            if (skill.cd > 0.0) skill.cd = std::max(skill.cd - dt, 0.0);
        }
    }
    jumps_.countDown(dt);
}

// ---- transformation skills ----

void PlayerAvatar::useGodSkillId(int skillId) {
    godShow_.play(skillId);
    // Every skill the server reports sounds once, when its file ships. The
    // hero's own cast of it sounded when it started: the report of that cast
    // adds no second sound.
    if (auto cast = std::dynamic_pointer_cast<ActionSkill>(getActionManager().getCurrAction());
        cast && cast->getSkillId() == skillId) {
        return;
    }
    const auto sound = SoundConfig::getSkillSound(skillId, getSex());
    if (sound && engine::ResourceFiles::exists(*sound)) SoundManager::instance().playEffect(*sound);
}

// ---- whom the hero may attack ----

bool PlayerAvatar::canAttackTarget(const Entity* target) const {
    if (!target || target == this) return false;
    if (EntityManager::isTeleport(*target) || EntityManager::isNPC(target)) return false;
    // A figure without a state word (one the client made for a show) is no target.
    const Actor* actor = target->asActor();
    if (!actor || clientfigures::isClientFigure(*target)) return false;
    if (ACTOR_STATE::has(actor->getState(), ACTOR_STATE::esStateAttackedForbid)) return false;
    if (ACTOR_STATE::has(actor->getState(), ACTOR_STATE::esStateDeath)) return false;
    if (EntityManager::isCollectMonster(target)) return false;

    const int ownCamp = getFubenCamp().value_or(0);
    const int camp = target->getFubenCamp().value_or(0);
    if (EntityManager::isMirror(*target) && (camp == 0 || camp != ownCamp)) return true;
    if (EntityManager::isPlayer(target)) {
        if (actor->getLevel().value_or(0) < kLeastPlayerAttackLevel) return false;
        const auto& scenes = SceneManager::instance();
        if (scenes.isInSafeArea(*this) || scenes.isInSafeArea(*target)) return false;
        const auto* figure = dynamic_cast<const Avatar*>(target);
        return figure && figure->canAttackPlayer();
    }
    if (EntityManager::isMonster(target)) {
        if (actor->isDenyAttackedByActor()) return false;
        if (ownCamp != 0 && camp != 0 && ownCamp == camp) return false;
        const auto* progress = HeroProgress::port.get();
        const std::int32_t sect = progress ? progress->territorySect() : 0;
        if (sect != 0 && actor->stats().getLingdiGuildId() == sect) return false;
        return true;
    }
    return true;
}

// ---- the hurt warning ----

void PlayerAvatar::onHurt(const HurtInfo& hurt) {
    engine::Node* root = UIManager::instance().get_ui_root();
    const bool peaceful = getPKMode() == tagFreePkMode::fpPeaceful;
    if (root && peaceful && !getStateByIndex(ACTOR_STATE::esStateBattle) && !root->getChildByTag(kHurtWarningTag)) {
        auto attacker = EntityManager::instance().get_entity(hurt.attackerHandle);
        const Entity* a = attacker.get();
        if (EntityManager::isPlayer(a) || EntityManager::isPet(a) || EntityManager::isChild(a)) {
            if (auto* notices = Notices::port.get()) notices->chatLine(kHurtWarningText);
            auto& director = engine::Director::instance();
            const engine::Size size = director.getVisibleSize();
            const engine::Vec2 origin = director.getVisibleOrigin();
            auto frame = engine::Sprite::create(kHurtWarningImage);
            frame->setScale(size.width / kHurtWarningWidth, size.height / kHurtWarningHeight);
            frame->setPosition({origin.x + size.width * 0.5f, origin.y + size.height * 0.5f});
            frame->setTag(kHurtWarningTag);
            root->addChild(frame, kHurtWarningZOrder);
            frame->runAction(engine::Sequence::create({
                engine::Repeat::create(engine::Sequence::create({engine::FadeTo::create(kFadeSeconds, kFadeLow),
                                                                 engine::FadeTo::create(kFadeSeconds, 255)}),
                                       kFadeTimes),
                engine::FadeOut::create(kFadeOutSeconds),
                engine::RemoveSelf::create(),
            }));
        }
    }
    Actor::onHurt(hurt);
}

// ---- the attack pose and the normal attacks ----

void PlayerAvatar::doAttack(int index) {
    if (auto mount = getMountModel()) mount->setVisible(false);
    if (auto mask = getMountMaskModel()) mask->setVisible(false);
    Actor::doAttack(index);
}

std::optional<int> PlayerAvatar::getNormalAttackSkillID(int index) const {
    // The records in their order (combo index 1 first).
    const auto& list = skills().getNormalAttackSkills();
    if (index < 1 || static_cast<std::size_t>(index) > list.size()) return std::nullopt;
    return std::next(list.begin(), index - 1)->second.skillId;
}
