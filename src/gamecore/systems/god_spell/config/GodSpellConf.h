// The startling-god array table: one row per star count (row k is the array
// after k stars); the maximum star count is the row count.
// Game thread only.
#pragma once

#include <set>
#include <vector>

#include "config/AttributeType.h"

class GodSpellConf {
public:
    static constexpr const char* kFile = "res/data/config/jingshenzhen/JingShenZhenConf.json";
    struct Row {
        int showMonsterId = 0;
        int needItemId = 0;
        int needItemCnt = 0;
        AttributeList attrs;
        int stage = 0;
        long long fixedDamage = 0;
        int attackPower = 0;
        int callProbability = 0;
    };
    GodSpellConf() = delete;
    static const std::vector<Row>& getAllConf();
    // Row k (from 1); nothing outside the table.
    static const Row* row(int k);
    static int maxStar() { return static_cast<int>(getAllConf().size()); }
    // The monsters the rows show.
    static std::set<int> shownMonsters();
};
