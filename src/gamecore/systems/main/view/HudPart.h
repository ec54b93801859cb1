// The base of the HUD's parts. MainPanel is the frame: it builds its parts
// in its construction order and owns them; each part holds its own state
// and this back reference to the frame. Through this base (the one friend
// of the frame) a part reaches what the frame shares: the regions the frame
// looks up before any part adds a node of its own, the record of what the
// HUD shows, and the right-top menus' first row, which other parts read.
// A part calls another part's operations through the frame's forwarders.
// Game thread only.
#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/UiTypes.h"

class MainPanel;
class HudRightTopMenus;
struct HudShown;
namespace engine {
class Text;
}  // namespace engine

// The widgets of the layout the frame takes first thing in its construction.
struct HudRegions {
    engine::WidgetPtr userPanel, taskPanel, collectPanel, rightMapPanel, rightTopMenuPanel, skillPanel, leftBottomPanel,
        pkModelPanel, batteryBg, baguaPanel, bossBuffPanel, restoreDanPanel, contentPanel, showArrowBtn, sysOpenPanel;
    std::shared_ptr<engine::Text> mapName;
};

class HudPart {
public:
    HudPart(const HudPart&) = delete;
    HudPart& operator=(const HudPart&) = delete;

protected:
    explicit HudPart(MainPanel& hud) : hud_(hud) {}
    ~HudPart() = default;

    HudRegions& regions() const;
    HudShown& record() const;
    HudRightTopMenus& menus() const;
    // Shows or hides the HUD's widget of that name, when there is one.
    void setVisible(std::string_view widgetName, bool visible) const;

    MainPanel& hud_;
};
