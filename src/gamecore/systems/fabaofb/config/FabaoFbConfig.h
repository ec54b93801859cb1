// The treasure wave dungeon's table "treasureFubenConf": level rows in
// ascending `level`, each with its description and its difficulties (the
// monster and the kill target of every wave, the awards of a run). The
// difficulty index is the one the server sends; it counts from 1, as the
// table's list does. The award preview comes from the daily activity
// description of the dungeon (fubenDes row 3).
//
// The table is read once, on first use; reset() forgets it.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AwardRecord.h"

class FabaoFbConfig {
public:
    static constexpr std::string_view kFile = "res/data/config/fuben/treasureFubenConf.json";
    static constexpr int kAwardDesId = 3;

    struct Diff {
        std::vector<int> monIds;
        std::vector<int> monNbrPerWave;
        std::vector<AwardRecord> awards;  // entry 1 of the row's `awards`
        int waveNbr = 0;
        int fbId = 0;
        int fbTime = 0;
        int playTimesPerDay = 0;
    };
    struct LevelRow {
        int level = 0;
        std::string desc;
        std::vector<Diff> diff;
    };
    struct WaveMonster {
        int monsterId = 0;
        int target = 0;
    };

    // The last row whose level the hero has reached; none below the first.
    static const LevelRow* getFubenConf(int heroLevel);
    static const LevelRow* getFubenConf();
    // Difficulty `index` (from 1) of the hero's row; none without one.
    static const Diff* getDiff(int index);
    // The wave's monster and kill target; none without a row, difficulty or wave.
    static std::optional<WaveMonster> getFubenMonster(int index, int wave);
    // The number of waves of the difficulty; 0 without one.
    static int getFubenWaveCount(int index);
    // The awards of a run of the difficulty; empty without one.
    static std::vector<AwardRecord> getRunAwards(int index);
    // The award preview: the band of the hero's level of the description row.
    static std::vector<AwardRecord> getFubenAwardConf();

    static void reset();
};
