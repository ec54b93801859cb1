// The arena table `ArenaConf` ("res/data/config/arena/ArenaConf.json"): one
// object; the client reads the arena's dungeon and scene, the duel's length
// and first count, the challenge limit and price, the daily reward time and
// rank bands, and the win and loss rewards. Read once on first use; a
// missing key reads its shipped value. (The folder's FightConf.json carries
// other values under the same keys and is not loaded: these are in effect.)
// A rank no band holds has no reward (logged once per rank).
//
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"

struct ArenaRankBand {
    int min = 0;
    int max = 0;
    std::vector<AwardRecord> showRewards;
};

struct ArenaConf {
    int fbId = 18;
    int sceneId = 1003;
    int pkTime = 60;
    int startTime = 3;
    int PKCountLimit = 10;
    int addPKYb = 10;
    // Hour, minute, second.
    std::array<int, 3> settlementStart{22, 0, 0};
    std::array<int, 3> settlementEnd{22, 5, 0};
    std::vector<ArenaRankBand> rankAwards;
    std::vector<AwardRecord> winBindCoin;
    std::vector<AwardRecord> loseBindCoin;
};

class ArenaConfig {
public:
    ArenaConfig() = delete;

    static constexpr const char* kFile = "res/data/config/arena/ArenaConf.json";

    static const ArenaConf& get();
    // The first band holding the rank; nothing when none does.
    static const ArenaRankBand* bandOf(int rank);
    // The count of the first award of the rank's band; 0 when no band holds it.
    static std::int64_t dailyReward(int rank);

    static void reload();
};
