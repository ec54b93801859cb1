// The device state of the HUD (top middle): the signal bar coloured by the
// network delay on its grey track, the battery bar, the clock, and the anchor of the voice
// room's strip, which stays hidden while the room is not started.
#pragma once

#include <memory>
#include <optional>

#include "gamecore/systems/main/view/HudPart.h"

namespace engine {
class LoadingBar;
class Node;
class Text;
}  // namespace engine

class HudDeviceState : public HudPart {
public:
    explicit HudDeviceState(MainPanel& hud) : HudPart(hud) {}

    // Construction steps, in the frame's order.
    void initPhoneStatePanel();
    void initYouMeTalkPanel();

    void setLantencyState(double ms);
    void updateBattery(int percent);
    void updateSystemTime();
    // Scrolls the anchor strip's host name from the right, or stops it.
    void SetIsRollYouMeTalkText(bool flag);
    // The signal bar's last hue offset.
    int signalHue() const { return signalHue_; }
    // Shows or hides the clock, the signal and the battery (the user panels).
    void setShown(bool visible);
    void fillShown(HudShown& out) const;

private:
    std::shared_ptr<engine::LoadingBar> signalIcon_, batteryIcon_;
    // The signal's track (the bars it does not reach), shown with it.
    std::shared_ptr<engine::Node> signalTrack_;
    std::shared_ptr<engine::Text> timeLabel_;
    std::optional<int> currentSignalLevel_;
    int signalHue_ = 0;
};
