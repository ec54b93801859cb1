// The reward list on the wire and the merging of rewards.
#include <gtest/gtest.h>

#include <vector>

#include "common/utils/Utils.h"
#include "native/net/NetPacket.h"

namespace {

// A received packet holding a reward list of the awards, then a marker int.
native::NetPacket packetWith(std::uint8_t count, const std::vector<AwardRecord>& awards, std::int32_t marker) {
    native::NetPacket out;
    out.writeByte(count);
    for (const auto& a : awards) {
        out.writeByte(static_cast<std::uint8_t>(a.bind));
        out.writeInt(static_cast<std::int32_t>(a.count));
        out.writeInt(a.id);
        out.writeByte(static_cast<std::uint8_t>(a.type));
    }
    out.writeInt(marker);
    return native::NetPacket::incoming(1, 26, 1, out.data());
}

std::vector<AwardRecord> numbered(int n) {
    std::vector<AwardRecord> awards;
    for (int i = 0; i < n; ++i) awards.push_back({i % 16, 1000 + i, i * 3 - 50, i % 2});
    return awards;
}

TEST(UtilsReward, ReadAwardKeepsTheWireOrderAndMovesPastTheList) {
    const std::vector<AwardRecord> awards = {{0, 1001, 5, 1}, {2, 0, -7, 0}};
    auto pack = packetWith(2, awards, 0x7A7A7A7A);
    EXPECT_EQ(Utils::readAward(pack), awards);
    EXPECT_EQ(pack.position(), 21u) << "one count byte and two entries of ten";
    EXPECT_EQ(pack.readInt(), 0x7A7A7A7A);

    auto empty = packetWith(0, {}, 99);
    EXPECT_TRUE(Utils::readAward(empty).empty());
    EXPECT_EQ(empty.position(), 1u);
    EXPECT_EQ(empty.readInt(), 99);
}

TEST(UtilsReward, ReadAwardCountsAreUnsigned) {
    // 128 and more were read as negative counts: the list was dropped and
    // the rest of the payload misread.
    for (int n : {127, 128, 200, 255}) {
        const auto awards = numbered(n);
        auto pack = packetWith(static_cast<std::uint8_t>(n), awards, 4242);
        const auto read = Utils::readAward(pack);
        ASSERT_EQ(read.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(read, awards);
        EXPECT_EQ(pack.position(), 1u + 10u * static_cast<std::size_t>(n));
        EXPECT_EQ(pack.readInt(), 4242) << "the field after a list of " << n;
    }
}

TEST(UtilsReward, AListThatEndsEarlyIsAReadError) {
    native::NetPacket out;
    out.writeByte(3);
    out.writeByte(0);
    out.writeInt(5);
    out.writeInt(1001);
    out.writeByte(0);
    out.writeByte(1);  // the second entry breaks off
    auto pack = native::NetPacket::incoming(1, 26, 1, out.data());
    EXPECT_THROW(Utils::readAward(pack), native::PacketReadError);
}

TEST(UtilsReward, CompressAwardMergesByIdOrByTypeForAmounts) {
    const std::vector<AwardRecord> list = {
        {0, 1001, 2, 1}, {0, 1001, 3, 0}, {2, 0, 50, 0}, {0, 2, 1, 0}, {2, 0, 25, 0}, {5, 0, 100, 0},
    };
    const auto copy = list;
    const auto merged = Utils::compressAward(list);
    EXPECT_EQ(list, copy) << "the caller's list stays as it was";
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0], (AwardRecord{0, 1001, 5, 1})) << "the first of a merge keeps its fields";
    EXPECT_EQ(merged[1], (AwardRecord{2, 0, 75, 0}));
    EXPECT_EQ(merged[2], (AwardRecord{0, 2, 1, 0})) << "item 2 does not merge with experience (type 2)";
    EXPECT_EQ(merged[3], (AwardRecord{5, 0, 100, 0}));
}

TEST(UtilsReward, MergedAmountsDoNotOverflow) {
    const std::vector<AwardRecord> list = {{15, 0, 2'000'000'000, 0}, {15, 0, 2'000'000'000, 0}};
    const auto merged = Utils::compressAward(list);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].count, 4'000'000'000LL);
    EXPECT_TRUE(Utils::compressAward({}).empty());
}

}  // namespace
