// The reward list on the wire (with each count width the messages use),
// the merging of rewards and the rank-range captions of reward tiers.
#include <gtest/gtest.h>

#include <vector>

#include "common/utils/AwardList.h"
#include "common/utils/RankCaption.h"
#include "common/utils/Utils.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"

namespace {

using testsupport::Body;

// A received packet holding a reward list of the awards, then a marker int.
native::NetPacket packetWith(std::uint8_t count, const std::vector<AwardRecord>& awards, std::int32_t marker) {
    // An entry goes out as bind, count, id and type, 1 + 4 + 4 + 1 = 10 bytes. AwardRecord is
    // initialised in another order (type, id, count, bind), so the fields have to be written by
    // name and not in the order of the braces.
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

// The records vary in all four fields, so a reader that swaps two of them or slips by a byte gives
// a list that differs. Types run from 0 to 15, bind alternates, and the counts start at -50 and
// turn positive at i = 17 (17 * 3 - 50 = 1), which also covers the sign of the count.
std::vector<AwardRecord> numbered(int n) {
    std::vector<AwardRecord> awards;
    for (int i = 0; i < n; ++i) awards.push_back({i % 16, 1000 + i, i * 3 - 50, i % 2});
    return awards;
}

TEST(UtilsReward, ReadAwardKeepsTheWireOrderAndMovesPastTheList) {
    // The second record is an amount: id 0 with a type, here with a negative count that has to
    // come back as -7.
    const std::vector<AwardRecord> awards = {{0, 1001, 5, 1}, {2, 0, -7, 0}};
    auto pack = packetWith(2, awards, 0x7A7A7A7A);
    EXPECT_EQ(Utils::readAward(pack), awards);
    EXPECT_EQ(pack.position(), 21u) << "one count byte and two entries of ten";
    EXPECT_EQ(pack.readInt(), 0x7A7A7A7A);

    // With a count of zero the reader takes the count byte and nothing more, so the marker starts
    // at position 1.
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
        // The cast loses nothing, since the largest n, 255, still fits in a byte.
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
    // The count promises three entries, but after one whole entry there is just the bind byte of
    // the second. The payload is 1 + 10 + 1 = 12 bytes, so reading the count of the second entry
    // runs past the end and throws instead of returning a shortened list.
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
    // Records with an id merge by that id, and records with id 0 merge by type. So item 1001
    // becomes 2 + 3 = 5 and keeps bind 1 from its first record, and type 2 becomes 50 + 25 = 75.
    // The results stand in the order in which their keys first appear.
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
    // The sum of 4,000,000,000 is above the 32-bit signed limit of 2,147,483,647, so the count in
    // a record has to be wider than the int it has on the wire.
    const std::vector<AwardRecord> list = {{15, 0, 2'000'000'000, 0}, {15, 0, 2'000'000'000, 0}};
    const auto merged = Utils::compressAward(list);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].count, 4'000'000'000LL);
    EXPECT_TRUE(Utils::compressAward({}).empty());
}

TEST(UtilsReward, RankCaptionsOfExclusiveLowerBoundsAndInclusiveSpans) {
    struct Case {
        int a, b;
        const char* exclusive;
        const char* inclusive;
    };
    // The exclusive form adds one to the lower bound, so 3 and 10 give 4~10, and it shrinks to a
    // single rank when that equals the upper bound, as 10 and 11 give 11. The inclusive form takes
    // both bounds as they are and shrinks when they are equal. The two also differ in their
    // separator.
    for (const Case& c : {Case{0, 1, "第1名", "第0-1名"}, Case{3, 10, "第4~10名", "第3-10名"},
                          Case{1, 1, "第2~1名", "第1名"}, Case{4, 10, "第5~10名", "第4-10名"},
                          Case{10, 11, "第11名", "第10-11名"}}) {
        EXPECT_EQ(RankCaption::exclusiveLow(c.a, c.b), c.exclusive) << c.a << "," << c.b;
        EXPECT_EQ(RankCaption::inclusive(c.a, c.b), c.inclusive) << c.a << "," << c.b;
    }
    // The suffix follows the closing 名 for a span and for a single rank alike.
    EXPECT_EQ(RankCaption::inclusive(4, 10, "奖励"), "第4-10名奖励");
    EXPECT_EQ(RankCaption::inclusive(2, 2, "奖励"), "第2名奖励");
}

TEST(UtilsReward, TheListReaderTakesEachCountWidthAndRefusesAForgedCount) {
    auto entry = [](Body& b, int count, int id) { b.u8(1).i32(count).i32(id).u8(0); };
    {
        Body b;
        b.u8(200);
        for (int i = 0; i < 200; ++i) entry(b, i, 1000 + i);
        auto p = native::NetPacket::incoming(1, 1, 1, b.bytes());
        const auto list = Utils::readAward(p);
        ASSERT_EQ(list.size(), 200u) << "an unsigned byte counts past 127";
        EXPECT_EQ(list[199].id, 1199);
        EXPECT_EQ(list[0].count, 0) << "an entry with count 0 is kept";
    }
    {
        Body b;
        b.u8(0xff);  // -1 as a signed byte
        b.u8(9);
        auto p = native::NetPacket::incoming(1, 1, 1, b.bytes());
        // Read as a signed byte the count is -1, which gives an empty list and consumes one byte.
        // The default width would take the same byte as 255.
        EXPECT_TRUE(awardlist::read(p, awardlist::Count::i8).empty());
        EXPECT_EQ(p.readByte(), 9) << "the next field follows the count";
    }
    {
        Body b;
        // This count takes four bytes, so the entries begin at offset 4. Reading it at another
        // width would shift both of them.
        b.i32(2);
        entry(b, 5, 7);
        entry(b, 6, 8);
        auto p = native::NetPacket::incoming(1, 1, 1, b.bytes());
        const auto list = awardlist::read(p, awardlist::Count::i32);
        ASSERT_EQ(list.size(), 2u);
        // Here the wire order and the record order meet: the entry was sent as bind 1, count 6, id
        // 8, type 0.
        EXPECT_EQ(list[1], (AwardRecord{0, 8, 6, 1}));
    }
    {
        Body b;
        b.u8(3);
        entry(b, 1, 1);
        auto p = native::NetPacket::incoming(1, 1, 1, b.bytes());
        EXPECT_THROW(awardlist::read(p), native::PacketReadError) << "three entries promised, one sent";
    }
}

}  // namespace
