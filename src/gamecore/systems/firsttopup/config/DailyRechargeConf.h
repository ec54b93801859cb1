// The daily first top-up's day table (res/data/config/activity/dailyrecharge/
// DailyRechargeConf.json): per day number the two rewards (the day's first
// top-up, then its cumulative top-up), each with its ingot target and its
// stages of award items and showcase items, and whether the day is a gift
// day. Read on the first lookup; a missing or broken file is logged once and
// reads as empty, so every lookup answers nothing.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"

namespace dailyrechargeconf {

struct Stage {
    std::vector<AwardRecord> items;
    // The showcase items' ids, in table order.
    std::vector<int> showItem;
};

struct DayReward {
    int goal = 0;
    int yuanbao = 0;
    std::vector<Stage> jinjie;
};

struct Day {
    // First top-up reward, then the cumulative reward.
    std::vector<DayReward> Reward;
    // 1 a gift day, anything else a daily day.
    int flag = 0;
    bool giftDay() const { return flag == 1; }
};

}  // namespace dailyrechargeconf

class DailyRechargeConf {
public:
    static constexpr const char* kFile = "res/data/config/activity/dailyrecharge/DailyRechargeConf.json";

    // Day `n` (from 1), or nothing outside the table.
    static const dailyrechargeconf::Day* day(int n);
    // Reward `mode` (1 first top-up, 2 cumulative) of the day, or nothing.
    static const dailyrechargeconf::DayReward* reward(const dailyrechargeconf::Day* day, int mode);
    // Stage `n` (from 1) of the reward, or nothing.
    static const dailyrechargeconf::Stage* stage(const dailyrechargeconf::DayReward* reward, int n);
    // Showcase entry `n` (from 1) of the stage, or nothing.
    static std::optional<int> showItem(const dailyrechargeconf::Stage* stage, int n);
    // The number of days the table holds.
    static int dayCount();
    // Forgets what was read; the next lookup reads the file again.
    static void reload();
};
