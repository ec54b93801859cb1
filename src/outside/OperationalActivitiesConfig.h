// OperationalActivitiesConfig lies outside the client: the table of the
// keys of the HUD's activity-row buttons, the icon file of a key inside the
// HUD's icon atlas ("ui/mainpanel/icon/") and the keys whose icon is a
// skeleton animation. This stand-in holds the keys the client's models use
// and no skeleton icons.
// stand-in: outside
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

struct OperationalActivitiesConfig {
    // Row-button keys: unique integers.
    static constexpr int MEIRISHOUCHONG = 1;
    static constexpr int FESTIVAL = 2;
    static constexpr int OPENSERVER_ACTIVITY = 3;  // the server-opening activity
    static constexpr int OPENSERVER_RANK = 4;      // the server-opening ranks
    static constexpr int JINJIETEHUI_1 = 11;
    static constexpr int JINJIETEHUI_2 = 12;
    static constexpr int JINJIETEHUI_3 = 13;
    static constexpr int JINJIETEHUI_4 = 14;
    static constexpr int JINJIETEHUI_5 = 15;
    static constexpr int JINJIETEHUI_6 = 16;
    static constexpr int JINJIETEHUI_7 = 17;
    static constexpr int TOUZIJIHUA = 18;  // the investment plan
    static constexpr int BIAOBAI = 19;     // the confession wall
    static constexpr int FABAOMAGIC = 27;  // the treasure temple

    // The icon file of a key; none when the table gives it none.
    static std::optional<std::string> iconConfig(int activityIndex) {
        static const std::map<int, std::string> icons = {{MEIRISHOUCHONG, "05.png"}, {FESTIVAL, "07.png"}, {FABAOMAGIC, "27.png"}};
        const auto it = icons.find(activityIndex);
        if (it == icons.end()) return std::nullopt;
        return it->second;
    }
    // True when the key's icon is a skeleton animation named after the key.
    static bool dragonBoneIcon(int activityIndex) {
        static const std::set<int> keys;
        return keys.contains(activityIndex);
    }
};
