// The all-server hunt's table: the two hunt materials, the experience cap
// and the three exchange rows.
// Game thread only.
#pragma once

#include <vector>

#include "common/utils/AwardRecord.h"

struct QuanminExchangeRow {
    struct Consume {
        int itemId = 0;
        int count = 0;
    };
    std::vector<Consume> consumeTable;
    std::vector<AwardRecord> exchangeAwards;
    int timesLimit = 0;
};

class QuanminConfig {
public:
    static constexpr const char* kConfFile = "res/data/config/activity/quanminliehun/quanminliehunConf.json";

    static int getExpMaxLimit();
    static const std::vector<QuanminExchangeRow>& getExchangeConf();
    static const std::vector<int>& getClearItemTable();
    // Reads the table again on the next call.
    static void reload();
};
