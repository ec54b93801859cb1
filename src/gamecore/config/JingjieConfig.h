// The realm tables: jingjieConf (realm rank 1 to N -> name, promotion
// conditions `conds` of {type, targetValue} and attribute bonuses `attrs` of
// {type, value}), shown in the realm line over players and in the realm
// window, and jingjieCorlor (colour index from 1 -> red, green, blue).
// Both are JSON objects keyed by the number as text, read once on first use
// from res/data/config/jingjie/. A missing row is logged once per table and
// number; the caller keeps its default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "engine/base/Types.h"

class JingjieConfig {
public:
    JingjieConfig() = delete;

    static constexpr const char* kConfFile = "res/data/config/jingjie/jingjieConf.json";
    static constexpr const char* kColourFile = "res/data/config/jingjie/jingjieCorlor.json";

    // The realm name of a level; nothing when the table has no such row.
    static std::optional<std::string> getName(int level);
    // A promotion condition of a rank: the condition kind and the value to reach.
    struct Cond {
        int type = 0;
        std::int64_t targetValue = 0;
        friend bool operator==(const Cond&, const Cond&) = default;
    };
    struct Rank {
        std::string name;
        std::vector<Cond> conds;
        AttributeList attrs;
    };
    // The rank's row; nothing for a rank the table lacks (logged once).
    static const Rank* getRank(int rank);
    // N: the number of ranks (the ranks are 1 to N).
    static int rankCount();

    // The outline colour of a colour index; nothing when the table lacks it.
    static std::optional<engine::Color3B> getColor(int index);
    // The colour index of a realm level: floor(level / 10), at least 1.
    static constexpr int colorIndex(int level) { return level / 10 < 1 ? 1 : level / 10; }

    // Forgets what was read, so that the next call reads the files again.
    static void reload();
};
