// The dungeons in which the hero starts fighting by itself once the scene
// has loaded ("res/data/config/fuben/fbAutoFightConf.json": a JSON list of
// dungeon ids). Read once on first use; entries that are not whole numbers
// are left out with a log line.
//
// Game thread only.
#pragma once

#include <vector>

class fbAutoFightConf {
public:
    fbAutoFightConf() = delete;

    static constexpr const char* kFile = "res/data/config/fuben/fbAutoFightConf.json";

    // The dungeon ids in table order.
    static const std::vector<int>& ids();
    static bool isAutoFight(int fbId);

    static void reload();
};
