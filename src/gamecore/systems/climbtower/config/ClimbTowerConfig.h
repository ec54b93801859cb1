// The tower table (res/data/config/climbtower/climbTowerConf.json): the
// floors with the fight value each asks, and the length of the tip period.
// For now it holds what the hero's fight-value tip reads; the tower feature
// completes it.
// Game thread only.
// stand-in: 23
#pragma once

#include <cstdint>
#include <optional>

class ClimbTowerConfig {
public:
    ClimbTowerConfig() = delete;

    static constexpr const char* kFile = "res/data/config/climbtower/climbTowerConf.json";

    // The number of floors (0 without a table).
    static int getTotalLevel();
    // The fight value the floor (from 1) asks; none for a floor the table lacks.
    static std::optional<std::int64_t> getNeedFightValue(int floor);
    // Seconds of one tip period (0 without a table).
    static int getTipTime();
    static void reload();
};
