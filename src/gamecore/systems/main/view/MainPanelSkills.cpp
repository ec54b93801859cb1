// The combat corner of the HUD, by hand: the normal attack, the four skill
// slots and the lists they follow, the jump, the change of target, the
// cooldown sweeps, the ride button and the two fight modes.
//
// The slots follow the list in force: the hero's own list (its learnt
// active skills of slot indexes 1 to 4, packed, so entry k is the k-th
// learnt index) or, while the hero is transformed, the transformation's
// active skills, which sit one place to the right (slot 1's place stays
// empty). Every tap acts on the hero the registry holds; the server decides
// every cast.
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/MountModel.h"
#include "outside/SlotSkill.h"

namespace {

using TouchType = engine::Widget::TouchEventType;

// Touch types travel as int through the stored attack handlers, so the enum is cast here for the
// comparison.
bool is(int type, TouchType t) {
    return type == static_cast<int>(t);
}

// Looked up anew at each call, so no handler keeps an old hero; the result can be null and callers
// test it.
std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

// An action by hand takes over from the quest AI; without a running task nothing is stopped.
void stopQuestRun() {
    auto& tasks = TaskModel::instance();
    if (tasks.isDoingTask()) tasks.stopAI();
}

std::string slotName(std::string_view prefix, int slot) {
    return std::string(prefix) + std::to_string(slot);
}

}  // namespace

// Accepts a null widget, so callers need not test buttons that may not be bound.
void MainPanel::setShown(const engine::WidgetPtr& widget, bool visible) {
    if (widget) widget->setVisible(visible);
}

// ---- construction and end ----

void MainPanel::initJoytickPanel() {
    joystick = Joystick::instance().init(seekWidgetByName("Joystic_BG"), seekWidgetByName("JoytickCenter1"),
                                         seekWidgetByName("JoytickCenter2"), seekWidgetByName("direction"));
    rideBtn = requiredWidget<engine::Button>("rideBtn");
    rideBtn->addClickEventListener([this](engine::Widget*) { onRideTap(); });
    // Hidden until showRideBtn is told to show it.
    rideBtn->setVisible(false);
}

// Binds the combat widgets once. The slot buttons and their backgrounds start hidden; updateSkill,
// updateSkillByStudy and updateSkillInfoState decide later which buttons appear.
void MainPanel::initSkillPanel() {
    btnNormalAttack = requiredWidget<engine::Button>("ButtonNormalAttack");
    setShown(seekWidgetByName("Image_17"), false);
    orignAttactEvent = [this](engine::Widget*, int type) { onNormalAttackTouch(type); };
    // The listener below is registered once and calls whatever curAttackEvent holds, so
    // updateCurAttackEvent can swap the behaviour, and put orignAttactEvent back, without touching
    // the button.
    curAttackEvent = orignAttactEvent;
    btnNormalAttack->addTouchEventListener([this](engine::Widget* sender, TouchType type) {
        // Runs for each touch phase, before the handler, so a touch counts even when the hero
        // can't attack.
        MainModel::instance().recodeTouchTime();
        // The handler may be replaced while it runs (a transformation).
        if (auto handler = curAttackEvent) handler(sender, static_cast<int>(type));
    });

    jumpBtn = requiredWidget<engine::Button>("BtnJump");
    jumpBtn->addClickEventListener([this](engine::Widget*) { onJumpTap(); });
    slotJumpSkill = SlotSkill::create(jumpBtn);
    changeBtn = requiredWidget<engine::Button>("BtnChange");
    changeBtn->addClickEventListener([this](engine::Widget*) { onChangeTargetTap(); });

    for (int i = 1; i <= SKILL_NUM; ++i) {
        // Slot numbers start at 1 in widget names and handlers, table indexes at 0: slot 1 is
        // "skill_bg_1" and entry 0.
        const auto k = static_cast<std::size_t>(i - 1);
        skillBgTable[k] = requiredWidget<engine::Widget>(slotName("skill_bg_", i));
        skillBgTable[k]->setVisible(false);
        auto button = requiredWidget<engine::Button>(slotName("ButtonSkill", i));
        // Taken while the button still stands where the layout put it. A transformation moves the
        // buttons, and updateSkillInfoState uses these positions both to shift them and to bring
        // them back.
        skillPosTable[k] = button->getPosition();
        button->addTouchEventListener(
            [this, i](engine::Widget*, TouchType type) { onSlotTouch(i, static_cast<int>(type)); });
        button->setVisible(false);
        skillBtnTable[k] = button;
        slotSkillTables[k] = SlotSkill::create(button);
    }
    initFabaoControls();
}

// Each sweep is destroyed before its pointer is dropped, and the pointers are left empty so that
// later code testing them finds nothing to play on.
void MainPanel::destroySkillPanel() {
    for (auto& slot : slotSkillTables) {
        if (slot) slot->destroy();
        slot.reset();
    }
    if (slotJumpSkill) slotJumpSkill->destroy();
    slotJumpSkill.reset();
    for (auto& slot : btnFabaoSkills) {
        if (slot) slot->destroy();
        slot.reset();
    }
    // A hold that fires after the HUD has gone would open a panel of a dead
    // window: the holds end with the HUD.
    for (Callback*& hold : fabaoHolds_) {
        if (hold) hold->cancel();
    }
    // The pointer also serves as the mark that the effect exists; removal goes through
    // EffectManage, and the pointer is cleared with it.
    if (autoFightEffect) EffectManage::removeAutoFightEffect();
    autoFightEffect = nullptr;
    if (changeGodSkillSlot) changeGodSkillSlot->destroy();
    changeGodSkillSlot.reset();
    endUniteSkill();
}

// ---- the normal attack, the slots, the jump, the target ----

void MainPanel::onNormalAttackTouch(int type) {
    // A press strikes once and sets the automatic normal attack; release or cancel clears it. The
    // release has none of the press's checks, so the flag is cleared even if the hero lost control
    // in between.
    auto h = hero();
    if (!h) return;
    if (is(type, TouchType::Began)) {
        // Tested before stopQuestRun, so a refused press leaves the quest run going.
        if (h->isDoingRideAction() || !h->getCanControl() || !h->canAddAction()) return;
        stopQuestRun();
        PlayerAvatar::setAutoNormalAttack(true);
        h->useNormalAttackCombo();
    } else if (is(type, TouchType::Ended) || is(type, TouchType::Cancelled)) {
        PlayerAvatar::setAutoNormalAttack(false);
    }
}

// A press changes the scale, and release or cancel puts it back. The cast waits for the release,
// so a touch that ends as cancelled uses no skill.
void MainPanel::onSlotTouch(int slot, int type) {
    const auto& button = skillBtnTable[static_cast<std::size_t>(slot - 1)];
    if (is(type, TouchType::Began)) {
        button->setScale(kSlotPressScale);
        return;
    }
    if (is(type, TouchType::Moved)) return;
    button->setScale(1.0f);
    if (!is(type, TouchType::Ended)) return;
    const auto list = skillListInForce();
    // The list may be shorter than the row of buttons: with three entries a tap on slot 4 stops
    // here, while slot 2 reads entry 1.
    if (!list || static_cast<int>(list->size()) < slot) return;
    useSkill((*list)[static_cast<std::size_t>(slot - 1)]);
}

// Common path of the slots and the transformed attack button. Unlike the plain normal attack, it
// refuses while the hero is in auto fight.
void MainPanel::useSkill(int skillId) {
    auto h = hero();
    if (!h) return;
    if (h->isDoingRideAction() || h->isAutoFight() || !h->getCanControl() || !h->canAddAction()) return;
    if (!h->canUseSkillById(skillId)) return;
    // Reached once the hero may use the skill, so a refused tap does not interrupt the quest.
    stopQuestRun();
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(skillId);
    if (!record) return;
    ActionCommond::ApproachAndUseSkill(h, *record);
}

void MainPanel::onJumpTap() {
    if (auto h = hero()) h->trySkillJump(true);
}

void MainPanel::onChangeTargetTap() {
    auto h = hero();
    if (!h) return;
    // When no other target is found the present one is kept.
    if (auto next = EntityManager::instance().changeTarget()) h->setTarget(next);
}

// ---- cooldown sweeps ----

void MainPanel::playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent) {
    // Finds which sweep belongs to the skill: the jump button's own, or that of the slot whose
    // entry in the list in force has this id.
    auto hud = find();
    if (!hud) return;
    // Recorded before the sweep is looked up, so the last cooldown told is kept even when the
    // skill has no slot.
    hud->record_.skillCD = Shown::SkillCD{skillId, seconds, percent};
    // The jump skill is drawn on its own button, so it is settled before the slot list is
    // searched.
    if (skillId == kJumpButtonSkillId) {
        if (hud->slotJumpSkill) hud->slotJumpSkill->play_jump_cd(seconds, percent);
        return;
    }
    const auto list = hud->skillListInForce();
    if (!list) return;
    // Bounded by both sizes, as a transformation's list may be longer than the table. With a list
    // of 101, 102, 103, skill 102 matches at k = 1 and plays on slot 2; an id not in the list
    // plays nothing.
    for (std::size_t k = 0; k < list->size() && k < SKILL_NUM; ++k) {
        if ((*list)[k] != skillId) continue;
        if (hud->slotSkillTables[k]) hud->slotSkillTables[k]->play_skill_cd_animation(seconds, percent);
        return;
    }
}

void MainPanel::stopSkillCDAnimation(int slot) {
    auto hud = find();
    // Slots count from 1, so 0 and anything above SKILL_NUM are refused before the index is
    // formed.
    if (!hud || slot < 1 || slot > SKILL_NUM) return;
    if (auto& sweep = hud->slotSkillTables[static_cast<std::size_t>(slot - 1)]) sweep->stop_cd_animation();
}

// ---- slot lists, visibility and icons ----

std::optional<std::vector<int>> MainPanel::skillListInForce() const {
    // A transformation's list wins whenever it is present, even if empty. Without one, nullopt
    // means setOrignSkill has not run yet, which differs from an empty list, where no skill is
    // learnt.
    if (const auto& transformed = SkillModel::instance().getCurUseSkillList()) return transformed;
    if (!orignSkillList) return std::nullopt;
    std::vector<int> ids;
    for (const UserSkill& skill : *orignSkillList) ids.push_back(skill.skillId);
    return ids;
}

// Packs the learnt skills in index order: with indexes 1 and 3 learnt, the skill of index 3
// becomes entry 1 and answers slot 2. The entries are copies, so a change in SkillModel shows here
// after the next call.
void MainPanel::setOrignSkill() {
    std::vector<UserSkill> list;
    for (int index = 1; index <= SKILL_NUM; ++index) {
        if (const UserSkill* skill = SkillModel::instance().getSkillBySkillIndex(index)) list.push_back(*skill);
    }
    orignSkillList = std::move(list);
}

void MainPanel::updateSkillInfoState() {
    // A missing attack button means initSkillPanel has not run, and the slot buttons used below
    // would be null too.
    if (!btnNormalAttack) return;
    const auto& transformed = SkillModel::instance().getCurUseSkillList();
    // The way back from a transformation: icons, sizes and positions are all set again, since the
    // transformed branch changes them.
    if (!transformed) {
        updateSkillIcon();
        btnNormalAttack->setContentSize({kNormalAttackSize, kNormalAttackSize});
        for (std::size_t k = 0; k < SKILL_NUM; ++k) {
            const auto& button = skillBtnTable[k];
            button->setVisible(true);
            button->setPosition(skillPosTable[k]);
            button->setContentSize({kSlotSize, kSlotSize});
            if (slotSkillTables[k]) slotSkillTables[k]->stop_cd_animation();
            // Hides the slots beyond the learnt list: two learnt skills leave k = 0 and 1 showing.
            // Before setOrignSkill has run there is no list to measure against, and all the slots
            // stay visible.
            if (orignSkillList && orignSkillList->size() <= k) button->setVisible(false);
        }
        return;
    }
    // Entry i takes the place of slot i + 1; a fourth transformed skill has
    // no place and stays hidden.
    std::size_t place = 1;
    // Button k keeps its own index and moves only on screen, so a tap on it still fetches entry k
    // in onSlotTouch. With three skills, buttons 0, 1 and 2 take positions 1, 2 and 3, and button
    // 3 is hidden.
    for (std::size_t k = 0; k < SKILL_NUM; ++k) {
        const auto& button = skillBtnTable[k];
        if (k >= transformed->size() || place >= SKILL_NUM) {
            button->setVisible(false);
            continue;
        }
        button->loadTextureNormal(SkillConfig::get_skill_icon((*transformed)[k]));
        button->setScale9Enabled(true);
        button->setContentSize({kSlotSize, kSlotSize});
        button->setVisible(true);
        button->setPosition(skillPosTable[place]);
        ++place;
    }
}

// Loads the picture of every slot, shown or not, so a button that updateSkillByStudy reveals later
// already has one.
void MainPanel::updateSkillIcon() {
    if (!btnNormalAttack) return;
    const auto skills = SkillConfig::getSkillsByPlayer();
    for (std::size_t k = 0; k < SKILL_NUM; ++k) {
        skillBtnTable[k]->loadTextureNormal(SkillConfig::get_skill_icon(skills.slots[k]));
    }
    btnNormalAttack->loadTextureNormal(SkillConfig::get_skill_icon(skills.normalAttack));
    btnNormalAttack->setScale9Enabled(true);
}

// Shows the first count slots and hides the rest: a count of 2 leaves k = 0 and 1. The backgrounds
// stay hidden whatever the count.
void MainPanel::updateSkill(int count) {
    for (std::size_t k = 0; k < SKILL_NUM; ++k) {
        setShown(skillBtnTable[k], static_cast<int>(k) < count);
        setShown(skillBgTable[k], false);
    }
}

void MainPanel::updateSkillPanel() {
    auto hud = find();
    if (!hud) return;
    // Counts the calls that found a HUD, including those that stop below for want of a hero or a
    // level.
    ++hud->record_.skillPanelBuilds;
    auto h = hero();
    if (!h || !h->getLevel()) return;
    const int level = *h->getLevel();
    // Tested from the highest threshold down, so the first match gives the largest count. With
    // thresholds 10, 20, 30 and 40, level 25 passes open[1] and shows two slots; level 5 passes
    // none and leaves the buttons as they were.
    const auto open = SkillConfig::getSkillOpenConfig();
    if (level >= open[3]) {
        hud->updateSkill(4);
        JinjieFubenModel::instance().requestTotalJinjieData();
    } else if (level >= open[2]) {
        hud->updateSkill(3);
    } else if (level >= open[1]) {
        hud->updateSkill(2);
    } else if (level >= open[0]) {
        hud->updateSkill(1);
    }
}

// Reveals a single slot and leaves the others alone, where updateSkill sets the whole row.
void MainPanel::updateSkillByStudy(int slot) {
    if (slot < 1 || slot > SKILL_NUM) return;
    setShown(skillBtnTable[static_cast<std::size_t>(slot - 1)], true);
}

// ---- transformation ----

void MainPanel::updateCurAttackEvent(bool flag) {
    if (!btnNormalAttack) return;
    // Puts the original handler back first, so the branch below needs to act just for a
    // transformation.
    curAttackEvent = orignAttactEvent;
    if (flag) {
        // The skill id is read at the touch, not captured, so the button follows the model's
        // current normal skill.
        curAttackEvent = [this](engine::Widget*, int) {
            if (auto id = SkillModel::instance().getNormalSkillId()) useSkill(*id);
        };
        // Saved once per transformation. A second call with flag set would otherwise store
        // kTransformedAttackScale as the original, and the button would keep that size after the
        // hero changes back.
        if (!attackScaleBeforeTransform_) attackScaleBeforeTransform_ = btnNormalAttack->getScale();
        if (auto id = SkillModel::instance().getNormalSkillId()) {
            btnNormalAttack->loadTextureNormal(SkillConfig::get_skill_icon(*id));
        }
        btnNormalAttack->setContentSize({kSlotSize, kSlotSize});
        btnNormalAttack->setScale(kTransformedAttackScale);
    } else if (attackScaleBeforeTransform_) {
        btnNormalAttack->setScale(*attackScaleBeforeTransform_);
        attackScaleBeforeTransform_.reset();
    }
    // Comes after the attack button is settled and lays out the slots; without a transformation it
    // also sets the normal attack's icon and size again.
    updateSkillInfoState();
}

// ---- fight modes ----

void MainPanel::autoFight() {
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
    // Ends a fight already under way, so a second start begins anew. It must come before the
    // buttons are swapped below, because it may show the manual button itself.
    manualFight();
    TaskModel::instance().stopAutoRun();
    setShown(manualFightBtn, false);
    setShown(autoFightBtn, true);
    if (auto h = hero()) h->startAutoFight();
    // manualFight has just cleared the pointer, so a new effect is made here and two never
    // overlap.
    if (!autoFightEffect) autoFightEffect = EffectManage::createAutoFightEffect();
}

void MainPanel::manualFight() {
    auto h = hero();
    // The buttons change when auto fight was really on; the effect and the chosen monster further
    // down are cleared in either case.
    if (h && h->isAutoFight()) {
        setShown(autoFightBtn, false);
        setShown(manualFightBtn, true);
        // The fight's own walk (an approach, the run to the next monsters)
        // ends with it, and the server is told where the hero stopped.
        if (h->isMoving()) h->stopMove();
        h->endAutoFight();
    }
    // A walk (the fight's own, or the stick's) stops with the fight mode.
    if (h && !h->isJumping() && h->getDoingAction().find("run") != std::string::npos) {
        // The test above looks for "run" anywhere in the action's name, and leaves a jumping hero
        // to finish the jump.
        h->stopAllActions();
        h->clearCommand();
    }
    if (autoFightEffect) EffectManage::removeAutoFightEffect();
    autoFightEffect = nullptr;
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
}

void MainPanel::startAutoFight() {
    if (auto hud = find()) hud->autoFight();
}

void MainPanel::stopAutoFight() {
    if (auto hud = find()) hud->manualFight();
}

// ---- ride ----

void MainPanel::showRideBtn(bool flag) {
    auto hud = find();
    if (!hud) return;
    setShown(hud->rideBtn, flag);
}

void MainPanel::onRideTap() {
    auto h = hero();
    // Taps are ignored during auto fight, so the mount can't change under the running AI.
    if (!h || !h->canRide() || h->isAutoFight()) return;
    const int state = h->getMountState();
    const auto& sys = GameSysModel::instance();
    int next = 0;
    // With siZunBao open the taps cycle through three states, 0, 1, 2 and back to 0; with siMount
    // alone through two, 0, 1 and 0. The wider feature is tested first, and with neither open
    // nothing is sent.
    if (sys.isSysEnabled(SystemIDS::siZunBao)) {
        next = (state + 1) % 3;
    } else if (sys.isSysEnabled(SystemIDS::siMount)) {
        next = (state + 1) % 2;
    } else {
        return;
    }
    // Sends the wanted state and changes nothing on the hero here.
    MountModel::instance().sendMountState(next);
}
