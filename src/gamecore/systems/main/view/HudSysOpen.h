// The HUD's small feature panels: the next-feature panel ("Panel_sysopen",
// drawn under its siblings) with its preview window, the three VIP-card
// buttons, the mark of a newly opened feature's tip effect, and the
// world-level icon. The frame's operations of the same names forward here.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/systems/main/view/HudPart.h"

namespace engine {
class ImageView;
class Text;
}  // namespace engine

class HudSysOpen : public HudPart {
public:
    explicit HudSysOpen(MainPanel& hud) : HudPart(hud) {}

    // Construction steps, in the frame's order.
    void initSysOpenPanel();
    void initVipCards();

    // At each change of the hero's level: the next feature and its level,
    // and the first-row buttons the level has opened.
    void updateSysOpenPanel(int lv);
    void showVipCardBtns();
    // Card i in full colour for a state of 1 or 3, tinted otherwise (the
    // first three records only).
    void updateVIPCard(const std::vector<HudVipCardInfo>& infos);
    // The tip effect, once until destroySystemTipEffect clears the mark.
    void showSystemTipEffect(int sysid);
    // Shows the world-level icon "worldlevel"; its tap asks for the
    // figures. Only the first call does anything.
    void initworldLevel();
    const engine::WidgetPtr& worldLevelIcon() const { return worldlevel_; }
    void fillShown(HudShown& out) const;
    // The tip effect shows until destroySystemTipEffect clears the mark.
    bool isSystemTipShowing() const { return tipShowing_; }
    void clearSystemTip() { tipShowing_ = false; }

private:
    bool tipShowing_ = false;
    std::shared_ptr<engine::ImageView> sysImage_;
    std::shared_ptr<engine::Text> sysOpenLevel_, sysName_;
    engine::WidgetPtr btnSystemStart_;
    bool sysOpenDrawn_ = false;
    engine::WidgetPtr worldlevel_;
};
