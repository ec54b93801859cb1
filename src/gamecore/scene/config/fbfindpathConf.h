// Waypoints of the dungeons that the hero's auto fight walks through
// ("res/data/config/fuben/fbfindpathConf.json": an object keyed by the
// dungeon id, each a list of tile points {x, y} in walking order). Read once
// on first use; points without a whole x and y are left out with a log line.
//
// Game thread only.
#pragma once

#include <vector>

#include "common/utils/MapTile.h"

class fbfindpathConf {
public:
    fbfindpathConf() = delete;

    static constexpr const char* kFile = "res/data/config/fuben/fbfindpathConf.json";

    // The dungeon's waypoints; nothing when it has no entry.
    static const std::vector<TilePos>* getPoints(int fbId);

    static void reload();
};
