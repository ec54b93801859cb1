// What the open HUD shows, read back from its widgets and from the records
// of the regions that are not drawn yet (MainPanel::shown). Each part of the
// HUD fills in its own fields; the defaults stand while no HUD is open.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct HudShown {
    struct BossBar {
        bool shown = false;
        // The name cut before its first "(" (without the level suffix).
        std::string name;
        std::int64_t hp = 0;
        std::int64_t maxHp = 0;
        // hp / max hp as a whole percentage; 0 when max hp is 0.
        int percent = 0;
        std::optional<int> level;
        // The top-right menus are hidden while the bar shows.
        bool topRightMenusHidden = false;
    };
    struct SkillCD {
        int skillId = 0;
        double seconds = 0;
        std::optional<int> percent;
        bool operator==(const SkillCD&) const = default;
    };

    int latencyBars = 4;
    double latencyFill = 1.0;
    int latencyHueShift = 0;
    // The battery bar in percent.
    std::optional<int> battery;
    // The clock; none while it shows nothing.
    std::optional<std::string> clock;
    // The first-row positions shown besides the bag and the mall (which
    // always show) and the xianqipu button (which follows its collection).
    std::set<int> rightMenuButtons;
    bool rideButton = false;
    bool systemTipShowing = false;
    BossBar bossBar;
    std::optional<int> changeGodBtnCD;
    std::string mapName;
    bool userPanel = true;
    bool autoFight = false;
    bool miniMapPanel = false;
    int resets = 0;
    // The hero's values the HUD was asked to refresh, in order.
    std::vector<std::string> refreshedProps;
    // The experience figures, the mode PK button 1 shows, the head's sex
    // and icon id.
    std::string expText;
    int pkMode = 0;
    int sex = 0;
    int headIcon = 0;
    int skillPanelBuilds = 0;
    std::optional<std::int64_t> anger;
    std::optional<SkillCD> skillCD;
    // The head button's red dot and its place.
    bool headNotice = false;
    std::optional<std::pair<float, float>> headNoticePos;
};
