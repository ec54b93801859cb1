// The combat corner's other casts: the treasure buttons with the anger gauge
// and the formation panel, the change-god (transformation) button and the
// unite-skill button the server offers for a while.
//
// Treasure button 1 casts the battle treasure's major skill on a quick tap
// and opens the formation panel when held for 1 s; the panel's buttons 2 and
// 3 make their treasure the battle one. Each treasure button carries the
// skill id of its treasure's major skill as its node tag, so a forgotten
// treasure skill finds its button.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "outside/MountModel.h"
#include "outside/SlotSkill.h"

namespace {

using TouchType = engine::Widget::TouchEventType;

// The handler stores its touch type as a plain int, so the scoped enum is converted here before
// the comparison.
bool is(int type, TouchType t) {
    return type == static_cast<int>(t);
}

// The result is in the node's own space, so it suits positions of its children: a node of 80 by 60
// gives (40, 30). The node's scale is not applied, since children inherit it.
engine::Vec2 centreOf(const engine::Node& node) {
    const auto size = node.getContentSize();
    return {size.width / 2.0f, size.height / 2.0f};
}

// Mount state 0: off the mount.
constexpr int kDismounted = 0;

}  // namespace

// Has to run before the button updates below: they read the slots, gauge and timer made here. What
// has nothing to show yet (change-god button, its background, the unite button) starts hidden
// until an update method turns it on.
void MainPanel::initFabaoControls() {
    angerBarBG = requiredWidget<engine::Widget>("Button_2");
    angerBarBG->setVisible(false);

    changeGodBtn = requiredWidget<engine::Button>("ButtonBianShen");
    BianShen_bg = requiredWidget<engine::Widget>("BianShen_bg");
    changeGodBtn->addClickEventListener([this](engine::Widget*) { ChangeGod(); });
    changeGodBtn->setScale(kChangeGodScale);
    BianShen_bg->setScale(kChangeGodScale);
    changeGodSkillSlot = SlotSkill::create(changeGodBtn);
    changeGodBtn->setVisible(false);
    BianShen_bg->setVisible(false);
    const auto godCentre = centreOf(*changeGodBtn);
    // Played once and kept for good; from here on only its visibility changes.
    // updateChangeGobBtnCD hides it when a cooldown comes in and shows it again when the cooldown
    // animation ends.
    effectNode = EffectManage::playUIEffectForEver(changeGodBtn.get(), kChangeGodReadyEffect, godCentre.x, godCentre.y,
                                                   2, {}, true);
    if (effectNode) effectNode->setVisible(false);

    fabaoSkillPanel = requiredWidget<engine::Widget>("Panel_fabaoskill");
    for (int i = 1; i <= kFabaoButtons; ++i) {
        auto button = requiredWidget<engine::Button>("Button_fabao" + std::to_string(i));
        // Buttons are numbered from 1 in the layout and in every method here, while the arrays
        // count from 0.
        const auto k = static_cast<std::size_t>(i - 1);
        btnFabaoSkills[k] = SlotSkill::create(button);
        fabaoHolds_[k] = &createCallback();
        // The number is captured by value, so each button reports its own i and not the loop's
        // last one.
        button->addTouchEventListener(
            [this, i](engine::Widget*, TouchType type) { onFabaoTouch(i, static_cast<int>(type)); });
    }
    // Read back through slot 0, so this must follow the loop that fills it.
    btnFabaoSkill = fabaoButton(1);
    // A frame of a loaded sheet when there is one, else the picture itself.
    auto angerSprite = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(kAngerFrame)
                           ? engine::Sprite::createWithSpriteFrameName(kAngerFrame)
                           : engine::Sprite::create(kAngerFrame);
    // With neither a frame nor a picture, an empty sprite still lets the gauge be built, and
    // updateAngerValue can go on setting its percentage.
    if (!angerSprite) angerSprite = engine::Sprite::create();
    angerBar = engine::ProgressTimer::create(angerSprite);
    angerBar->setType(engine::ProgressTimer::Type::Radial);
    angerBar->setPercentage(0.0f);
    // The gauge becomes a child of button 1, so it takes the centre in that button's space and is
    // hidden along with the button.
    angerBar->setPosition(centreOf(*btnFabaoSkill));
    btnFabaoSkill->addChild(angerBar);

    uniteSkillBtn = requiredWidget<engine::Button>("ButtonSkill5");
    uniteSkillBtn->setVisible(false);
    const auto uniteCentre = centreOf(*uniteSkillBtn);
    uniteEffect_ = EffectManage::playUIEffectForEver(uniteSkillBtn.get(), kUniteEffect, uniteCentre.x, uniteCentre.y,
                                                     99, {}, true);
    uniteSkillId = 0;
    // Created once and idle until flushUniteSkill starts it for an offer.
    uniteSkillTime = &createTimer();
    uniteSkillBtn->addClickEventListener([this](engine::Widget*) { onUniteTap(); });
}

// Gives null for a number outside 1 to kFabaoButtons and for a slot not yet filled. After
// initFabaoControls every number in that range has a button.
std::shared_ptr<engine::Button> MainPanel::fabaoButton(int i) const {
    if (i < 1 || i > kFabaoButtons) return nullptr;
    const auto& slot = btnFabaoSkills[static_cast<std::size_t>(i - 1)];
    return slot ? slot->btn : nullptr;
}

// Reads the skill id back from the node tag and turns the engine's invalid tag into 0, so 0 means
// no skill here.
int MainPanel::fabaoButtonSkill(int i) const {
    auto button = fabaoButton(i);
    return button && button->getTag() != engine::Node::kInvalidTag ? button->getTag() : 0;
}

// True between the press that starts the hold and the moment it fires or is cancelled.
bool MainPanel::isFabaoHoldPending(int i) const {
    if (i < 1 || i > kFabaoButtons) return false;
    const Callback* hold = fabaoHolds_[static_cast<std::size_t>(i - 1)];
    return hold && !hold->isIdle();
}

// ---- treasure buttons and the formation panel ----

void MainPanel::showFabaoPanel() {
    fabaoSkillPanel->setVisible(true);
    // Reported here so that a hold and a guide-driven opening both advance the same guide step.
    Instruction::instance().handleUIComponentClick(kGuideFaBaoTow);
}

// The entry counts from 1, as the buttons do: entry 2 reads list[1], and a list with one treasure
// makes it do nothing. The server is asked by the treasure's index, not its id. Hiding the panel
// is left to the callers, which do so even when no entry was found.
void MainPanel::chooseFabao(int entry) {
    const auto list = FabaoModel::instance().getFazhenDataList();
    if (static_cast<int>(list.size()) < entry) return;
    FabaoCC::reqChangeBattleFabao(list[static_cast<std::size_t>(entry - 1)].index);
    Instruction::instance().handleUIComponentClick(kGuideFaBaoTow);
}

// A release of button 1 has three outcomes. Let go at 0.4 s, the panel is still hidden, so the
// hold is cancelled and the skill cast. Let go at 1.2 s, the panel opened at 1 s, so the release
// only sets fabaoPanelHeld_. The next tap finds that flag set and closes the panel without
// casting.
void MainPanel::onFabaoTouch(int i, int type) {
    Callback* hold = fabaoHolds_[static_cast<std::size_t>(i - 1)];
    if (i == 1 && is(type, TouchType::Began)) {
        // With the panel already open no hold is started, so a closing tap cannot open it again.
        if (!fabaoSkillPanel->isVisible()) hold->start(kFabaoHoldSeconds, [this](float) { showFabaoPanel(); });
        return;
    }
    if (!is(type, TouchType::Ended)) return;
    Instruction::instance().doAngerSkill();
    if (i != 1) {
        // Buttons 2 and 3 count only as part of the open panel.
        if (!fabaoSkillPanel->isVisible()) return;
        // The panel is about to close, so the flag goes too; left set, the next tap on button 1
        // would be spent on closing instead of casting.
        fabaoPanelHeld_ = false;
        chooseFabao(i);
        fabaoSkillPanel->setVisible(false);
        return;
    }
    if (fabaoPanelHeld_) {
        fabaoPanelHeld_ = false;
        fabaoSkillPanel->setVisible(false);
        hold->cancel();
    } else if (!fabaoSkillPanel->isVisible()) {
        // Cancelled before the cast, or the panel would still open once the second had run out.
        hold->cancel();
        auto hero = EntityManager::instance().get_player_avatar();
        const auto skillId = FabaoModel::instance().getMajorSkillId();
        // Needs a hero, its treasure model and a known major skill; if one is absent the tap ends
        // without a cast.
        if (hero && hero->getFabaoModel() && skillId) hero->getFabaoModel()->attack(*skillId);
    } else {
        // The panel opened during this hold: it stays open.
        fabaoPanelHeld_ = true;
    }
}

// Matches the list to the buttons by position, list[0] to button 1. Buttons past the end of the
// list are hidden: with two treasures, button 3 goes.
void MainPanel::updateFabaoSkill(const std::vector<FabaoModel::FazhenData>& list) {
    if (!fabaoSkillPanel) return;
    const bool inSectScene = GuildModel::instance().isInGuildScene();
    for (int i = 1; i <= kFabaoButtons; ++i) {
        auto button = fabaoButton(i);
        if (i > static_cast<int>(list.size())) {
            button->setVisible(false);
            // Clearing the tag keeps forgetFabaoSkill from matching the hidden button by its
            // former skill.
            button->setTag(engine::Node::kInvalidTag);
            continue;
        }
        const auto rows = FabaoConfig::getSkillConfig(list[static_cast<std::size_t>(i - 1)].id);
        // The first config row supplies both the skill id for the tag and the level for the icon.
        // With no row the button gets the invalid tag and keeps the icon it had.
        const int skillId = rows.empty() ? 0 : rows.front().skillId;
        button->setTag(rows.empty() ? engine::Node::kInvalidTag : skillId);
        const auto iconId = rows.empty() ? std::nullopt : SkillConfig::getSkillIconId(skillId, rows.front().skillLevel);
        if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(button->getChildByName("Image_icon")); icon && iconId) {
            icon->loadTexture("icon/skill/f_" + std::to_string(*iconId) + ".png");
        }
        // In the guild scene tag and icon are refreshed but the visibility is left as it is.
        if (!inSectScene) button->setVisible(true);
    }
    if (list.empty()) fabaoSkillPanel->setVisible(false);
}

// Runs through all buttons without stopping at the first match, so two buttons with the same skill
// are both cleared.
void MainPanel::forgetFabaoSkill(int skillId) {
    for (int i = 1; i <= kFabaoButtons; ++i) {
        if (fabaoButtonSkill(i) != skillId) continue;
        auto button = fabaoButton(i);
        button->setVisible(false);
        button->setTag(engine::Node::kInvalidTag);
    }
}

void MainPanel::updateAngerValue(std::int64_t value) {
    auto hud = find();
    if (!hud) return;
    // The record takes the value as sent, before the gauge is looked at; only the drawing is
    // clamped. A value of 130 is recorded as 130 and drawn as 100, and -5 is drawn as 0.
    hud->record_.anger = value;
    if (!hud->angerBar) return;
    hud->angerBar->setPercentage(static_cast<float>(std::clamp<std::int64_t>(value, 0, 100)));
    if (value < 100) {
        if (hud->angerEffectCsb) hud->angerEffectCsb->setVisible(false);
        return;
    }
    // The full-gauge effect is made the first time anger reaches 100 and reused afterwards, hidden
    // below 100 and shown again at the next full gauge.
    if (!hud->angerEffectCsb) {
        const auto centre = centreOf(*hud->angerBar);
        hud->angerEffectCsb = EffectManage::play_csb_effect_forever(kAngerEffect, hud->angerBar.get(), centre.x,
                                                                    centre.y, kAngerEffectTimeline);
        if (hud->angerEffectCsb) {
            if (const auto& sprite = hud->angerEffectCsb->getSprite()) sprite->setBlendMode(engine::BlendMode::Additive);
        }
    }
    if (hud->angerEffectCsb) hud->angerEffectCsb->setVisible(true);
}

void MainPanel::clickFabaoSkillPanelInstruction() {
    // Skipped when the panel is open, so the guide step is not reported a second time.
    if (fabaoSkillPanel && !fabaoSkillPanel->isVisible()) showFabaoPanel();
}

void MainPanel::clickChangeFabaoSkillInstruction() {
    if (!fabaoSkillPanel || !fabaoSkillPanel->isVisible()) return;
    // Takes the second treasure, just as a tap on button 2 would.
    chooseFabao(2);
    fabaoSkillPanel->setVisible(false);
}

void MainPanel::setSkillPanelVisible(bool flag) {
    auto hud = find();
    if (!hud || !hud->fabaoSkillPanel) return;
    setShown(hud->seekWidgetByName("SkillPanel"), flag);
    // The formation panel closes for either flag, so it is never left open when the skill panel
    // comes back.
    hud->fabaoSkillPanel->setVisible(false);
    const auto& slots = FabaoModel::instance().getFazhenList();
    // A formation slot with index 0 holds no treasure. Indexes 0, 0, 5 are enough to show button
    // 1; all zeros keep it hidden even when flag is true.
    const bool anyTreasure = std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s.index != 0; });
    hud->btnFabaoSkill->setVisible(flag && anyTreasure);
}

void MainPanel::setAngerBtnVisible(bool flag) {
    if (auto hud = find()) setShown(hud->angerBarBG, flag);
}

// ---- change god ----

void MainPanel::updateShenBianBtn() {
    if (!changeGodBtn) return;
    // Both are needed: the system must be enabled and a transformation id above 0 must be set.
    const bool shown = GameSysModel::instance().isSysEnabled(SystemIDS::siShenBian) &&
                       ShenBianModel::instance().getShenBianId() > 0;
    changeGodBtn->setVisible(shown);
    BianShen_bg->setVisible(shown);
    if (!shown) return;
    // The default serves only to pick an icon; ChangeGod itself sends nothing without a real skill
    // id.
    const int skillId = ShenBianModel::instance().getShenBianSkillId().value_or(kDefaultShenBianSkill);
    changeGodBtn->loadTextureNormal("icon/skill/" + std::to_string(skillId) + ".png");
}

// Used by the tap and by autoChangeGod alike, so the cooldown and ride checks hold for both.
void MainPanel::ChangeGod() {
    if (!changeGodSkillSlot || changeGodSkillSlot->isCD()) return;
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || hero->isDoingRideAction()) return;
    const auto skillId = ShenBianModel::instance().getShenBianSkillId();
    if (!skillId) return;
    // The dismount goes out ahead of the skill request.
    MountModel::instance().sendMountState(kDismounted);
    // No target, position or direction is passed; the zeros stand where onUniteTap gives a handle,
    // map x, map y and direction.
    SkillModel::requestUseSkill(*skillId, 0, 0, 0, 0);
}

void MainPanel::autoChangeGod() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (hero && hero->isAutoFight()) ChangeGod();
}

void MainPanel::updateChangeGobBtnCD(int transformId) {
    if (transformId <= 0) return;
    auto hud = find();
    if (!hud) return;
    // Recorded before the slot check, so the id is kept even when there is no slot to animate.
    hud->record_.changeGodBtnCD = transformId;
    if (!hud->changeGodSkillSlot) return;
    if (hud->effectNode) hud->effectNode->setVisible(false);
    const auto skillId = ShenBianConfig::getSkillIdByTransId(transformId);
    const auto& skills = SkillModel::instance();
    const double cd = (skillId ? skills.getShenBianSkillCD(*skillId) : std::nullopt).value_or(kDefaultShenBianCD);
    const double max = (skillId ? skills.getShenBianSkillMaxCD(*skillId) : std::nullopt).value_or(kDefaultShenBianCD);
    // The share of the cooldown still to run, rounded down: 45 of 120 is 37.5 and gives 37. A
    // maximum of 0 counts as 100 rather than being divided by.
    const int percent = max > 0.0 ? static_cast<int>(std::floor(cd / max * 100.0)) : 100;
    // A running animation is left to finish, and its own end callback brings the ready effect
    // back.
    if (hud->changeGodSkillSlot->isCD()) return;
    // Held weakly, so the callback neither keeps the effect alive nor touches it after it is gone.
    std::weak_ptr<CsbFileEffect> ready = hud->effectNode;
    hud->changeGodSkillSlot->play_skill_cd_animation(cd, percent, std::nullopt, [ready] {
        if (auto effect = ready.lock()) effect->setVisible(true);
    });
}

// ---- unite skill ----

void MainPanel::flushUniteSkill(int skillId, std::int64_t endTime) {
    if (!uniteSkillBtn) return;
    // A newer offer replaces the older one; without the stop, the old watch could end the new
    // offer at the old end time.
    uniteSkillTime->stop();
    // The end is judged by server time, so endTime must be in the same unit as getServerTimeStamp.
    uniteSkillTime->start(kUniteWatchSeconds, [this, endTime](float) {
        if (GameModel::instance().getServerTimeStamp() >= static_cast<double>(endTime)) endUniteSkill();
    });
    uniteSkillId = skillId;
    uniteSkillBtn->loadTextureNormal(SkillConfig::get_skill_icon(skillId));
    uniteSkillBtn->setVisible(true);
}

// Reached both from the watch when time runs out and from a cast. It leaves uniteSkillId as it
// was; the next offer overwrites it.
void MainPanel::endUniteSkill() {
    if (uniteSkillTime) uniteSkillTime->stop();
    setShown(uniteSkillBtn, false);
}

// Each early return leaves the offer standing, so the player can tap again until it expires. Only
// a tap that gets as far as sending the request ends it.
void MainPanel::onUniteTap() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    auto& entities = EntityManager::instance();
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(uniteSkillId);
    const auto conds = record ? SkillConfig::checkConds(*record) : SkillConfig::CastConds{};
    auto target = hero->getTarget();
    // A target the hero may not attack counts as none, which lets the nearest one take its place
    // if the skill needs a target.
    if (target && !hero->canAttackTarget(target.get())) target.reset();
    if (conds.needTarget && !target) {
        target = entities.find_nearest_target(hero.get());
        if (!target) return;
    }
    // A distance with no target to measure it to does not hold the cast.
    if (conds.needApproach && target && EntityManager::needApproach(hero.get(), target.get(), conds.distance)) return;
    std::int64_t handle = 0;
    // A skill without need of a target is aimed at the hero's own position, with handle 0.
    auto at = hero->getPos();
    if (conds.needTarget) {
        // Target is never null here, since the needTarget check above returned otherwise. It is
        // looked up afresh by handle, and one that is missing or dead gives way to the nearest.
        auto again = entities.get_entity(target->getHandle());
        if (!again || again->isDead()) again = entities.find_nearest_target(hero.get());
        if (!again) return;
        handle = again->getHandle();
        at = again->getPos();
    }
    if (!at) return;
    // The request takes map coordinates, while entities report theirs in GL space.
    const auto map = SceneManager::instance().GLPosToMapPos(at->x, at->y);
    SkillModel::requestUseSkill(uniteSkillId, handle, static_cast<int>(map.x), static_cast<int>(map.y),
                                hero->getDir().value_or(0));
    endUniteSkill();
}
