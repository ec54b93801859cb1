// The dragon-cave table (res/data/config/yunying/LKBXGeneralConf.json): the
// scroll item and the scrolls one roll takes, the gold price of a missing
// scroll and of a reset, the reset strip's awards and the board's cell rows
// (chest kind 1 to 3 and the chest's awards), the last the grand chest.
// Game thread only.
#pragma once

#include <vector>

#include "common/utils/AwardRecord.h"

struct LKBXGeneralConf {
    static constexpr const char* kFile = "res/data/config/yunying/LKBXGeneralConf.json";

    struct Cell {
        int baoXiangType = 1;
        std::vector<AwardRecord> awardItems;
    };
    struct Row {
        int purchaseItem = 0;
        int purchaseItemCount = 0;
        int purchaseCoin = 0;
        int resetPrice = 0;
        std::vector<AwardRecord> resetAwards;
        std::vector<Cell> baoXiangConf;
    };

    // Row n from 1; nullptr when the table lacks it.
    static const Row* row(int n);
    // Forgets the table: the next lookup reads it again.
    static void reload();
};
