// The head-title table `titlesConf` (res/data/config/chenghao/titlesConf.json):
// one row per cultivation level, 1 to the number of levels without gaps,
// each with its name, the number of its icon frame ("ui/common_/<icon>.png"),
// its attribute bonuses and what reaching it needs (a fight value and, for
// some levels, a number of one item: only the first entry counts, and an
// entry without an item id needs nothing).
//
// The rows are read from the file at the first use; a malformed file gives
// no levels (logged), a row without an integer icon is kept with icon 0
// (logged).
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/AttributeType.h"

class HeadTitleConfig {
public:
    static constexpr const char* kConfigFile = "res/data/config/chenghao/titlesConf.json";

    HeadTitleConfig() = delete;

    struct ItemCond {
        int itemId = 0;  // 0: no item
        int count = 0;
    };
    struct Level {
        Level(std::int64_t fight = 0, std::vector<ItemCond> needs = {}, std::string levelName = {}, int levelIcon = 0,
              AttributeList bonuses = {})
            : fightValue(fight), items(std::move(needs)), name(std::move(levelName)), icon(levelIcon),
              attrs(std::move(bonuses)) {}
        std::int64_t fightValue = 0;  // needFightPower
        std::vector<ItemCond> items;  // needItems
        std::string name;
        int icon = 0;
        AttributeList attrs;
    };

    // The number of head-title levels.
    static int getTotalLevel();
    // The level's attribute bonuses in display order; empty outside 1..total.
    static AttributeList getPropById(int level);
    // The fight value the level requires; 0 outside 1..total.
    static std::int64_t getFightValueCondById(int level);
    // The items the level requires; empty outside 1..total.
    static std::vector<ItemCond> getItemNumCond(int level);
    // The item a level needs (its first entry, when it names an item).
    static std::optional<ItemCond> neededItem(int level);
    // The level's name and icon number; nothing for level 0 or no level.
    static std::optional<std::string> getTitleName(int level);
    static std::optional<int> getTitleIcon(int level);

    // What the windows show of a name: its last two characters (whole UTF-8
    // characters, whatever their byte length).
    static std::string shortName(std::string_view name);

    // Replaces the rows (level 1 first); reload() goes back to the file.
    static void setLevels(std::vector<Level> levels);
    static void reload();

private:
    static const Level* rowOf(int level);
};
