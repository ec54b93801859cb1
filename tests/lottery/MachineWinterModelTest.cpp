// The mechanism treasury's and the winter contest's models: the display
// list without repeated items, replies routed by the indices asked for, the
// hunt's follow-up requests, the price lookups; the winter standing (time
// before score and rank in the draw), the pool by stage, the rank lists and
// the free-draw countdown.
#include <gtest/gtest.h>

#include "tests/lottery/LotteryTest.h"

namespace lotterytest {
namespace {

// Feeds the two models server frames with no window open and reads their accessors and the
// requests they send. Both are singletons, so the cases rely on the fixture resetting them before
// and after. For the machine the order of requests matters, since a (151, 131) reply is routed by
// the indices asked for. For the winter contest, (151, 248) and (151, 250) write the same standing
// from different field orders, while (151, 249) and (151, 251) fill the two rank lists.
class MachineModel : public LotteryTest {};

TEST_F(MachineModel, RepeatedItemsLeaveTheDisplayListButNotTheFullOne) {
    machine().requestWinData(0);
    treasury(3, {{1, 500, 2}, {2, 501, 1}, {3, 500, 5}});
    const auto& store = machine().storeList();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->newTreasure, 3);
    // Item 500 comes at indices 1 and 3: the first entry stays with its own count of 2, and the
    // counts are not added up to 7.
    EXPECT_EQ(store->dataList, (std::vector<LimitmachineModel::Reward>{{1, 500, 2}, {2, 501, 1}}));
    ASSERT_EQ(machine().rewardList()->size(), 3u);
    // The lookup goes through the full list, so an index dropped from the display list is still
    // found.
    EXPECT_EQ(machine().GetRewardItemByIndex(3), (LimitmachineModel::Reward{3, 500, 5}));
    EXPECT_EQ(machine().GetRewardItemByIndex(9), std::nullopt);
}

TEST_F(MachineModel, RepliesFollowTheIndicesInTheOrderSent) {
    // Two requests wait at once, for 0 and then 2; the replies priced 50 and 75 are matched to
    // them in that order.
    machine().requestWinData(0);
    machine().requestWinData(2);
    treasury(1, pool8(), 0, 50);
    treasury(2, {{1, 38001, 1}}, 0, 75);
    ASSERT_TRUE(machine().storeList());
    EXPECT_EQ(machine().storeList()->needYuanbaoNum, 50) << "the first reply is the own treasury's";
    EXPECT_EQ(machine().rewardList()->size(), 8u) << "the preview leaves the held list";
    treasury(4, {{1, 38001, 1}}, 0, 125);
    EXPECT_EQ(machine().storeList()->needYuanbaoNum, 50) << "with none waiting, the last index sent (2) routes it";
}

TEST_F(MachineModel, AHuntAsksForTheTreasuryAtOnceAndTheRecordsASecondLater) {
    forget();
    deliver(151, 133, Body().u8(2).u8(1).bytes());
    EXPECT_EQ(sentNow(151, 1), (std::vector<SentFrame>{{151, 131, Body().u8(0).bytes()}}));
    // 0.9 s falls short of the one-second delay and the further 0.2 s passes it.
    run(0.9f);
    EXPECT_EQ(sentSettled(151).size(), 1u);
    run(0.2f);
    EXPECT_EQ(sentNow(151, 2).back(), (SentFrame{151, 132, {}}));
}

TEST_F(MachineModel, TheBoughtItemIsTheRowOfThePrice) {
    EXPECT_EQ(machine().GetBuyItem(), std::nullopt) << "no data yet";
    machine().requestWinData(0);
    treasury(1, pool8(), 0, 100);
    ASSERT_TRUE(machine().GetBuyItem());
    EXPECT_EQ(machine().GetBuyItem()->id, 38131);
    // The lookup wants an equal price, so 99 does not fall back to the row of 100.
    treasury(1, pool8(), 0, 99);
    EXPECT_EQ(machine().GetBuyItem(), std::nullopt) << "a price no row has";
    EXPECT_EQ(LimitmachineModel::getBaokuName(3), "黄金宝库");
    std::set<int> prices;
    // The item is found by price alone, so two rows with one price would make the lookup
    // ambiguous; the set folds such rows and would come out smaller.
    for (const auto& row : LimitmachineModel::getConf()) prices.insert(row.NeedYB);
    EXPECT_EQ(prices.size(), 5u) << "five rows of distinct prices";
}

TEST_F(MachineModel, ServerRecordsAreReplacedWhole) {
    machineRecords(5);
    ASSERT_EQ(machine().getServerRecord().size(), 5u);
    EXPECT_EQ(machine().getServerRecord()[1].roleName, "r2");
    EXPECT_EQ(machine().getServerRecord()[1].serverId, 2);
    machineRecords(0);
    EXPECT_TRUE(machine().getServerRecord().empty());
}

class WinterModel : public LotteryTest {};

TEST_F(WinterModel, StandingAndTheDrawsOtherOrder) {
    GameModel::instance().setServerTime(drawstest::serverTimeOf(2027, 1, 10));
    const auto t = static_cast<std::uint32_t>(now());
    // This frame carries rank, score, time; the draw below ends in time, score, rank.
    deliver(151, 248, Body().u32(3).u32(700).u32(t - 50).bytes());
    EXPECT_EQ(winter().myRankIndex(), 3);
    EXPECT_EQ(winter().myScore(), 700u);
    EXPECT_EQ(winter().leftFreeTime(), 0) << "a past free time gives 0";
    Body draw;
    draw.u8(1);
    award(draw, 38001, 2);
    deliver(151, 250, draw.u32(t + 600).u32(900).u32(12).bytes());
    EXPECT_EQ(winter().myScore(), 900u) << "the time comes before score and rank";
    EXPECT_EQ(winter().myRankIndex(), 12);
    // The tolerance covers the fraction cut off when t was made an integer and the time that
    // passes during the case.
    EXPECT_NEAR(winter().leftFreeTime(), 600, 2);
    ASSERT_TRUE(winter().GetRewardsResult());
    EXPECT_EQ(winter().GetRewardsResult()->front().id, 38001);
}

TEST_F(WinterModel, ThePoolAndTheNextRewardFollowTheStage) {
    struct Case {
        int score, current, next;
        std::size_t next_reward;
    };
    // The stages begin at 0, 500 and 2000, and a score belongs to the highest one it has reached:
    // 499 is still in the first, 500 opens the second. At the last stage the next value is -1 and
    // there is no next reward.
    for (const Case& c : {Case{0, 0, 500, 3}, Case{499, 0, 500, 3}, Case{500, 500, 2000, 3}, Case{2000, 2000, -1, 0},
                          Case{9000, 2000, -1, 0}}) {
        const auto r = winter().GetCurrentPoolRewards(c.score);
        EXPECT_EQ(r.currentValue, c.current) << c.score;
        EXPECT_EQ(r.nextValue, c.next) << c.score;
        EXPECT_EQ(r.lastValue, 2000) << c.score;
        EXPECT_EQ(r.pool.size(), 11u) << c.score;
        EXPECT_EQ(r.nextReward.size(), c.next_reward) << c.score;
    }
    // Five scores were asked for, but they fall into the stages 0, 500 and 2000, so three pools
    // are built.
    EXPECT_EQ(winter().cachedPools(), 3u) << "one cached pool per stage value";
    EXPECT_EQ(winter().GetCurrentPoolRewards(-5).pool.size(), 0u) << "below the first stage";
    EXPECT_EQ(QiuwangzhengbaModel::getConsumeValue(), (std::pair{280, 1300}));
    EXPECT_EQ(QiuwangzhengbaModel::GetConsumeItem(0)->count, 1);
    EXPECT_EQ(QiuwangzhengbaModel::GetConsumeItem(2)->count, 50);
    EXPECT_EQ(QiuwangzhengbaModel::GetConsumeItem(3), std::nullopt);
}

TEST_F(WinterModel, RankListsAndTheReset) {
    deliver(151, 249, ranks(4).bytes());
    deliver(151, 251, ranks(2).bytes());
    ASSERT_EQ(winter().allRankList().size(), 4u);
    EXPECT_EQ(winter().allRankList()[3].name, "n4");
    // ranks() gives entry i the score 1000 - i, so the fourth has 996.
    EXPECT_EQ(winter().allRankList()[3].score, 996u);
    EXPECT_EQ(winter().firstRankList().size(), 2u);
    deliver(151, 249, ranks(0).bytes());
    EXPECT_TRUE(winter().allRankList().empty()) << "a count of 0 empties the list";

    Body draw;
    draw.u8(0);
    // A draw without items still counts as a result, which the check after fini() depends on.
    deliver(151, 250, draw.u32(0).u32(1).u32(1).bytes());
    winter().setSkipAnimation(true);
    winter().GetCurrentPoolRewards(0);
    winter().fini();
    EXPECT_FALSE(winter().isSkipAnimation());
    EXPECT_EQ(winter().cachedPools(), 0u);
    EXPECT_TRUE(winter().firstRankList().empty());
    EXPECT_EQ(winter().myScore(), 0u);
    EXPECT_TRUE(winter().GetRewardsResult()) << "the last draw stays";
}

TEST_F(WinterModel, TheFreeCountdownReportsEachSecondAndStopsAtZero) {
    std::vector<int> ticks;
    int ends = 0;
    winter().CreateDownCounter(2, [&](int left, float) { ticks.push_back(left); }, [&] { ++ends; });
    run(2.1f);
    // The first report comes after a full second with 1 left, the second at 2 s with 0, and then
    // the end callback runs once.
    EXPECT_EQ(ticks, (std::vector<int>{1, 0}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(winter().downCounting());
    ticks.clear();
    winter().CreateDownCounter(0, [&](int left, float) { ticks.push_back(left); });
    EXPECT_TRUE(ticks.empty());
    run(1.05f);
    EXPECT_EQ(ticks, (std::vector<int>{0})) << "0 reports 0 after 1 s and stops";
    EXPECT_FALSE(winter().downCounting());
}

}  // namespace
}  // namespace lotterytest
