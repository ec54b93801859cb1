// The experience dungeon's waves ("res/data/config/fuben/ExpFubenConf.json"):
// an object {"waves": [monsters of wave 1, monsters of wave 2, ...]}. Read
// once on first use; a missing or malformed table gives no waves (logged).
//
// Game thread only.
#pragma once

#include <optional>

class ExpFubenConfig {
public:
    ExpFubenConfig() = delete;

    static constexpr const char* kFile = "res/data/config/fuben/ExpFubenConf.json";

    // The number of waves (0 without a table).
    static int getTotalWave();
    // The number of monsters of wave `wave` (from 1); nothing for a wave the table lacks.
    static std::optional<int> getMonsterWaveByIndex(int wave);

    static void reload();
};
