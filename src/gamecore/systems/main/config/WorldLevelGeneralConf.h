// The world-level table (res/data/config/worldlevel/WorldLevelGeneralConf.json):
// the hero level from which the HUD shows the world-level icon, and the
// description of each experience bonus.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

class WorldLevelGeneralConf {
public:
    WorldLevelGeneralConf() = delete;

    static constexpr const char* kFile = "res/data/config/worldlevel/WorldLevelGeneralConf.json";

    struct Row {
        int expBuffQuality = 0;
        std::string decs;
    };
    // The hero level from which the icon shows; none without a table.
    static std::optional<int> minLevel();
    // The bonus rows in table order.
    static const std::vector<Row>& WorldLevelConf();
    static void reload();
};
