// The change-god (transformation) and unite-skill buttons, with the frame's
// forwarders to them.
#include "gamecore/systems/main/view/HudTransformButtons.h"

#include <cmath>
#include <string>

#include "common/helpers/Timer.h"
#include "engine/ui/Button.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "outside/MountModel.h"
#include "outside/SlotSkill.h"

namespace {

constexpr float kChangeGodScale = 0.8f;
// The end watch looks at the clock once per period, so an offer can stay on screen for up to about
// a second past its end time.
constexpr float kUniteWatchSeconds = 1.0f;
// The change-god cooldown when the skill model has none, and its skill
// when the transformation names none.
constexpr double kDefaultShenBianCD = 30.0;
constexpr int kDefaultShenBianSkill = 368;
constexpr int kChangeGodReadyEffect = 62;
constexpr int kUniteEffect = 306;
// Mount state 0: off the mount.
constexpr int kDismounted = 0;

// Half the content size, in the node's own coordinates, which is where a child effect has to sit:
// a 90 by 60 node gives (45, 30).
engine::Vec2 centreOf(const engine::Node& node) {
    const auto size = node.getContentSize();
    return {size.width / 2.0f, size.height / 2.0f};
}

}  // namespace

void HudTransformButtons::init() {
    changeGod_ = hud_.requiredWidget<engine::Button>("ButtonBianShen");
    changeGodBg_ = hud_.requiredWidget<engine::Widget>("BianShen_bg");
    changeGod_->addClickEventListener([this](engine::Widget*) { ChangeGod(); });
    changeGod_->setScale(kChangeGodScale);
    changeGodBg_->setScale(kChangeGodScale);
    // The slot runs the cooldown sweep on the button. Its isCD() gates both a tap in ChangeGod()
    // and the start of a new sweep.
    changeGodSlot_ = SlotSkill::create(changeGod_);
    changeGod_->setVisible(false);
    changeGodBg_->setVisible(false);
    const auto godCentre = centreOf(*changeGod_);
    effectNode = EffectManage::playUIEffectForEver(changeGod_.get(), kChangeGodReadyEffect, godCentre.x, godCentre.y,
                                                   2, {}, true);
    // The effect is made once and afterwards only shown or hidden; the callback given to the
    // cooldown sweep shows it.
    if (effectNode) effectNode->setVisible(false);

    unite_ = hud_.requiredWidget<engine::Button>("ButtonSkill5");
    unite_->setVisible(false);
    const auto uniteCentre = centreOf(*unite_);
    uniteEffect_ = EffectManage::playUIEffectForEver(unite_.get(), kUniteEffect, uniteCentre.x, uniteCentre.y,
                                                     99, {}, true);
    uniteSkillId_ = 0;
    // The HUD creates the timer and this part keeps a plain pointer to it. The pointer is null
    // until this step, hence the check in endUniteSkill().
    uniteSkillTime = &hud_.createTimer();
    unite_->addClickEventListener([this](engine::Widget*) { onUniteTap(); });
}

// Ending the unite skill here stops the watch, whose callback uses this part and must not run
// after it.
void HudTransformButtons::destroy() {
    if (changeGodSlot_) changeGodSlot_->destroy();
    changeGodSlot_.reset();
    endUniteSkill();
}

// ---- change god ----

void HudTransformButtons::updateShenBianBtn() {
    if (!changeGod_) return;
    const bool shown =
        GameSysModel::instance().isSysEnabled(SystemIDS::siShenBian) && ShenBianModel::instance().getShenBianId() > 0;
    changeGod_->setVisible(shown);
    changeGodBg_->setVisible(shown);
    if (!shown) return;
    // The default picks the picture only. ChangeGod() reads the skill id again and sends nothing
    // when the transformation names none.
    const int skillId = ShenBianModel::instance().getShenBianSkillId().value_or(kDefaultShenBianSkill);
    changeGod_->loadTextureNormal("icon/skill/" + std::to_string(skillId) + ".png");
}

// Shared by the tap and autoChangeGod(). It only sends requests and leaves the button as it is;
// the sweep starts later, through updateChangeGobBtnCD().
void HudTransformButtons::ChangeGod() {
    if (!changeGodSlot_ || changeGodSlot_->isCD()) return;
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || hero->isDoingRideAction()) return;
    const auto skillId = ShenBianModel::instance().getShenBianSkillId();
    if (!skillId) return;
    // The dismount request goes out ahead of the skill request, whatever the present mount state,
    // so the order of these two lines matters.
    MountModel::instance().sendMountState(kDismounted);
    SkillModel::requestUseSkill(*skillId, 0, 0, 0, 0);
}

void HudTransformButtons::autoChangeGod() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (hero && hero->isAutoFight()) ChangeGod();
}

void HudTransformButtons::updateChangeGobBtnCD(int transformId) {
    // Recorded before the slot check, so the id is kept even when there is no slot to animate.
    record().changeGodBtnCD = transformId;
    if (!changeGodSlot_) return;
    if (effectNode) effectNode->setVisible(false);
    const auto skillId = ShenBianConfig::getSkillIdByTransId(transformId);
    const auto& skills = SkillModel::instance();
    // The time left and the full length fall back to the default separately. With neither known,
    // both are 30 and the sweep starts at 100 percent.
    const double cd = (skillId ? skills.getShenBianSkillCD(*skillId) : std::nullopt).value_or(kDefaultShenBianCD);
    const double max = (skillId ? skills.getShenBianSkillMaxCD(*skillId) : std::nullopt).value_or(kDefaultShenBianCD);
    // Share of the cooldown still to run, rounded down: 10 seconds left of 30 gives 33. A full
    // length of zero or less counts as 100, which also avoids the division.
    const int percent = max > 0.0 ? static_cast<int>(std::floor(cd / max * 100.0)) : 100;
    // A sweep already running is not restarted. The effect hidden above comes back through the
    // callback that sweep was given.
    if (changeGodSlot_->isCD()) return;
    // A weak reference, so the slot's callback does not keep the effect alive and does nothing
    // once the effect is gone.
    std::weak_ptr<CsbFileEffect> ready = effectNode;
    changeGodSlot_->play_skill_cd_animation(cd, percent, std::nullopt, [ready] {
        if (auto effect = ready.lock()) effect->setVisible(true);
    });
}

// ---- unite skill ----

void HudTransformButtons::flushUniteSkill(int skillId, std::int64_t endTime) {
    if (!unite_) return;
    // The watch captures its end time by value, so a new offer has to stop the old watch and start
    // one with its own end.
    uniteSkillTime->stop();
    uniteSkillTime->start(kUniteWatchSeconds, [this, endTime](float) {
        // The end is measured on the server's clock, so endTime must be in the unit of
        // getServerTimeStamp(). Reaching it exactly already ends the offer.
        if (GameModel::instance().getServerTimeStamp() >= static_cast<double>(endTime)) endUniteSkill();
    });
    uniteSkillId_ = skillId;
    unite_->loadTextureNormal(SkillConfig::get_skill_icon(skillId));
    unite_->setVisible(true);
}

// Reached from the watch, from a cast and from destroy(). The checks let it run before init() and
// more than once. The skill id stays set; only the button is hidden.
void HudTransformButtons::endUniteSkill() {
    if (uniteSkillTime) uniteSkillTime->stop();
    if (unite_) unite_->setVisible(false);
}

void HudTransformButtons::onUniteTap() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    auto& entities = EntityManager::instance();
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(uniteSkillId_);
    // A skill without a config record is cast under the default conditions of CastConds.
    const auto conds = record ? SkillConfig::checkConds(*record) : SkillConfig::CastConds{};
    auto target = hero->getTarget();
    // A current target the hero may not attack counts as no target, so the search below can
    // replace it.
    if (target && !hero->canAttackTarget(target.get())) target.reset();
    if (conds.needTarget && !target) {
        target = entities.find_nearest_target(hero.get());
        if (!target) return;
    }
    // A distance with no target to measure it to does not hold the cast.
    if (conds.needApproach && target && EntityManager::needApproach(hero.get(), target.get(), conds.distance)) return;
    std::int64_t handle = 0;
    // A skill that needs no target keeps these values: handle 0 and the hero's own position.
    auto at = hero->getPos();
    if (conds.needTarget) {
        // The target is fetched again by its handle. If it is gone or dead, the nearest one takes
        // its place, and with none the tap ends and the offer stays up.
        auto again = entities.get_entity(target->getHandle());
        if (!again || again->isDead()) again = entities.find_nearest_target(hero.get());
        if (!again) return;
        handle = again->getHandle();
        at = again->getPos();
    }
    if (!at) return;
    // The request carries whole map coordinates; the casts below drop the fraction, so 12.7
    // becomes 12.
    const auto map = SceneManager::instance().GLPosToMapPos(at->x, at->y);
    SkillModel::requestUseSkill(uniteSkillId_, handle, static_cast<int>(map.x), static_cast<int>(map.y),
                                hero->getDir().value_or(0));
    // The button goes as soon as the request is sent, without waiting for a reply.
    endUniteSkill();
}

// ---- the frame's operations of the change-god and unite buttons ----

void MainPanel::updateShenBianBtn() {
    parts_.transform->updateShenBianBtn();
}

void MainPanel::updateChangeGobBtnCD(int transformId) {
    // Ids of zero or less stop here, so they do not overwrite the recorded id.
    if (transformId <= 0) return;
    if (auto hud = find()) hud->parts_.transform->updateChangeGobBtnCD(transformId);
}

void MainPanel::flushUniteSkill(int skillId, std::int64_t endTime) {
    parts_.transform->flushUniteSkill(skillId, endTime);
}
