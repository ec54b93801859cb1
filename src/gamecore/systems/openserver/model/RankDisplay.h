// The top-ranked roles of a ranking as the ranking events show them: the
// records of the top-three messages and the three places that draw them
// with a show model each. The server-opening window, its equipment page,
// the daily container's advancement-return page and the server-merge
// fight-power page all draw their first places through these.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace native {
class NetPacket;
}
namespace engine {
class Node;
class Text;
class Widget;
}  // namespace engine

// One top-ranked role.
struct DisplayEntry {
    std::int32_t roleId = 0;
    std::string roleName;
    // Empty in the tower's records, which carry no sect.
    std::string guildName;
    std::int32_t fightValue = 0;
    std::int32_t moduleId = 0;
    std::int32_t wingId = 0;
    std::int32_t shenBingId = 0;
    std::int32_t level = 0;
    // The tower's records only.
    std::int32_t sex = 0;
    std::int32_t job = 0;

    bool operator==(const DisplayEntry&) const = default;
};

namespace rankdisplay {

// (26, 101): rank type (uint8), n (uint8), n × {roleId int32, roleName,
// guildName, fightValue int32, moduleId int32, wingId int32, shenBingId
// int32, level int32}.
struct Display {
    int rankType = 0;
    std::vector<DisplayEntry> list;
};
Display readDisplay(native::NetPacket& pack);
// (48, 17): n (int32), n × {roleName, roleId int32, sex int32, job int32,
// moduleId int32, shenBingId int32, wingId int32, fightValue int32}.
std::vector<DisplayEntry> readTowerDisplay(native::NetPacket& pack);

// How a weapon look of −1 is drawn: the show model's default weapon (the
// top three of the server-opening window), or no weapon at all (the looks
// exactly as they come, as the first place of the equipment page has it).
enum class WeaponRule { defaultForNone, asItComes };

// Puts a small show model of the entry into `holder` (emptied first),
// centred at its bottom.
void showModel(engine::Widget& holder, const DisplayEntry& entry, WeaponRule rule, float scale = 0.7f);

// Three places of a window: panel, name text, value text and model holder
// each, found as `<panel>1`..`<panel>3` and so on under `root`.
class TopThreePlaces {
public:
    struct Names {
        const char* panel = "Panel_play";
        const char* name = "Text_role_name";
        const char* value = "Text_fight_value";
        const char* holder = "Panel_hero";
    };
    TopThreePlaces() = default;
    TopThreePlaces(engine::Node& root, Names names);

    // The value text of an entry ("战力:123").
    using ValueText = std::function<std::string(const DisplayEntry&)>;
    // Places 1 to 3 take the list's first three entries, each look at
    // `scale`; a place without one hides its panel.
    void show(const std::vector<DisplayEntry>& list, const ValueText& value, WeaponRule rule,
              float scale = 0.7f) const;

    // Hides the three panels (before the first list).
    void hide() const { show({}, {}, WeaponRule::asItComes); }

    struct Place {
        engine::WidgetPtr panel;
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<engine::Text> value;
        engine::WidgetPtr holder;
    };
    const Place& place(int n) const { return places_.at(static_cast<std::size_t>(n - 1)); }

private:
    std::array<Place, 3> places_{};
};

}  // namespace rankdisplay
