// The operational data tables of the national-day, smash, flower and
// mid-autumn events (res/data/config/yunying/; the seven-day recharge is
// read through YunYingConfig): read once on first use;
// a missing or broken table reads as empty (logged), so its pages show
// nothing of it and keep running.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

namespace yunyingconf {

// SmashEggConf: the price of one slot and the rare rewards, per configuration row.
struct SmashEggRow {
    int consumeCount = 0;
    std::vector<int> xiyou;
};
const std::vector<SmashEggRow>& smashEgg();
// Row `n` (from 1), or row 1, or an empty row.
SmashEggRow smashEggRow(int n);

// jisujiangliConf: per configuration the tier thresholds (needRechargeMax) in tier order.
std::vector<int> rapidRechargeList(int conf);

// xiaofeifanliConf: per configuration the percent of days 1 to 7 (0 when missing).
int feedbackPercent(int conf, int day);

// meirituangouConf: the goods of day `day` under configuration `conf`.
struct GrouponGoods {
    int consumeCount = 0;
    std::vector<AwardRecord> rewards;
    int limitCount = 0;
};
std::vector<GrouponGoods> grouponGoods(int conf, int day);

// huanrezhongqiuconf: the total score and the nine tasks.
struct HappyTask {
    std::string desc;
    int value = 0;
    int integral = 0;
};
struct HappyConf {
    int totalIntegral = 0;
    std::vector<HappyTask> process;
};
HappyConf happyMidautumn(int conf);

// huahaoyueyuanConf: row 1 the marriage welfare, row 2 the gift pack.
struct MoonRow {
    std::string fuliShow;
    int originalPrice = 0;
    int consumeCount = 0;
};
std::vector<MoonRow> fullMoon(int conf);

// YunyingActTypeNameConf: the act types' names by record index.
std::optional<std::string> actTypeName(int index);

}  // namespace yunyingconf
