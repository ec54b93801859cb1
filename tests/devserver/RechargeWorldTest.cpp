// The development world's gift packs cost yuanbao: a purchase goes through
// the payer with the pack's price and goods, and a purse short of the price
// leaves the pack unsold.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevRecharge.h"

namespace devserver {
namespace {

// Drives DevRecharge::handle directly with hand-built frames and a Purse in place of the hero's
// money, so price, goods and stock can be checked without a whole world. A list request tells how
// many purchases each pack has left, a buy request carries the payer made by the Purse, and a
// second list shows whether the stock moved. The Purse refuses by returning nullopt, and it
// records what it paid so the tests can compare price and goods afterwards.
native::Frame ask(int sys, int sub, std::vector<std::uint8_t> body = {}) {
    return native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), std::move(body)};
}

// Purchases left of each of the five packs, as the list sends them.
std::vector<int> packsLeft(const native::Frame& list) {
    // The body is read back through the packet reader in wire order: a count byte, then an int and
    // a char per pack. The int has to be read though it is dropped, or the chars after it would
    // come from the wrong bytes.
    auto p = native::NetPacket::incoming(0, list.systemId, list.subId, list.body);
    std::vector<int> left;
    const int n = p.readByte();
    for (int i = 0; i < n; ++i) {
        p.readInt();
        left.push_back(p.readChar());
    }
    return left;
}

// The payer holds a pointer to its Purse, so the Purse must outlive each call made with it.
struct Purse {
    std::int64_t yuanbao = 0;
    std::vector<std::pair<std::int64_t, std::vector<DevRecharge::Goods>>> paid;
    DevRecharge::Payer payer() {
        return [this](std::int64_t price, const std::vector<DevRecharge::Goods>& goods)
                   -> std::optional<std::vector<native::Frame>> {
            // The check comes before the subtraction, so a refusal changes neither yuanbao nor
            // paid. A price equal to the purse passes and leaves 0.
            if (price > yuanbao) return std::nullopt;
            yuanbao -= price;
            paid.emplace_back(price, goods);
            return std::vector<native::Frame>{};
        };
    }
};

TEST(RechargeWorld, AGiftPackIsPaidForAndAShortPurseLeavesItUnsold) {
    // System, list, buy, the pack bought, its price, item and count.
    for (const auto& [sys, list, buy, pack, price, item, count] :
         {std::tuple{175, 85, 86, 2, 120, 50001, 10}, std::tuple{151, 253, 252, 1, 60, 50000, 5}}) {
        SCOPED_TRACE(sys);
        DevRecharge recharge;
        Purse purse;
        // 130 pays for the first pack in both rows, leaving 130 - 120 = 10 or 130 - 60 = 70, and
        // neither remainder reaches the 180 of pack 3.
        purse.yuanbao = 130;
        const auto before = packsLeft(recharge.handle(ask(sys, list), 1)->frames.back());

        auto a = recharge.handle(ask(sys, buy, {static_cast<std::uint8_t>(pack)}), 1, 0, purse.payer());
        ASSERT_TRUE(a);
        EXPECT_EQ(purse.yuanbao, 130 - price);
        ASSERT_EQ(purse.paid.size(), 1u);
        EXPECT_EQ(purse.paid[0].first, price);
        ASSERT_EQ(purse.paid[0].second.size(), 1u);
        EXPECT_EQ(purse.paid[0].second[0].itemId, item);
        EXPECT_EQ(purse.paid[0].second[0].count, count);
        // Packs count from 1 in the request and from 0 in the list, hence pack - 1.
        EXPECT_EQ(packsLeft(a->frames.back())[pack - 1], before[pack - 1] - 1);

        a = recharge.handle(ask(sys, buy, {3}), 1, 0, purse.payer());
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->frames.empty()) << "pack 3 costs 180";
        EXPECT_NE(a->log.find("refused"), std::string::npos);
        EXPECT_EQ(packsLeft(recharge.handle(ask(sys, list), 1)->frames.back())[2], before[2]);
    }
}

TEST(RechargeWorld, TheGodGiftCostsItsTablesPriceOnce) {
    DevRecharge recharge;
    Purse purse;
    purse.yuanbao = GodBigGiftModel::getConsumeGold() - 1;
    auto a = recharge.handle(ask(151, 85), 1, 0, purse.payer());
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->frames.empty()) << "one yuanbao short";
    purse.yuanbao += 1;
    a = recharge.handle(ask(151, 85), 1, 0, purse.payer());
    ASSERT_FALSE(a->frames.empty());
    EXPECT_EQ(purse.yuanbao, 0);
    ASSERT_EQ(purse.paid.size(), 1u);
    EXPECT_FALSE(purse.paid[0].second.empty()) << "the table's item awards go to the bag";
    a = recharge.handle(ask(151, 85), 1, 0, purse.payer());
    EXPECT_EQ(purse.paid.size(), 1u) << "bought once";
}

}  // namespace
}  // namespace devserver
