// The development world's mall, market and top-up answers: purchases with
// their result, items and balance, the bought counts, the market's listings
// read by the client's own market model, listing, withdrawal, relisting and
// purchase, and the GM lines that raise the hero's yuanbao.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/market/config/MarketConfig.h"
#include "gamecore/systems/market/model/MarketModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevShop.h"
#include "tools/devserver/DevVip.h"

namespace {

using devserver::DevItems;
using devserver::DevShop;
using testsupport::Body;

// The role that ask and stacksOf use by default. Nobody logs in here: the id goes straight to the
// shop, whose purse for it starts at 888 yuanbao and 100 bound yuanbao, the figures the tests
// count from.
constexpr std::int32_t kRole = 7;

// Drives the shop without a world around it: ask hands a request frame to DevShop together with
// the bag it may change, and the helpers read the answer's frames or look into the shop and the
// bag. GoogleTest builds a new fixture for each test, so purses, bought counts, listings and
// stacks never carry over from one test to the next. The configs and the market model are shared
// by the process and are handled in SetUp and TearDown.
class ShopWorld : public ::testing::Test {
protected:
    // Runs after the members are built, so the constructors of shop and items have already run
    // when the tables are reloaded.
    void SetUp() override {
        MallConfig::reload();
        MarketConfig::reload();
    }
    // The market model is one instance for the process, so what a browse answer left in it must
    // not reach the next test.
    void TearDown() override { MarketModel::instance().destroyData(); }

    // An unhandled request fails the test here but still returns an empty list, so a caller that
    // indexes the frames should assert their number first. A request that is handled without any
    // frames passes.
    std::vector<native::Frame> ask(int sys, int sub, const Body& body = {}, std::int32_t role = kRole) {
        auto answer = shop.handle(
            native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()}, role, items);
        EXPECT_TRUE(answer);
        return answer ? answer->frames : std::vector<native::Frame>{};
    }
    static std::vector<std::pair<int, int>> ids(const std::vector<native::Frame>& frames) {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    }
    // Each call makes a new packet that starts at the body's first byte, so result can look at a
    // frame without moving a reader the test already holds.
    static native::NetPacket read(const native::Frame& f) {
        return native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
    }
    // The result byte of a (12, 1) or (27, 5) answer.
    static int result(const native::Frame& f) { return read(f).readChar(); }
    // The series of the role's stacks of an item.
    std::vector<std::int64_t> stacksOf(int itemId, std::int32_t role = kRole) {
        // Copies the series numbers in bag order, bound stacks included, so they stay usable after
        // a later request changes the bag.
        std::vector<std::int64_t> out;
        for (const auto& s : items.bagOf(role)) {
            if (s.itemId == itemId) out.push_back(s.series);
        }
        return out;
    }
    int listingsOf(std::int32_t role) {
        return static_cast<int>(std::count_if(shop.listings().begin(), shop.listings().end(),
                                              [&](const DevShop::Listing& l) { return l.seller == role; }));
    }

    DevShop shop;
    DevItems items;
};

TEST_F(ShopWorld, AMallPurchaseAnswersTheResultFirstThenTheItemsAndTheBalance) {
    const auto frames = ask(12, 1, Body().i8(1).i32(1001).i32(3));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].systemId, 12);
    EXPECT_EQ(frames[1].systemId, 8) << "the trumpets join the bag";
    EXPECT_EQ(frames[2].systemId, 0);
    auto r = read(frames[0]);
    EXPECT_EQ(r.readChar(), 1);
    EXPECT_EQ(r.readChar(), 1);
    EXPECT_EQ(r.readInt(), 1001);
    EXPECT_EQ(shop.purseOf(kRole).yuanbao, 888 - 3 * 20);
    EXPECT_EQ(shop.boughtCount(kRole, 1001), 3);

    // The counts answer is a number of goods followed by pairs of goods id and bought count. Goods
    // never bought are listed too: one purchase, yet six pairs.
    const auto counts = ask(12, 11, Body().i8(1));
    ASSERT_EQ(counts.size(), 1u);
    auto c = read(counts[0]);
    const int n = c.readInt();
    EXPECT_EQ(n, 6) << "every goods of the row";
    EXPECT_EQ(c.readInt(), 1001);
    EXPECT_EQ(c.readInt(), 3);
}

TEST_F(ShopWorld, APurchaseOfLimitedGoodsEndsWithTheRowsBoughtCounts) {
    const auto frames = ask(12, 1, Body().i8(1).i32(1003).i32(4));
    // The bag frame's sub id is taken from the answer itself, so only its system is checked; the
    // order of the four frames is fixed.
    ASSERT_EQ(ids(frames), (std::vector<std::pair<int, int>>{{12, 1}, {8, frames[1].subId}, {0, 7}, {12, 11}}));
    EXPECT_EQ(result(frames[0]), 1);
    auto c = read(frames[3]);
    const int n = c.readInt();
    bool found = false;
    for (int i = 0; i < n; ++i) {
        const int goods = c.readInt();
        const int bought = c.readInt();
        // Searches the whole row, so the place of the goods in it does not matter. Goods that are
        // missing leave found false, just as a wrong count does.
        if (goods == 1003) found = bought == 4;
    }
    EXPECT_TRUE(found) << "the goods' new count";
}

TEST_F(ShopWorld, RefusedMallPurchasesAnswerTheResultAloneAndChangeNothing) {
    struct Case {
        const char* what;
        int label;
        int goods;
        int count;
    };
    // Each case is meant to break one rule. For the yuanbao case 888 / 18 is about 49.3, so it
    // needs a unit price of 50 or more; the last case is paid from the 100 bound yuanbao instead.
    const Case cases[] = {
        {"a count of 0", 1, 1001, 0},
        {"goods of another row", 2, 1001, 1},
        {"an unknown row", 40, 1001, 1},
        {"past the goods' limit", 1, 1003, 21},
        {"more than the yuanbao pay for", 1, 1002, 18},
        {"more than the bound yuanbao pay for", 4, 2002, 3},
    };
    for (const auto& c : cases) {
        const auto frames = ask(12, 1, Body().i8(static_cast<std::int8_t>(c.label)).i32(c.goods).i32(c.count));
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(result(frames[0]), 0) << c.what;
    }
    // Checked once after all the cases, which share one purse. The count of 1003 must still be 0,
    // so a refused purchase uses up nothing of the limit.
    EXPECT_EQ(shop.purseOf(kRole).yuanbao, 888);
    EXPECT_EQ(shop.purseOf(kRole).bindYuanbao, 100);
    EXPECT_EQ(shop.boughtCount(kRole, 1003), 0);
}

TEST_F(ShopWorld, TheBrowseAnswerIsReadByTheMarketModelWithSummedCounts) {
    // The second byte is the sell type asked for, 0 here and 12 below, and the model is then asked
    // for its data under the same number.
    const auto frames = ask(27, 6, Body().i8(4).i8(0).i8(1).i8(1));
    ASSERT_EQ(frames.size(), 1u);
    auto p = read(frames[0]);
    MarketModel::instance().onBrowse(p);
    // Nothing left over means the shop writes exactly the layout that the client's model reads.
    EXPECT_EQ(p.remaining(), 0u) << "read whole";
    const auto* aggregate = MarketModel::instance().getMarketDataByType(0);
    ASSERT_NE(aggregate, nullptr);
    EXPECT_EQ(aggregate->at(40001).front().count, 8);
    EXPECT_EQ(aggregate->at(40001).front().price, 40);
    EXPECT_EQ(aggregate->at(39000).front().count, 13);

    auto gems = read(ask(27, 6, Body().i8(4).i8(12).i8(1).i8(1))[0]);
    MarketModel::instance().onBrowse(gems);
    const auto* byType = MarketModel::instance().getMarketDataByType(12);
    ASSERT_NE(byType, nullptr);
    EXPECT_EQ(byType->size(), 1u) << "only the gems have sellType 12";
}

TEST_F(ShopWorld, ListingWithdrawingAndRelistingGoThroughTheBagAndTheOwnList) {
    items.give(kRole, 39000, 5);
    const auto stacks = stacksOf(39000);
    ASSERT_EQ(stacks.size(), 1u);
    // The request is the stack's series, a byte, the unit price and the count. Two of the five go
    // up for sale, so three stay and the stack is still there for the withdrawal to join.
    auto frames = ask(27, 7, Body().i64(stacks[0]).i8(3).u32(7).i16(2));
    EXPECT_EQ(ids(frames), (std::vector<std::pair<int, int>>{{8, 3}, {27, 1}}));
    ASSERT_EQ(listingsOf(kRole), 1);
    auto own = read(frames.back());
    EXPECT_EQ(own.readInt(), 1);
    EXPECT_EQ(ids(ask(27, 8)), (std::vector<std::pair<int, int>>{{27, 8}}));

    // The listing's series is looked up rather than taken to be the stack's. The assertion of one
    // listing above makes it valid to dereference the search result.
    const std::int64_t listed =
        std::find_if(shop.listings().begin(), shop.listings().end(), [](const auto& l) { return l.seller == kRole; })
            ->item.series;
    // Relisting sends a new price but no count. The listing is found again by the same series,
    // which therefore has to survive the change from 7 to 9.
    ask(27, 4, Body().i64(listed).i8(3).i32(9));
    EXPECT_EQ(std::find_if(shop.listings().begin(), shop.listings().end(),
                           [&](const auto& l) { return l.item.series == listed; })
                  ->price,
              9);

    frames = ask(27, 2, Body().i64(listed));
    EXPECT_EQ(ids(frames), (std::vector<std::pair<int, int>>{{8, 3}, {27, 1}})) << "back onto the stack";
    EXPECT_EQ(listingsOf(kRole), 0);
}

TEST_F(ShopWorld, ListingsThatCannotBeMadeAnswerTheUnchangedOwnList) {
    items.give(kRole, 39000, 10);
    items.give(kRole, 40001, 1, 1);
    const auto& bag = items.bagOf(kRole);
    const auto stones = std::find_if(bag.begin(), bag.end(),
                                     [](const DevItems::Stack& s) { return s.itemId == 39000 && s.flag == 0; });
    const auto bound = std::find_if(bag.begin(), bag.end(),
                                    [](const DevItems::Stack& s) { return s.itemId == 40001 && s.flag != 0; });
    ASSERT_NE(stones, bag.end());
    ASSERT_NE(bound, bag.end());
    // Copied out of the bag because the listings made further down change it, and the iterators
    // may not outlive that.
    const std::int64_t stoneSeries = stones->series;
    const int held = stones->count;
    const struct {
        const char* what;
        std::int64_t series;
        std::uint32_t price;
        int count;
    } cases[] = {
        {"no such stack", 42, 5, 1},
        {"a bound stack", bound->series, 5, 1},
        {"more than it holds", stoneSeries, 5, held + 1},
        {"a count of 0", stoneSeries, 5, 0},
        {"a price of 0", stoneSeries, 0, 1},
        {"a price past 32 bits", stoneSeries, 0x80000000u, 1},
    };
    for (const auto& c : cases) {
        const auto frames = ask(27, 7, Body().i64(c.series).i8(3).u32(c.price).i16(static_cast<std::int16_t>(c.count)));
        // A refusal sends the own list alone; a bag frame beside it would mean that a stack had
        // been touched.
        EXPECT_EQ(ids(frames), (std::vector<std::pair<int, int>>{{27, 1}})) << c.what;
    }
    EXPECT_EQ(listingsOf(kRole), 0);

    // The market table gives a player six stalls.
    for (int i = 0; i < 6; ++i) ask(27, 7, Body().i64(stoneSeries).i8(3).u32(5).i16(1));
    // Six listings of one item at one price stay six stalls and are not merged. They take six of
    // the ten stones, so the seventh request fails for want of a stall and not of stones.
    EXPECT_EQ(listingsOf(kRole), 6);
    const auto frames = ask(27, 7, Body().i64(stoneSeries).i8(3).u32(5).i16(1));
    EXPECT_EQ(ids(frames), (std::vector<std::pair<int, int>>{{27, 1}}));
    EXPECT_EQ(listingsOf(kRole), 6) << "every stall in use";
}

TEST_F(ShopWorld, BuyingAListingTakesItsWholePriceAndGivesItsItems) {
    const auto& first = shop.listings().front();
    // Series and cost are copied first, since the purchase removes the listing that the reference
    // names. The cost covers the listing's whole count, although the request ends in 1.
    const std::int64_t series = first.item.series;
    const int cost = first.price * first.item.count;
    auto frames = ask(27, 5, Body().i64(series).i32(first.price).i16(1));
    // Here the result comes last, after the balance and the items, while a mall purchase sends it
    // first.
    ASSERT_EQ(ids(frames), (std::vector<std::pair<int, int>>{{0, 7}, {8, 2}, {27, 5}}));
    EXPECT_EQ(result(frames.back()), 1);
    EXPECT_EQ(shop.purseOf(kRole).yuanbao, 888 - cost);
    EXPECT_EQ(shop.listings().size(), 4u);

    frames = ask(27, 5, Body().i64(series).i32(40).i16(1));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(result(frames[0]), 0) << "sold already";
    const auto& next = shop.listings().front();
    // The buyer sends the price it saw, and a difference of 1 is enough for a refusal.
    frames = ask(27, 5, Body().i64(next.item.series).i32(next.price + 1).i16(1));
    EXPECT_EQ(result(frames[0]), 0) << "another price";
    shop.purseOf(kRole).yuanbao = 1;
    frames = ask(27, 5, Body().i64(next.item.series).i32(next.price).i16(1));
    EXPECT_EQ(result(frames[0]), 0) << "too little yuanbao";
}

TEST_F(ShopWorld, TheTopUpLinesRaiseTheYuanbaoAndThePairOfTheRechargeWindowCountsOnce) {
    auto a = shop.gm("@addmoney 3 300", kRole);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->frames.size(), 1u);
    // The same amount right after its @addmoney is the second half of one top-up: it is accepted,
    // sends no frames and leaves the yuanbao at 1188 instead of 1488.
    a = shop.gm("@recharge 300", kRole);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->frames.empty());
    EXPECT_EQ(shop.purseOf(kRole).yuanbao, 888 + 300);

    ASSERT_TRUE(shop.gm("@recharge 50", kRole));
    EXPECT_EQ(shop.purseOf(kRole).yuanbao, 888 + 350) << "alone it adds";
    ASSERT_TRUE(shop.gm("@addmoney 2 20", kRole));
    EXPECT_EQ(shop.purseOf(kRole).bindYuanbao, 120);

    // A malformed line still belongs to the shop, so it gets an answer without frames; only a line
    // of another feature, such as @goto below, gets no answer at all.
    for (const char* bad : {"@addmoney 4 10", "@addmoney 3 -5", "@addmoney 3", "@recharge x", "@recharge 2000000",
                            "@addmoney 3 10 more"}) {
        const auto answer = shop.gm(bad, kRole);
        ASSERT_TRUE(answer) << bad;
        EXPECT_TRUE(answer->frames.empty()) << bad;
    }
    EXPECT_EQ(shop.purseOf(kRole).yuanbao, 888 + 350);
    // 300 from the pair and 50 from the lone @recharge. Counting the @addmoney line as well would
    // give 650.
    EXPECT_EQ(shop.purseOf(kRole).recharged, 350) << "the pair is one recharge; @addmoney alone none";
    EXPECT_FALSE(shop.gm("@goto 3 4", kRole)) << "another feature's line";
}

// The VIP level follows the recharged total: the level's credit plus what
// was recharged, against the client's level table.
TEST(DevVipStanding, TheLevelFollowsTheRechargedTotal) {
    using devserver::DevVip;
    struct Case {
        int heroLevel;
        std::int64_t recharged;
        std::int64_t total;
        int vip;
    };
    // The cases sit on both sides of a threshold: level 60 brings a credit of 6480, so 3519 more
    // makes 9999 and VIP 6, and 3520 makes 10000 and VIP 7. A negative recharge counts as 0, and a
    // total of 1000000 stays at VIP 10.
    for (const Case& c : {Case{1, 0, 0, 0}, Case{1, 59, 59, 0}, Case{1, 60, 60, 1}, Case{60, 0, 6480, 6},
                          Case{60, 3519, 9999, 6}, Case{60, 3520, 10000, 7}, Case{150, 0, 100000, 10},
                          Case{150, 900000, 1000000, 10}, Case{60, -5, 6480, 6}}) {
        SCOPED_TRACE(std::to_string(c.heroLevel) + " + " + std::to_string(c.recharged));
        EXPECT_EQ(DevVip::total(c.heroLevel, c.recharged), c.total);
        EXPECT_EQ(DevVip::level(c.total), c.vip);
    }
    const auto frames = DevVip::frames(10060);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].systemId, 80);
    EXPECT_EQ(frames[0].subId, 1);
    EXPECT_EQ(frames[0].body, Body().i32(10060).bytes());
    EXPECT_EQ(frames[1].systemId, 0);
    EXPECT_EQ(frames[1].subId, 7) << "the hero's VIP property beside it";
}

}  // namespace
