// The operational award tables as shipped, through their one accessor: the
// first matching row answers, a lookup without a row answers nothing, the
// wheel's sectors are found by index across every row, and the targets of a
// day outside the table are an empty list.
#include <gtest/gtest.h>

#include "gamecore/systems/dailyactivity/config/YunYingConfig.h"

namespace {

TEST(YunYingConfig, TheSevenDayTableAndItsTips) {
    YunYingConfig::reload();
    const auto& seven = YunYingConfig::getSevenRecharge();
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(seven.front().day, 1);
    EXPECT_EQ(seven[5].rechargeMoney, 60) << "the day's target of the national-day page";
    EXPECT_EQ(seven.front().award, (std::vector<AwardRecord>{{0, 38001, 1, 1}, {7, 0, 50, 1}}));
    // Day 1's tips; day 3's are empty.
    EXPECT_EQ(YunYingConfig::getSevenRechargeTips(), "活动期间每日累计充值达到目标即算一天，累计天数达到即可领取奖励");
}

TEST(YunYingConfig, DayAndConfigurationLookupsAnswerTheirRowOrNothing) {
    const auto second = YunYingConfig::getHappyRecharge(3, 2);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->size(), 2u);
    EXPECT_EQ((*second)[1].count, 600) << "day 3 of configuration 2";
    EXPECT_FALSE(YunYingConfig::getHappyRecharge(3, 9)) << "no such configuration";
    EXPECT_FALSE(YunYingConfig::getHappyRecharge(0, 1));

    const auto wheel = YunYingConfig::getConsumeroundConfig(2, 1);
    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->size(), 8u);
    EXPECT_EQ(wheel->front().index, 9);
    EXPECT_FALSE(YunYingConfig::getConsumeroundConfig(4, 1));
    const auto* sector = YunYingConfig::getConsumeroundByIndex(20);
    ASSERT_NE(sector, nullptr) << "found in the third day's row";
    EXPECT_EQ(sector->award.count, 80);
    EXPECT_EQ(YunYingConfig::getConsumeroundByIndex(99), nullptr);

    EXPECT_EQ(YunYingConfig::getAllmenUpstep(3), 4);
    EXPECT_EQ(YunYingConfig::getAllmenUpstepName(2), "仙羽");
    EXPECT_FALSE(YunYingConfig::getAllmenUpstep(6));
    ASSERT_TRUE(YunYingConfig::getKindRoadConfig(7));
    EXPECT_FALSE(YunYingConfig::getKindRoadConfig(8));
}

TEST(YunYingConfig, IndexedRowsTargetsAndTheExchange) {
    EXPECT_EQ(YunYingConfig::getYiYuanReward().size(), 5u);
    ASSERT_NE(YunYingConfig::getYiYuanRewardByIndex(4), nullptr);
    EXPECT_EQ(YunYingConfig::getYiYuanRewardByIndex(4)->reward.front().count, 4);
    EXPECT_EQ(YunYingConfig::getYiYuanRewardByIndex(6), nullptr);
    EXPECT_EQ(YunYingConfig::getHundredReturn().size(), 3u);

    const auto day2 = YunYingConfig::getSevenTargetByDay(2);
    ASSERT_EQ(day2.size(), 2u);
    EXPECT_EQ(day2[0].value, 60);
    EXPECT_EQ(day2[0].desc, "等级达到60级");
    for (int day : {0, 8, -1}) EXPECT_TRUE(YunYingConfig::getSevenTargetByDay(day).empty()) << day;

    const auto* fashion = YunYingConfig::getFashionConf();
    ASSERT_NE(fashion, nullptr);
    EXPECT_EQ(fashion->fashionId, 3001);
}

}  // namespace
