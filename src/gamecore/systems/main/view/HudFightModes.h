// The fight-mode buttons of the HUD's combat corner: "manualFightBtn" shows
// while the hero fights by hand, "autoFightBtn" (with its looping effect)
// while it auto-fights, with the auto-fight banner on the screen. The
// frame's autoFight and manualFight forward here.
#pragma once

#include <memory>

#include "gamecore/systems/main/view/HudPart.h"

class CsbFileEffect;
namespace engine {
class Button;
class Node;
}  // namespace engine

class HudFightModes : public HudPart {
public:
    explicit HudFightModes(MainPanel& hud) : HudPart(hud) {}

    // Takes and wires the two buttons (a construction step).
    void initFightButtons();
    // The banner goes.
    void destroy();
    // The button's looping effect goes.
    void releaseButtonEffect();

    void autoFight();
    void manualFight();
    void fillShown(HudShown& out) const;

    std::shared_ptr<engine::Button> manualFightBtn;
    std::shared_ptr<engine::Button> autoFightBtn;
    // The auto-fight banner while it shows.
    engine::Node* autoFightEffect = nullptr;

private:
    std::shared_ptr<CsbFileEffect> autoFightBtnEffect_;
};
