// The tower table `TongTianTaConf` (res/data/config/climbtower/climbTowerConf.json):
// the floors in order (row n is floor n) with their daily awards (paid by a
// sweep), first-clear awards, recommended fight value and monsters, the
// hero level that opens the tower and the length of the climb tip's period.
// A floor the table lacks gives no row: every accessor of a floor answers
// nothing or an empty list for it, and the first miss of each floor number
// is logged once.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"

class ClimbTowerConfig {
public:
    ClimbTowerConfig() = delete;

    static constexpr const char* kFile = "res/data/config/climbtower/climbTowerConf.json";

    struct Monster {
        int mid = 0;
        int count = 0;
    };
    struct Floor {
        std::vector<AwardRecord> awards;
        std::vector<AwardRecord> extraAwards;
        std::int64_t fightNum = 0;
        std::vector<Monster> monsters;
    };

    // The floor's row; nothing (logged once per floor) for a floor the table lacks.
    static const Floor* floor(int level);
    // The number of floors (0 without a table).
    static int getTotalLevel();
    static bool ifOutOfRange(int level) { return level > getTotalLevel(); }
    // The recommended fight value of the floor; nothing for a floor the table lacks.
    static std::optional<std::int64_t> getCommandFightValue(int level);
    static std::optional<std::int64_t> getNeedFightValue(int level) { return getCommandFightValue(level); }
    // First-clear and daily awards of the floor (empty for a floor the table lacks).
    static std::vector<AwardRecord> getFirstAward(int level);
    static std::vector<AwardRecord> getDailyAward(int level);
    // The floor's first monster; nothing without one.
    static std::optional<int> getMonsterId(int level);
    // The hero level that opens the tower (the table's `opneLevel`).
    static int getOpenLevel();
    // Seconds of one tip period (0 without a table).
    static int getTipTime();
    // The tower's dungeon id.
    static int getFbId();
    static void reload();
};
