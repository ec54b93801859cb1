// The HUD combat corner's change-god (transformation) button with its
// cooldown sweep and ready effect, and the unite-skill button the server
// offers for a while. The frame's operations of the same names forward
// here.
#pragma once

#include <cstdint>
#include <memory>

#include "gamecore/systems/main/view/HudPart.h"

class CsbFileEffect;
class SlotSkill;
class Timer;
namespace engine {
class Button;
}  // namespace engine

class HudTransformButtons : public HudPart {
public:
    explicit HudTransformButtons(MainPanel& hud) : HudPart(hud) {}

    // A construction step: both buttons, hidden.
    void init();
    // The change-god slot goes and the unite skill ends.
    void destroy();

    void updateShenBianBtn();
    void ChangeGod();
    void autoChangeGod();
    void updateChangeGobBtnCD(int transformId);
    void flushUniteSkill(int skillId, std::int64_t endTime);
    void endUniteSkill();
    // The unite skill's tap.
    void onUniteTap();

    // The change-god button with its backdrop and sweep; the unite skill's
    // button and the skill it offers.
    const std::shared_ptr<engine::Button>& changeGodButton() const { return changeGod_; }
    const engine::WidgetPtr& changeGodBackground() const { return changeGodBg_; }
    const std::shared_ptr<SlotSkill>& changeGodSlot() const { return changeGodSlot_; }
    const std::shared_ptr<engine::Button>& uniteSkillButton() const { return unite_; }
    int uniteSkillId() const { return uniteSkillId_; }

private:
    std::shared_ptr<engine::Button> changeGod_;
    engine::WidgetPtr changeGodBg_;
    std::shared_ptr<SlotSkill> changeGodSlot_;
    std::shared_ptr<CsbFileEffect> effectNode;
    std::shared_ptr<engine::Button> unite_;
    int uniteSkillId_ = 0;
    // The unite skill's end watch; idle while the button is hidden.
    Timer* uniteSkillTime = nullptr;
    std::shared_ptr<CsbFileEffect> uniteEffect_;
};
