// The national-day recharge pages, the spending red bag and the daily group
// buy: their tier order, claims, award sound, day counters and countdowns.
#include "gamecore/systems/guoQingActivity/view/GuoQingRechargePages.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingShopPages.h"
#include "common/helpers/ReadableColour.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "tests/nationalday/NationalDayTest.h"
#include "tests/support/Tap.h"

namespace nationaltest {
namespace {

class Recharge : public NationalDayTest {};

TEST_F(Recharge, SingleRechargeListsClaimableThenUnreachedThenClaimed) {
    openGuoQingOn(3, 53);
    auto* page = currentPage<GuoQingRapidAwardLayer>();
    ASSERT_NE(page, nullptr);
    Body b;
    // After the count 3 come the states of tiers 1 to 3: 0 unreached, 2 claimed, 1 claimable. The
    // last 3 counts the award blocks written by the loop. Claimable, unreached, claimed therefore
    // lists the tiers as 3, 1, 2.
    b.u8(3).u8(0).u8(2).u8(1).u8(3);
    for (int i = 0; i < 3; ++i) b.i8(1).u8(1).i32(1).i32(101).u8(0);
    deliver(152, 55, b);
    ASSERT_EQ(page->rows().size(), 3u);
    EXPECT_EQ(page->rows()[0].position, 3);
    EXPECT_EQ(page->rows()[1].position, 1);
    EXPECT_EQ(page->rows()[2].position, 2);
    EXPECT_TRUE(page->rows()[0].button->getNoticeVisibleState()) << "tier 3 has a red dot";
    EXPECT_FALSE(page->rows()[1].button->isEnabled()) << "tier 1 is disabled";
    EXPECT_FALSE(page->rows()[2].button->isVisible()) << "tier 2 is claimed";
    EXPECT_TRUE(GuoQingActivityModel::checkPonit4());
    forget();
    testsupport::tap(*page->rows()[0].button);
    // The claim carries the tier number 3, not the row index 0 that the tier has after sorting.
    EXPECT_EQ(capture->bytesOf(152, 56), (std::vector<int>{3}));
}

TEST_F(Recharge, SevenDayCountsDaysAndClaimsByListPlaceOrOpensTheRechargeWindow) {
    openGuoQingOn(2, 54);
    auto* page = currentPage<GuoQingRechargeLayer>();
    ASSERT_NE(page, nullptr);
    Body tiers;
    tiers.u8(4);
    for (int d = 1; d <= 4; ++d) tiers.u8(static_cast<std::uint8_t>(d)).i32(60).u8(0);
    deliver(152, 53, tiers);
    // The 4 is followed by the states of the four tiers: 2, 1, 0, 2. Two are claimed, hence "2/4";
    // row 1 is claimable and row 2 unreached, so their buttons read differently.
    deliver(152, 20, Body().i32(0).u8(2).u8(4).u8(2).u8(1).u8(0).u8(2));
    EXPECT_EQ(textOf(page->view.get(), "Text_day"), "2/5");
    EXPECT_EQ(textOf(page->view.get(), "Text_got"), "2/4");
    EXPECT_EQ(textOf(page->view.get(), "Text_status"), "未完成");
    ASSERT_EQ(page->rows().size(), 4u);
    EXPECT_EQ(page->rows()[1].button->getTitleText(), "领取");
    EXPECT_EQ(page->rows()[2].button->getTitleText(), "前往充值");
    forget();
    page->clickRow(1);
    EXPECT_EQ(capture->bytesOf(152, 21), (std::vector<int>{2})) << "the place in the (152, 53) list";
    // Tier 2 goes from state 1 to 2, which confirms the claim just sent and plays the sound. The
    // same message again changes no state and must stay silent.
    deliver(152, 20, Body().i32(10).u8(2).u8(4).u8(2).u8(2).u8(0).u8(2));
    EXPECT_EQ(awardSounds(), 1);
    deliver(152, 20, Body().i32(10).u8(2).u8(4).u8(2).u8(2).u8(0).u8(2));
    EXPECT_EQ(awardSounds(), 1) << "the sound plays once per claim";
    // Row 2 is still unreached, so its click leads to the recharge window.
    page->clickRow(2);
    EXPECT_NE(UIManager::instance().find_window("rechargeWin"), nullptr);
    EXPECT_NE(guoqingWin(), nullptr) << "the container stays open";
}

TEST_F(Recharge, CumulativeClaimThenDataSoundsOnceAndTheClaimedTierMovesLast) {
    openGuoQingOn(1, 60);
    auto* page = currentPage<GuoQingHappyRechargeLayer>();
    ASSERT_NE(page, nullptr);
    // Writes a total of 500 and two tiers with the ids 11 and 12 and the given states, then their
    // goals 100 and 1000 with one award each. Tier 12 can be claimable although 500 is below 1000:
    // the page goes by the state sent, not by the goal.
    auto data = [&](int first, int second) {
        Body b;
        b.i32(500).i32(2).i16(11).u8(static_cast<std::uint8_t>(first)).i16(12).u8(static_cast<std::uint8_t>(second));
        for (int goal : {100, 1000}) b.i32(goal).u8(1).u8(1).i32(1).i32(101).u8(0);
        deliver(152, 109, b);
    };
    data(0, 1);
    ASSERT_EQ(page->rows().size(), 2u);
    EXPECT_TRUE(GuoQingHappyRechargeModel::instance().checkRedPoint());
    EXPECT_EQ(textOf(page->view.get(), "Text_money"), "500");
    forget();
    testsupport::tap(*page->rows()[1].button);
    const auto claim = capture->sentOf(152, 110);
    ASSERT_EQ(claim.size(), 1u);
    // The id is sent as a 16-bit number with its low byte first, so 12 becomes the bytes 12 and 0.
    EXPECT_EQ(claim[0].body, (std::vector<std::uint8_t>{12, 0})) << "the tier id";
    data(0, 2);
    EXPECT_EQ(awardSounds(), 1);
    EXPECT_FALSE(page->rows()[1].button->isVisible());
    EXPECT_TRUE(page->rows()[1].got->isVisible());
}

class RedBag : public NationalDayTest {
protected:
    // Writes seven bags. Only the first takes money1, the others hold 100, and the closing byte of
    // each turns to 1 from day 8 on, which is what makes the bags claimable.
    void bags(int day, int money1 = 150) {
        Body b;
        b.u8(1).i32(day).i32(7);
        for (int i = 1; i <= 7; ++i) b.i32(i).i32(i == 1 ? money1 : 100).u8(day >= 8 ? 1 : 0);
        deliver(151, 106, b);
    }
};

TEST_F(RedBag, BeforeDayEightTheBagsWaitAndFromDayEightTheyAreClaimed) {
    openGuoQingOn(5, 61);
    auto* page = currentPage<GuoQingFeedbackWin>();
    ASSERT_NE(page, nullptr);
    // On day 3 there are 8 - 3 = 5 days to wait. Bags 1 to 3 are in colour and 4 to 7 grey, yet no
    // button can be touched, not even those of the coloured bags.
    bags(3);
    EXPECT_EQ(textOf(page->view.get(), "Text_wait"), "距离领取还有：5天");
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(grey(page->view.get(), "Image_bag_" + std::to_string(i)), i > 3) << i;
        EXPECT_FALSE(widgetOf(page->view.get(), "Button_get_" + std::to_string(i))->isTouchEnabled()) << i;
    }
    EXPECT_EQ(textOf(page->view.get(), "Text_value_1"), "15");
    // The text shows a tenth of the amount: 150 gives 15, and 155 gives 15.5, shown as 15.
    bags(3, 155);
    EXPECT_EQ(textOf(page->view.get(), "Text_value_1"), "15") << "the fraction is dropped";
    // Day 8 leaves 8 - 8 = 0 days, and the flag of each bag is now 1, so the buttons open and the
    // red dot check turns true.
    bags(8);
    EXPECT_EQ(textOf(page->view.get(), "Text_wait"), "距离领取还有：0天");
    EXPECT_EQ(textOf(page->view.get(), "Text_count"), "请领取存入元宝");
    EXPECT_TRUE(widgetOf(page->view.get(), "Button_get_4")->isTouchEnabled());
    EXPECT_TRUE(GuoQingActivityModel::checkPonit5());
}

TEST_F(RedBag, TheCountdownShowsDaysThenHoursMinutesAndSeconds) {
    // Hours, minutes and seconds are padded to two digits, the days are not.
    EXPECT_EQ(GuoQingFeedbackWin::leftText(3 * kDay + 4 * 3600 + 5 * 60 + 6), "3天04:05:06");
}

class GroupBuy : public NationalDayTest {
protected:
    // Each row holds the limit, the number already bought, a byte these tests leave at 0, and the
    // start and end in seconds from now. {10, 10, 0, -60, 3600} is thus running but sold out.
    void goods(const std::vector<std::array<int, 5>>& rows) {
        Body b;
        b.i32(1).i32(static_cast<std::int32_t>(rows.size()));
        for (const auto& r : rows) {
            b.i32(1).i32(r[0]).i32(r[1]).u8(static_cast<std::uint8_t>(r[2]));
            b.i32(static_cast<std::int32_t>(now()) + r[3]).i32(static_cast<std::int32_t>(now()) + r[4]);
        }
        deliver(151, 127, b);
    }
};

TEST_F(GroupBuy, OnSaleGoodsComeFirstThenTheOnesThatAreOver) {
    openGuoQingOn(6, 66);
    auto* page = currentPage<DayGrouponLayer>();
    ASSERT_NE(page, nullptr);
    // goods 1 over, goods 2 on sale, goods 3 sold out
    goods({{{50, 3, 0, -7200, -60}}, {{30, 3, 0, -60, 3600}}, {{10, 10, 0, -60, 3600}}});
    ASSERT_EQ(page->rows().size(), 3u);
    // The position is the goods' place in the message, counted from 1. The rows follow their type:
    // 1 on sale, 4 over, 5 sold out, so the places come out as 2, 1, 3.
    EXPECT_EQ(page->rows()[0].position, 2);
    EXPECT_EQ(page->rows()[1].position, 1);
    EXPECT_EQ(page->rows()[2].position, 3);
    EXPECT_EQ(page->rows()[0].type, 1);
    EXPECT_EQ(page->rows()[1].type, 4);
    EXPECT_EQ(page->rows()[2].type, 5);
}

TEST_F(GroupBuy, TheTimeMarksReadOnTheRowsPlate) {
    openGuoQingOn(6, 66);
    auto* page = currentPage<DayGrouponLayer>();
    ASSERT_NE(page, nullptr);
    // on sale (结束 and its time), not started (开始), over (结束 and 00:00)
    goods({{{50, 3, 0, -60, 3600}}, {{30, 3, 0, 600, 3600}}, {{10, 3, 0, -7200, -60}}});
    // Without this check an empty list would pass, as the loop below would compare nothing.
    ASSERT_EQ(page->rows().size(), 3u);
    const engine::Color3B plate = DayGrouponLayer::kRowPlate;
    for (const auto& row : page->rows()) {
        SCOPED_TRACE(row.position);
        auto cap = activityview::childOf<engine::Text>(row.view.get(), "Text_time_cap");
        const auto rgb = [](engine::Color4B c) { return engine::Color3B(c.r, c.g, c.b); };
        EXPECT_GE(readable::contrast(rgb(cap->getTextColor()), plate), 4.5) << cap->getString();
        EXPECT_GE(readable::contrast(rgb(row.time->getTextColor()), plate), 4.5) << row.time->getString();
    }
}

TEST_F(GroupBuy, ANotStartedGoodsCountsDownAndAsksAgainAtZero) {
    openGuoQingOn(6, 66);
    auto* page = currentPage<DayGrouponLayer>();
    ASSERT_NE(page, nullptr);
    // All 50 of 50 are bought and the start is 3 seconds away. Not started wins over sold out, so
    // the type is 2 and not 5.
    goods({{{50, 50, 0, 3, 3600}}});
    ASSERT_EQ(page->rows().size(), 1u);
    EXPECT_EQ(page->rows()[0].type, 2) << "full and not started shows as not started";
    EXPECT_FALSE(page->rows()[0].buy->isTouchEnabled());
    forget();
    // 3.5 seconds carry the clock past the start. No answer is delivered, so the single request
    // also shows that the countdown stops at zero and does not ask on each further tick.
    run(3.5f);
    EXPECT_EQ(capture->sentOf(151, 127).size(), 1u) << "asked again when the start is reached";
    EXPECT_FALSE(page->countdownRuns());
}

}  // namespace
}  // namespace nationaltest
