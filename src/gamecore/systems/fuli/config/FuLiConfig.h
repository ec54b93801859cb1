// The welfare hall's tables under res/data/config/welfarehall/: the monthly
// sign-in days, the online-time awards, the level awards, the five month
// boxes, the seven login days and the boss gifts. Each file is read on first
// use and kept for the run; rows are handed out by reference or pointer,
// valid for the run. A missing or broken file reads as an empty table
// (logged).
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/utils/AwardRecord.h"

class FuLiConfig {
public:
    FuLiConfig() = delete;

    static constexpr const char* kDir = "res/data/config/welfarehall/";

    struct SignRow {
        // 0 for a plain day, else the VIP level from which the day's award is
        // doubled and the day may be signed a second time.
        int vip = 0;
        std::vector<AwardRecord> awards;
    };
    struct OnlineRow {
        int time = 0;  // minutes of online time
        std::vector<AwardRecord> awards;
    };
    struct LevelRow {
        int level = 0;
        std::vector<AwardRecord> awards;
    };
    struct MonthRow {
        int index = 0;
        int needDay = 0;
        std::vector<AwardRecord> awards;
    };
    struct SevenDayRow {
        int days = 0;
        std::string desc;
        std::vector<AwardRecord> awards;
    };
    struct BossGiftRow {
        int ceng = 0;
        int bossIcon = 0;
        std::string bossName;
        std::string sceneName;
        int level = 0;
        std::vector<AwardRecord> awards;
    };

    // Row n of a table is at index n - 1.
    static const std::vector<SignRow>& getAllSignConf();
    static const std::vector<OnlineRow>& getAllOnlineConf();
    static const std::vector<LevelRow>& getAllLevelConf();
    static const std::vector<MonthRow>& getAllMonthConf();
    // Row `index` (1 to 5) of the month boxes; none outside the table.
    static const MonthRow* getMonthRewardByIndex(int index);
    // `signDay` reaches the box's needDay; false for a box without a row.
    static bool isCanOpenBox(int index, int signDay);
    // The progress of the month boxes: the boxes reached and the percent
    // towards the next one (none when every box is reached). Not truncated.
    struct MonthProgress {
        int reached = 0;
        std::optional<double> percent;
    };
    static MonthProgress getMonthRewardByDay(int signDay);
    // The seven-day row whose `days` is `day`; none when there is none.
    static const SevenDayRow* getSevenDayConfig(int day);
    // The boss-gift rows of a category (1 tower, 2 altar, 3 field bosses), in
    // table order; empty for another category.
    static const std::vector<BossGiftRow>& getBossGiftConf(int category);

    // Forgets what was read: the next use reads the files again.
    static void reload();
};
