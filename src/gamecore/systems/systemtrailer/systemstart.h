// The feature preview table (res/data/config/activity/systemStart/
// systemstart.json): a list of rows, one per feature the preview knows, each
// with the fight value shown (`fight`, 0 for none), three award records
// (`items`: {bind, count, id, type}) and the flavour line (`said`). A feature
// id finds its row by its position in `systemReward`.
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

class systemstart {
public:
    systemstart() = delete;
    static constexpr const char* kFile = "res/data/config/activity/systemStart/systemstart.json";

    // The feature of row 1, 2, ... in order.
    static constexpr std::array<int, 12> systemReward = {6, 9, 8, 10, 0, 1, 7, 11, 12, 38, 42, 203};

    struct Row {
        long long fight = 0;
        std::vector<AwardRecord> items;
        std::string said;
    };

    // The row number (from 1) of the feature id; nothing for another id.
    static std::optional<int> levelReward(int sysID);
    // The row of that number; nothing without one (logged).
    static const Row* row(int number);
    static void reload();
};
