// The base of the HUD's parts. MainPanel is the frame: it builds its parts
// in its construction order and owns them; each part holds its own state
// and this back reference to the frame. Through this base (the one friend
// of the frame) a part reaches what the frame shares: the regions the frame
// looks up before any part adds a node of its own, the record of what the
// HUD shows, and the right-top menus' first row, which other parts read.
// A part calls another part's operations through the frame's forwarders
// and reads its widgets through the frame's part accessors. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/UiTypes.h"

class MainPanel;
class HudBossPanels;
class HudChatStrip;
class HudDeviceState;
class HudFightModes;
class HudHeroPanel;
class HudMapCorner;
class HudRestorePotion;
class HudRightTopMenus;
class HudSkillButtons;
class HudSysOpen;
class HudTaskPanel;
class HudTransformButtons;
class HudTreasureButtons;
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

// The records the HUD's operations take: a VIP card's state, a ranking row.
struct HudVipCardInfo {
    int state = 0;
};
struct HudRankEntry {
    std::string name;
    std::int64_t value = 0;
};

// The parts of the HUD; the frame makes them first and owns them.
struct HudParts {
    std::unique_ptr<HudHeroPanel> hero;
    std::unique_ptr<HudDeviceState> device;
    std::unique_ptr<HudChatStrip> chat;
    std::unique_ptr<HudRightTopMenus> menus;
    std::unique_ptr<HudSysOpen> sysOpen;
    std::unique_ptr<HudRestorePotion> potion;
    std::unique_ptr<HudMapCorner> map;
    std::unique_ptr<HudTaskPanel> task;
    std::unique_ptr<HudBossPanels> bosses;
    std::unique_ptr<HudSkillButtons> skills;
    std::unique_ptr<HudFightModes> fight;
    std::unique_ptr<HudTreasureButtons> treasure;
    std::unique_ptr<HudTransformButtons> transform;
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
