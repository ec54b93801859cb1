// The normal attack, the skill slots and the lists they follow, the jump,
// the change of target, the cooldown sweeps and the ride button, with the
// frame's forwarders to them.
#include "gamecore/systems/main/view/HudSkillButtons.h"

#include <utility>

#include "engine/ui/Button.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/MountModel.h"
#include "outside/SlotSkill.h"

namespace {

using TouchType = engine::Widget::TouchEventType;
constexpr int SKILL_NUM = MainPanel::SKILL_NUM;
constexpr float kSlotSize = 86.0f;
constexpr float kNormalAttackSize = 116.0f;
constexpr float kSlotPressScale = 1.1f;

// Touch types travel as plain ints because TouchHandler takes an int, so each comparison casts the
// enum value here.
bool is(int type, TouchType t) {
    return type == static_cast<int>(t);
}

// Looked up afresh at each use and never kept, so a tap acts on the hero registered at that
// moment. The result may be null, and each caller tests it first.
std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

// Called only after the hero's own guards have passed, so a tap refused by them leaves a running
// quest alone.
void stopQuestRun() {
    auto& tasks = TaskModel::instance();
    if (tasks.isDoingTask()) tasks.stopAI();
}

// Slots count from 1 in widget names: slotName("ButtonSkill", 3) gives "ButtonSkill3".
std::string slotName(std::string_view prefix, int slot) {
    return std::string(prefix) + std::to_string(slot);
}

// A null widget is skipped, so callers may pass the result of a lookup that found nothing.
void setShown(const engine::WidgetPtr& widget, bool visible) {
    if (widget) widget->setVisible(visible);
}

}  // namespace

// ---- construction and end ----

void HudSkillButtons::initJoytickPanel() {
    // joystick_ is a plain pointer to what init returns; this class hands it on and does not
    // delete it.
    joystick_ =
        Joystick::instance().init(hud_.seekWidgetByName("Joystic_BG"), hud_.seekWidgetByName("JoytickCenter1"),
                                  hud_.seekWidgetByName("JoytickCenter2"), hud_.seekWidgetByName("direction"));
    ride_ = hud_.requiredWidget<engine::Button>("rideBtn");
    ride_->addClickEventListener([this](engine::Widget*) { onRideTap(); });
    // Hidden until showRideBtn(true), which showHeroSkills calls once the mount system is enabled.
    ride_->setVisible(false);
}

// Fills every widget array in one go. updateSkillInfoState, updateSkillIcon and
// updateCurAttackEvent therefore test only normalAttack_ and, when it is set, use the slot buttons
// without checking them.
void HudSkillButtons::initSkillPanel() {
    normalAttack_ = hud_.requiredWidget<engine::Button>("ButtonNormalAttack");
    setShown(hud_.seekWidgetByName("Image_17"), false);
    // orignAttactEvent is kept as the handler to go back to; curAttackEvent is the one that
    // touches reach. updateCurAttackEvent switches between them.
    orignAttactEvent = [this](engine::Widget*, int type) { onNormalAttackTouch(type); };
    curAttackEvent = orignAttactEvent;
    // The listener is registered once and reads curAttackEvent at each touch, so a transformation
    // changes the behaviour by assigning that field, without registering again.
    normalAttack_->addTouchEventListener([this](engine::Widget* sender, TouchType type) {
        MainModel::instance().recodeTouchTime();
        // The handler may be replaced while it runs (a transformation).
        if (auto handler = curAttackEvent) handler(sender, static_cast<int>(type));
    });

    jump_ = hud_.requiredWidget<engine::Button>("BtnJump");
    jump_->addClickEventListener([this](engine::Widget*) { onJumpTap(); });
    jumpSlot_ = SlotSkill::create(jump_);
    changeTarget_ = hud_.requiredWidget<engine::Button>("BtnChange");
    changeTarget_->addClickEventListener([this](engine::Widget*) { onChangeTargetTap(); });

    // Slots count from 1 in names and in touch handlers, while the arrays count from 0: slot i
    // lives at index k = i - 1.
    for (int i = 1; i <= SKILL_NUM; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        skillBgTable[k] = hud_.requiredWidget<engine::Widget>(slotName("skill_bg_", i));
        skillBgTable[k]->setVisible(false);
        auto button = hud_.requiredWidget<engine::Button>(slotName("ButtonSkill", i));
        // The home place has to be read before any button is moved. updateSkillInfoState shifts
        // the buttons to their neighbours' homes during a transformation and uses these values to
        // bring them back.
        skillHomes_[k] = button->getPosition();
        button->addTouchEventListener(
            [this, i](engine::Widget*, TouchType type) { onSlotTouch(i, static_cast<int>(type)); });
        button->setVisible(false);
        skillBtnTable[k] = button;
        slots_[k] = SlotSkill::create(button);
    }
}

// Each sweep is destroyed and then dropped, so a second call finds null pointers and does nothing.
// The cooldown methods test for null as well, so a sweep asked for afterwards is ignored.
void HudSkillButtons::destroy() {
    for (auto& slot : slots_) {
        if (slot) slot->destroy();
        slot.reset();
    }
    if (jumpSlot_) jumpSlot_->destroy();
    jumpSlot_.reset();
}

// ---- the normal attack, the slots, the jump, the target ----

void HudSkillButtons::onNormalAttackTouch(int type) {
    auto h = hero();
    if (!h) return;
    // A press raises the auto-attack flag and makes the first hit; the release or cancel lowers
    // the flag. The guards apply to the press alone, so a hero who starts riding or loses control
    // while the button is held still gets the flag lowered.
    if (is(type, TouchType::Began)) {
        if (h->isDoingRideAction() || !h->getCanControl() || !h->canAddAction()) return;
        // Stopped before the attack starts, so that the quest run does not go on steering the hero
        // during the combo.
        stopQuestRun();
        PlayerAvatar::setAutoNormalAttack(true);
        h->useNormalAttackCombo();
    } else if (is(type, TouchType::Ended) || is(type, TouchType::Cancelled)) {
        PlayerAvatar::setAutoNormalAttack(false);
    }
}

// The button grows on press, keeps its size while the finger moves, and shrinks back on release or
// cancel. Only a release on the button (Ended) casts; Cancelled just restores the scale.
void HudSkillButtons::onSlotTouch(int slot, int type) {
    const auto& button = skillBtnTable[static_cast<std::size_t>(slot - 1)];
    if (is(type, TouchType::Began)) {
        button->setScale(kSlotPressScale);
        return;
    }
    if (is(type, TouchType::Moved)) return;
    button->setScale(1.0f);
    if (!is(type, TouchType::Ended)) return;
    // The list is read at release, not at press, so a transformation that begins while the finger
    // is down casts from the new list. Slot 2 takes entry 1; slot 3 with a list of two entries
    // does nothing.
    const auto list = skillListInForce();
    if (!list || static_cast<int>(list->size()) < slot) return;
    useSkill((*list)[static_cast<std::size_t>(slot - 1)]);
}

// The shared path for slot taps, for the transformed normal attack and for MainPanel::useSkill.
// The hero's state is checked first, then the skill itself, and only then is the quest run
// stopped. Nothing is reported back to the caller when a check refuses.
void HudSkillButtons::useSkill(int skillId) {
    auto h = hero();
    if (!h) return;
    if (h->isDoingRideAction() || h->isAutoFight() || !h->getCanControl() || !h->canAddAction()) return;
    if (!h->skills().canUseSkillById(skillId)) return;
    stopQuestRun();
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(skillId);
    // An id without a configuration record ends here, since the action below takes the record by
    // reference.
    if (!record) return;
    ActionCommond::ApproachAndUseSkill(h, *record);
}

void HudSkillButtons::onJumpTap() {
    // The guards of useSkill are not applied here; the decision is left to trySkillJump.
    if (auto h = hero()) h->jumps().trySkillJump(true);
}

void HudSkillButtons::onChangeTargetTap() {
    auto h = hero();
    if (!h) return;
    // When changeTarget offers nothing, the hero keeps the present target instead of losing it.
    if (auto next = EntityManager::instance().changeTarget()) h->setTarget(next);
}

// ---- cooldown sweeps ----

void HudSkillButtons::playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent) {
    // Recorded before the slot is looked for, so the request is noted even when no button carries
    // this skill.
    record().skillCD = HudShown::SkillCD{skillId, seconds, percent};
    // The jump button has an id of its own and is not part of the slot list, so it is handled
    // before the list is searched.
    if (skillId == MainPanel::kJumpButtonSkillId) {
        if (jumpSlot_) jumpSlot_->play_jump_cd(seconds, percent);
        return;
    }
    const auto list = skillListInForce();
    if (!list) return;
    // The index of the id in the list is the index of its button. With a list of {11, 12, 13} and
    // skillId 12, k is 1 and the sweep of slots_[1] plays. The second bound matters because a
    // transformed list may hold more entries than there are buttons. Only the first match plays.
    for (std::size_t k = 0; k < list->size() && k < SKILL_NUM; ++k) {
        if ((*list)[k] != skillId) continue;
        if (slots_[k]) slots_[k]->play_skill_cd_animation(seconds, percent);
        return;
    }
}

void HudSkillButtons::stopSkillCDAnimation(int slot) {
    // Slots count from 1 here; 0 or a number above SKILL_NUM is ignored rather than used as an
    // index.
    if (slot < 1 || slot > SKILL_NUM) return;
    if (auto& sweep = slots_[static_cast<std::size_t>(slot - 1)]) sweep->stop_cd_animation();
}

// ---- slot lists, visibility and icons ----

std::optional<std::vector<int>> HudSkillButtons::skillListInForce() const {
    // The presence of the transformed list decides, not its length: an empty one still replaces
    // the hero's own. The result is a copy, so callers may keep using it when the model changes.
    if (const auto& transformed = SkillModel::instance().getCurUseSkillList()) return transformed;
    // No value means that no skill list has arrived yet, which differs from an empty list, where
    // the hero has learnt nothing for the slots.
    if (!orignSkillList) return std::nullopt;
    std::vector<int> ids;
    for (const UserSkill& skill : *orignSkillList) ids.push_back(skill.skillId);
    return ids;
}

// Rebuilds the list as a whole and packs it: with indexes 1 and 3 learnt, entries 0 and 1 are
// filled and the gap closes. The records are copied, so later changes in SkillModel show only
// after another call.
void HudSkillButtons::setOrignSkill() {
    std::vector<UserSkill> list;
    for (int index = 1; index <= SKILL_NUM; ++index) {
        if (const UserSkill* skill = SkillModel::instance().getSkillBySkillIndex(index)) list.push_back(*skill);
    }
    orignSkillList = std::move(list);
}

// Redraws the slots for the list in force. Without a transformation it undoes all that the other
// branch does to the buttons: icons, size, visibility and place.
void HudSkillButtons::updateSkillInfoState() {
    if (!normalAttack_) return;
    const auto& transformed = SkillModel::instance().getCurUseSkillList();
    if (!transformed) {
        updateSkillIcon();
        normalAttack_->setContentSize({kNormalAttackSize, kNormalAttackSize});
        for (std::size_t k = 0; k < SKILL_NUM; ++k) {
            const auto& button = skillBtnTable[k];
            button->setVisible(true);
            button->setPosition(skillHomes_[k]);
            button->setContentSize({kSlotSize, kSlotSize});
            // After a switch of lists the button may stand for another skill, so a sweep still
            // running from before must not go on over it.
            if (slots_[k]) slots_[k]->stop_cd_animation();
            // With two learnt skills the buttons at k = 2 and k = 3 are hidden again. Before the
            // first list has been set, all of them stay shown.
            if (orignSkillList && orignSkillList->size() <= k) button->setVisible(false);
        }
        return;
    }
    // Entry i takes the place of slot i + 1; a fourth transformed skill has
    // no place and stays hidden.
    std::size_t place = 1;
    // Two transformed skills give: k = 0 at the home of slot 2, k = 1 at the home of slot 3, k = 2
    // and 3 hidden. The button index still equals the list index, so touches and cooldowns need no
    // shift.
    for (std::size_t k = 0; k < SKILL_NUM; ++k) {
        const auto& button = skillBtnTable[k];
        // The test on place also protects skillHomes_[place], whose last valid index is SKILL_NUM
        // - 1.
        if (k >= transformed->size() || place >= SKILL_NUM) {
            button->setVisible(false);
            continue;
        }
        button->loadTextureNormal(SkillConfig::get_skill_icon((*transformed)[k]));
        button->setScale9Enabled(true);
        button->setContentSize({kSlotSize, kSlotSize});
        button->setVisible(true);
        button->setPosition(skillHomes_[place]);
        ++place;
    }
}

void HudSkillButtons::updateSkillIcon() {
    if (!normalAttack_) return;
    const auto skills = SkillConfig::getSkillsByPlayer();
    // Hidden buttons get their icons too, so a slot shown later by updateSkill or
    // updateSkillByStudy needs no redraw.
    for (std::size_t k = 0; k < SKILL_NUM; ++k) {
        skillBtnTable[k]->loadTextureNormal(SkillConfig::get_skill_icon(skills.slots[k]));
    }
    normalAttack_->loadTextureNormal(SkillConfig::get_skill_icon(skills.normalAttack));
    normalAttack_->setScale9Enabled(true);
}

// Opens the first count slots and closes the rest: a count of 2 shows slots 1 and 2 and hides 3
// and 4. The backgrounds are kept hidden in either case.
void HudSkillButtons::updateSkill(int count) {
    for (std::size_t k = 0; k < SKILL_NUM; ++k) {
        setShown(skillBtnTable[k], static_cast<int>(k) < count);
        setShown(skillBgTable[k], false);
    }
}

namespace {

// How many slots the level opens; none below the first slot's level.
std::optional<int> slotsOpenAt(int level) {
    const auto open = SkillConfig::getSkillOpenConfig();
    // Searched from the last slot down, so the first threshold met gives the highest count. With
    // thresholds {1, 10, 20, 30}, level 25 fails 30, meets 20 and returns 3.
    for (int count = SKILL_NUM; count >= 1; --count) {
        if (level >= open[static_cast<std::size_t>(count - 1)]) return count;
    }
    return std::nullopt;
}

}  // namespace

// A hero whose level is not known yet, or is below the first threshold, leaves the buttons as they
// are.
void HudSkillButtons::updateSkillPanel() {
    auto h = hero();
    if (!h || !h->getLevel()) return;
    const auto count = slotsOpenAt(*h->getLevel());
    if (!count) return;
    updateSkill(*count);
    // Asked for only when every slot is open, and again at each call made in that state.
    if (*count == SKILL_NUM) JinjieFubenModel::instance().requestTotalJinjieData();
}

void HudSkillButtons::showHeroSkills() {
    auto h = hero();
    if (!h) return;
    // The order of the hero's arrival: the level opens the slots, then the
    // skill list draws them.
    if (const auto level = h->getLevel()) {
        // updateSkill is called directly instead of updateSkillPanel, so this path sends no Jinjie
        // request.
        if (const auto count = slotsOpenAt(*level)) updateSkill(*count);
    }
    auto& skills = SkillModel::instance();
    // While the model holds no skills at all, orignSkillList stays unset, which keeps the meaning
    // "no list yet" for skillListInForce.
    if (!skills.getSkills().empty() || !skills.getNormalAttackSkills().empty()) {
        setOrignSkill();
        // The own list must be set first because both branches end in updateSkillInfoState, which
        // reads it. updateCurAttackEvent calls that method itself.
        if (skills.getCurAttackEvent()) {
            updateCurAttackEvent(true);
        } else {
            updateSkillInfoState();
        }
    }
    if (GameSysModel::instance().isSysEnabled(SystemIDS::siMount)) showRideBtn(true);
}

void HudSkillButtons::updateSkillByStudy(int slot) {
    // Shows this one button and leaves the others alone, unlike updateSkill, which sets all of
    // them.
    if (slot < 1 || slot > SKILL_NUM) return;
    setShown(skillBtnTable[static_cast<std::size_t>(slot - 1)], true);
}

// ---- transformation ----

void HudSkillButtons::updateCurAttackEvent(bool flag) {
    if (!normalAttack_) return;
    // The ordinary handler is put back first and then replaced if flag is set, so a call with
    // false needs no further step to restore it.
    curAttackEvent = orignAttactEvent;
    if (flag) {
        curAttackEvent = [this](engine::Widget*, int) {
            // The skill id is looked up at the touch, not captured, so a change of the transformed
            // normal skill needs no new handler.
            if (auto id = SkillModel::instance().getNormalSkillId()) useSkill(*id);
        };
        // Saved only once per transformation. A second call with true would otherwise store the
        // enlarged or reduced transformed scale as the original.
        if (!attackScaleBeforeTransform_) attackScaleBeforeTransform_ = normalAttack_->getScale();
        if (auto id = SkillModel::instance().getNormalSkillId()) {
            normalAttack_->loadTextureNormal(SkillConfig::get_skill_icon(*id));
        }
        normalAttack_->setContentSize({kSlotSize, kSlotSize});
        normalAttack_->setScale(MainPanel::kTransformedAttackScale);
    } else if (attackScaleBeforeTransform_) {
        normalAttack_->setScale(*attackScaleBeforeTransform_);
        // Cleared so that the next transformation saves afresh, and so that a call with false
        // outside a transformation leaves the scale alone.
        attackScaleBeforeTransform_.reset();
    }
    // Comes last so that the slots follow the new state. With no transformed list left, it also
    // gives the normal attack its own icon and full size back.
    updateSkillInfoState();
}

// ---- ride ----

void HudSkillButtons::showRideBtn(bool flag) {
    setShown(ride_, flag);
}

void HudSkillButtons::onRideTap() {
    auto h = hero();
    if (!h || !h->canRide() || h->isAutoFight()) return;
    const int state = h->getMountState();
    const auto& sys = GameSysModel::instance();
    // The tap steps through the mount states in a circle. With siZunBao enabled it goes 0, 1, 2,
    // 0; with only siMount it goes 0, 1, 0. siZunBao is tested first because its circle is the
    // longer one.
    int next = 0;
    if (sys.isSysEnabled(SystemIDS::siZunBao)) {
        next = (state + 1) % 3;
    } else if (sys.isSysEnabled(SystemIDS::siMount)) {
        next = (state + 1) % 2;
    } else {
        return;
    }
    // Only the request is sent; the hero's mount state is not changed here.
    MountModel::instance().sendMountState(next);
}

void HudSkillButtons::fillShown(HudShown& out) const {
    out.rideButton = ride_->isVisible();
}

// ---- the frame's operations of the skill buttons ----

void MainPanel::showRideBtn(bool flag) {
    // Forwarders that go through find() do nothing when no HUD exists, so they may be called at
    // any time.
    if (auto hud = find()) hud->parts_.skills->showRideBtn(flag);
}

void MainPanel::useSkill(int skillId) {
    // Forwarders that use parts_ directly act on this very panel and need its parts to be built.
    parts_.skills->useSkill(skillId);
}

void MainPanel::playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent) {
    if (auto hud = find()) hud->parts_.skills->playSkillCDAnimation(skillId, seconds, percent);
}

void MainPanel::setOrignSkill() {
    parts_.skills->setOrignSkill();
}

void MainPanel::updateSkillInfoState() {
    parts_.skills->updateSkillInfoState();
}

void MainPanel::updateSkillIcon() {
    parts_.skills->updateSkillIcon();
}

void MainPanel::updateSkill(int count) {
    parts_.skills->updateSkill(count);
}

void MainPanel::updateSkillPanel() {
    if (auto hud = find()) hud->parts_.skills->updateSkillPanel();
}

void MainPanel::updateSkillByStudy(int slot) {
    parts_.skills->updateSkillByStudy(slot);
}

const std::array<std::shared_ptr<engine::Button>, MainPanel::SKILL_NUM>& MainPanel::getSkillBtnTable() const {
    // A reference to the live array, not a copy: it follows the buttons and must not outlive the
    // skill part.
    return parts_.skills->skillBtnTable;
}

void MainPanel::updateCurAttackEvent(bool flag) {
    parts_.skills->updateCurAttackEvent(flag);
}
