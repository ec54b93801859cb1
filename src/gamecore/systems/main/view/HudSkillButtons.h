// The skill buttons of the HUD's combat corner: the normal attack, the four
// skill slots and the lists they follow, the jump, the change of target,
// their cooldown sweeps, and the ride button; the joystick's hand-over
// comes with them. The frame's operations of the same names forward here.
//
// The slots follow the list in force: the hero's own list (its learnt
// active skills of slot indexes 1 to 4, packed, so entry k is the k-th
// learnt index) or, while the hero is transformed, the transformation's
// active skills, which sit one place to the right (slot 1's place stays
// empty). Every tap acts on the hero the registry holds; the server decides
// every cast.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/main/view/HudPart.h"
#include "gamecore/systems/main/view/MainPanel.h"

class SlotSkill;
namespace engine {
class Button;
class Widget;
}  // namespace engine

class HudSkillButtons : public HudPart {
public:
    explicit HudSkillButtons(MainPanel& hud) : HudPart(hud) {}

    // Construction steps, in the frame's order.
    void initJoytickPanel();
    void initSkillPanel();
    // The sweeps of the slots and of the jump go.
    void destroy();

    void showRideBtn(bool flag);
    // The guarded cast of one skill.
    void useSkill(int skillId);
    void playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent);
    void stopSkillCDAnimation(int slot);
    void setOrignSkill();
    void updateSkillInfoState();
    void updateSkillIcon();
    void updateSkill(int count);
    void updateSkillPanel();
    void updateSkillByStudy(int slot);
    void updateCurAttackEvent(bool flag);
    // The slots, the normal attack and the ride button as the hero's level,
    // skill list, transformation and mount stand now: for a HUD built while
    // the hero is already in the world. Nothing without a hero.
    void showHeroSkills();
    // The skill ids of the slot list in force (the transformed list while
    // the hero is transformed, else the hero's own), entry i for slot
    // button i; none before the first skill list.
    std::optional<std::vector<int>> skillListInForce() const;
    void fillShown(HudShown& out) const;

    // The corner's widgets: the normal attack, the jump, the change of
    // target and the ride button; the slots with their sweeps and their home
    // places; the jump's sweep; the joystick the corner hands over.
    const std::shared_ptr<engine::Button>& normalAttackButton() const { return normalAttack_; }
    const std::shared_ptr<engine::Button>& jumpButton() const { return jump_; }
    const std::shared_ptr<engine::Button>& changeTargetButton() const { return changeTarget_; }
    const std::shared_ptr<engine::Button>& rideButton() const { return ride_; }
    const std::array<std::shared_ptr<SlotSkill>, MainPanel::SKILL_NUM>& skillSlots() const { return slots_; }
    const std::array<engine::Vec2, MainPanel::SKILL_NUM>& skillHomes() const { return skillHomes_; }
    const std::shared_ptr<SlotSkill>& jumpSlot() const { return jumpSlot_; }
    Joystick* joystick() const { return joystick_; }

    using TouchHandler = std::function<void(engine::Widget*, int)>;
    TouchHandler orignAttactEvent;
    TouchHandler curAttackEvent;
    std::array<std::shared_ptr<engine::Button>, MainPanel::SKILL_NUM> skillBtnTable{};
    std::array<engine::WidgetPtr, MainPanel::SKILL_NUM> skillBgTable{};
    // The hero's own slot list; none until the first skill list.
    std::optional<std::vector<UserSkill>> orignSkillList;

private:
    void onNormalAttackTouch(int type);
    void onSlotTouch(int slot, int type);
    void onJumpTap();
    void onChangeTargetTap();
    // The ride button's tap: the next mount state, when the hero may ride.
    void onRideTap();

    // The normal attack's scale before the transformation, while transformed.
    std::optional<float> attackScaleBeforeTransform_;

    std::shared_ptr<engine::Button> normalAttack_;
    std::array<engine::Vec2, MainPanel::SKILL_NUM> skillHomes_{};
    std::array<std::shared_ptr<SlotSkill>, MainPanel::SKILL_NUM> slots_{};
    std::shared_ptr<SlotSkill> jumpSlot_;
    std::shared_ptr<engine::Button> jump_;
    std::shared_ptr<engine::Button> changeTarget_;
    std::shared_ptr<engine::Button> ride_;
    Joystick* joystick_ = nullptr;
};
