// The operational award tables the event pages read, behind one accessor.
// Each table lives in its own folder of res/data/config/yunying/:
//
//   QiTianLianChong      qitianlianchong   the seven-day consecutive recharge
//   RechargeAddUpConf    rechargeaddup     the cumulative recharge by day and configuration
//   YiYuanReward         yiquanjubao       the treasure bowl's rewards
//   ConsumeRoundConf     consumeround      the consumption wheel by day and configuration
//   baibeifanliConf      baibeifanli       the hundredfold rebate
//   QMJJGeneralConf      quanminjinjie     the all-players advancement by day (its QMJJConf list)
//   WZZLConf             wangzhizhilu      the king's road items by day
//   fashionExchangeConf  openservertarget  the fashion exchange
//   OpenServerTargetConf openservertarget  the server-opening targets by day
//
// The tables are read together on the first lookup. Rows are searched in
// table order and the first match answers. A missing or broken table is
// logged once and reads as empty, so its lookups answer nothing and the
// pages that use it keep running.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

namespace yunyingconfig {

// A day of the seven-day consecutive recharge.
struct SevenRechargeRow {
    int day = 0;
    std::int32_t rechargeMoney = 0;
    std::string tips;
    std::vector<AwardRecord> award;
};

// One reward of the treasure bowl.
struct YiYuanRow {
    int idx = 0;
    std::vector<AwardRecord> reward;
};

// One sector of a consumption wheel: its index and what it gives.
struct ConsumeRoundEntry {
    int index = 0;
    AwardRecord award;
};

// One tier of the hundredfold rebate.
struct HundredReturnRow {
    int idx = 0;
    std::int32_t needMoney = 0;
    std::vector<AwardRecord> award;
};

// One target of a server-opening day.
struct OpenServerTarget {
    int type = 0;
    std::int64_t value = 0;
    std::string desc;
    std::vector<AwardRecord> award;
};

// The fashion exchange: the fashion and what it costs.
struct FashionExchangeRow {
    int fashionId = 0;
    std::vector<AwardRecord> cost;
};

}  // namespace yunyingconfig

class YunYingConfig {
public:
    YunYingConfig() = delete;
    static constexpr const char* kFolder = "res/data/config/yunying/";

    // The whole seven-day table, in table order.
    static const std::vector<yunyingconfig::SevenRechargeRow>& getSevenRecharge();
    // The tips text of its first row; empty without one.
    static std::string getSevenRechargeTips();
    // The awards of the cumulative recharge row of the day and configuration.
    static std::optional<std::vector<AwardRecord>> getHappyRecharge(int day, int confId);
    static const std::vector<yunyingconfig::YiYuanRow>& getYiYuanReward();
    static const yunyingconfig::YiYuanRow* getYiYuanRewardByIndex(int index);
    // The sectors of the consumption wheel of the day and configuration.
    static std::optional<std::vector<yunyingconfig::ConsumeRoundEntry>> getConsumeroundConfig(int day, int confId);
    // The first sector, over every row's sectors, whose index matches.
    static const yunyingconfig::ConsumeRoundEntry* getConsumeroundByIndex(int index);
    static const std::vector<yunyingconfig::HundredReturnRow>& getHundredReturn();
    // The advancement stage (and its name) of the all-players advancement day.
    static std::optional<int> getAllmenUpstep(int day);
    static std::optional<std::string> getAllmenUpstepName(int day);
    // The items of the king's road day.
    static std::optional<std::vector<AwardRecord>> getKindRoadConfig(int day);
    // The targets of row `day` (from 1) of the server-opening targets; empty
    // when the table, the row or its targets are missing.
    static std::vector<yunyingconfig::OpenServerTarget> getSevenTargetByDay(int day);
    // The first row of the fashion exchange.
    static const yunyingconfig::FashionExchangeRow* getFashionConf();

    // Forgets the tables: the next lookup reads them again.
    static void reload();
};
