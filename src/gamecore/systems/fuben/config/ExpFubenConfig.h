// The experience dungeon's table ("res/data/config/fuben/ExpFubenConf.json"):
// a list holding one row (the dungeon, its waves, the daily entries, the
// levels that unlock its eight modes, the prices of the extra-experience
// claims, the per-mode awards). Read once on first use; a missing or
// malformed table gives no waves, no levels and no prices (logged).
//
// Game thread only.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "common/utils/AwardRecord.h"

class ExpFubenConfig {
public:
    ExpFubenConfig() = delete;

    static constexpr const char* kFile = "res/data/config/fuben/ExpFubenConf.json";

    // The number of waves `waveNbr` (0 without a table).
    static int getTotalWave();
    // The number of monsters of wave `wave` (from 1); nothing for a wave the table lacks.
    static std::optional<int> getMonsterWaveByIndex(int wave);
    // Entries a day (0 without a table).
    static int getPlayTimesPerDay();
    // The level that unlocks mode `mode` (from 1); nothing for a mode the table lacks.
    static std::optional<int> getMinLevels(int mode);
    // How many modes the table gives levels for.
    static int modeCount();
    // The ingot prices of the 0.5-times and the 2-times claim in mode `mode`
    // (from 1): elements 2m−1 and 2m of the price list; nothing when the
    // list lacks them.
    static std::optional<std::pair<int, int>> getExtraExpYuanbao(int mode);
    // The award list of mode `mode` (empty for a mode the table lacks).
    static const std::vector<AwardRecord>& getAwardByMode(int mode);
    static int getFbTime();
    // The price of one extra entry (0 without one).
    static int getBuyTimesConsume();
    static int getBuyTimesPerDay();

    static void reload();
};
