// The child trial table (res/data/config/fuben/childfbconf.json): a list of
// rows, one per trial dungeon; a row's place (from 1) is the trial index on
// the wire. Read once, on first use; a missing file reads as no row.
// Game thread only.
#pragma once

#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

class ChildFbConf {
public:
    ChildFbConf() = delete;

    static constexpr const char* kFile = "res/data/config/fuben/childfbconf.json";

    struct Goal {
        int count = 0;
        std::string desc;
        int mid = 0;
    };
    struct Row {
        int fbIndex = 0;
        // One character per line.
        std::string fbName;
        int fbid = 0;
        long long fight = 0;
        int gameTime = 0;
        int challengeCount = 0;
        int buyCntMoneyType = 0;
        int buyCntMoneyValue = 0;
        std::vector<Goal> goals;
        std::vector<AwardRecord> passRewards;
        // Seconds of play that still earn 1, 2 and 3 stars (rows 1 to 3).
        std::vector<int> throughTime;
    };

    static const std::vector<Row>& rows();
    // Row `index` (from 1), or none.
    static const Row* row(int index);
    static void reload();
};
