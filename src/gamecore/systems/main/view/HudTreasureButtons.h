// The treasure buttons of the HUD's combat corner with the anger gauge and
// the formation panel. Treasure button 1 casts the battle treasure's major
// skill on a quick tap and opens the formation panel when held for 1 s; the
// panel's buttons 2 and 3 make their treasure the battle one. Each treasure
// button carries the skill id of its treasure's major skill as its node
// tag, so a forgotten treasure skill finds its button. The frame's
// operations of the same names forward here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/main/view/HudPart.h"

class Callback;
class CsbFileEffect;
class SlotSkill;
namespace engine {
class Button;
class ProgressTimer;
}  // namespace engine

class HudTreasureButtons : public HudPart {
public:
    static constexpr int kFabaoButtons = 3;

    explicit HudTreasureButtons(MainPanel& hud) : HudPart(hud) {}

    // A construction step: the gauge's background, the three buttons with
    // their holds and the gauge on button 1.
    void initFabaoControls();
    // The holds are cancelled and the slots go.
    void destroy();

    void updateAngerValue(std::int64_t value);
    void updateFabaoSkill(const std::vector<FabaoModel::FazhenData>& list);
    void forgetFabaoSkill(int skillId);
    void clickFabaoSkillPanelInstruction();
    void clickChangeFabaoSkillInstruction();
    void setAngerBtnVisible(bool flag);
    void setSkillPanelVisible(bool flag);
    // The formation panel is held open by a release of button 1.
    bool isFabaoPanelHeld() const { return fabaoPanelHeld_; }
    // The treasure skill treasure button i (1 to 3) stands for, 0 for none.
    int fabaoButtonSkill(int i) const;
    // The 1 s hold of treasure button i (1 to 3) is pending.
    bool isFabaoHoldPending(int i) const;

    // The formation panel, the slots of the treasure buttons, the anger
    // gauge and its full-gauge effect (none until the gauge first fills).
    const engine::WidgetPtr& fabaoSkillPanel() const { return fabaoPanel_; }
    const std::array<std::shared_ptr<SlotSkill>, kFabaoButtons>& fabaoSlots() const { return fabaoSlots_; }
    const std::shared_ptr<engine::ProgressTimer>& angerBar() const { return angerBar_; }
    const std::shared_ptr<CsbFileEffect>& angerEffect() const { return angerEffect_; }

private:
    void onFabaoTouch(int i, int type);
    void chooseFabao(int entry);
    void showFabaoPanel();
    std::shared_ptr<engine::Button> fabaoButton(int i) const;

    engine::WidgetPtr angerBarBG;
    engine::WidgetPtr fabaoPanel_;
    std::array<std::shared_ptr<SlotSkill>, kFabaoButtons> fabaoSlots_{};
    std::shared_ptr<engine::Button> btnFabaoSkill;
    std::shared_ptr<engine::ProgressTimer> angerBar_;
    std::shared_ptr<CsbFileEffect> angerEffect_;
    bool fabaoPanelHeld_ = false;
    // The 1 s hold of each treasure button, owned by the window (its end
    // stops them; destroy cancels them first).
    std::array<Callback*, kFabaoButtons> fabaoHolds_{};
};
