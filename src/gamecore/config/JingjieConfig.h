// The realm tables shown in the realm line over players: jingjieConf (realm
// level -> name) and jingjieCorlor (colour index from 1 -> red, green, blue).
// Both are JSON objects keyed by the number as text, read once on first use
// from res/data/config/jingjie/. A missing row is logged once per table and
// number; the caller keeps its default.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Types.h"

class JingjieConfig {
public:
    JingjieConfig() = delete;

    static constexpr const char* kConfFile = "res/data/config/jingjie/jingjieConf.json";
    static constexpr const char* kColourFile = "res/data/config/jingjie/jingjieCorlor.json";

    // The realm name of a level; nothing when the table has no such row.
    static std::optional<std::string> getName(int level);
    // The outline colour of a colour index; nothing when the table lacks it.
    static std::optional<engine::Color3B> getColor(int index);
    // The colour index of a realm level: floor(level / 10), at least 1.
    static constexpr int colorIndex(int level) { return level / 10 < 1 ? 1 : level / 10; }

    // Forgets what was read, so that the next call reads the files again.
    static void reload();
};
