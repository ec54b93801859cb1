// The head-title table: per cultivation level (1 to the number of levels) the
// fight value it requires and the items it needs. For now it holds the least:
// the rows are what was set (none by default, so no level lies ahead); the
// table file comes with the head-title feature.
// Game thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class HeadTitleConfig {
public:
    HeadTitleConfig() = delete;

    struct ItemCond {
        int itemId = 0;
        int count = 0;
    };
    struct Level {
        std::int64_t fightValue = 0;
        std::vector<ItemCond> items;
    };

    // The number of head-title levels.
    static int getTotalLevel() { return static_cast<int>(rows().size()); }
    // The fight value the level requires; 0 outside 1..total.
    static std::int64_t getFightValueCondById(int level) {
        const Level* row = rowOf(level);
        return row ? row->fightValue : 0;
    }
    // The items the level requires; empty outside 1..total.
    static std::vector<ItemCond> getItemNumCond(int level) {
        const Level* row = rowOf(level);
        return row ? row->items : std::vector<ItemCond>{};
    }

    // Replaces the rows (level 1 first).
    static void setLevels(std::vector<Level> levels) { rows() = std::move(levels); }

private:
    static std::vector<Level>& rows() {
        static std::vector<Level> r;
        return r;
    }
    static const Level* rowOf(int level) {
        if (level < 1 || level > getTotalLevel()) return nullptr;
        return &rows()[static_cast<std::size_t>(level - 1)];
    }
};
