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

    const std::shared_ptr<engine::Button>& manualFightButton() const { return manual_; }
    const std::shared_ptr<engine::Button>& autoFightButton() const { return auto_; }
    // The auto-fight banner while it shows.
    engine::Node* autoFightBanner() const { return banner_; }

private:
    std::shared_ptr<engine::Button> manual_;
    std::shared_ptr<engine::Button> auto_;
    engine::Node* banner_ = nullptr;
    std::shared_ptr<CsbFileEffect> autoFightBtnEffect_;
};
