// The development world's friend and ranking answers: the relations of the
// session, adding, blacklisting, gifts raising friendliness, and 14 ranked
// players over three pages.
#include <gtest/gtest.h>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevFriends.h"

namespace {

using devserver::DevFriends;
using testsupport::Body;

native::Frame request(int sys, int sub, const Body& body = Body()) {
    return native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()};
}

TEST(FriendsWorld, RelationsAddingBlacklistingAndGifts) {
    DevFriends world;
    const auto all = world.handle(request(25, 1), 10001);
    ASSERT_TRUE(all);
    auto in = native::NetPacket::incoming(0, 25, 1, all->frames.at(0).body);
    EXPECT_EQ(in.readInt(), 5) << "three friends, an enemy, a blacklisted player";

    const auto add = world.handle(request(25, 4, Body().i32(0).str("新朋友")), 10001);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->frames.at(0).subId, 7);

    const auto black = world.handle(request(25, 6, Body().i32(880002).str("叶知秋")), 10001);
    ASSERT_TRUE(black);
    ASSERT_EQ(black->frames.size(), 2u);
    EXPECT_EQ(black->frames[0].subId, 8) << "off the friends first";
    EXPECT_EQ(world.relations().at(880002).type, 3);

    const auto gift = world.handle(request(25, 15, Body().i32(880001).u16(1).i64(5).i16(1)), 10001);
    ASSERT_TRUE(gift);
    auto up = native::NetPacket::incoming(0, 25, 3, gift->frames.at(0).body);
    EXPECT_EQ(up.readInt(), 880001);
    EXPECT_EQ(up.readInt(), 0);
    EXPECT_EQ(up.readUInt(), 10u);
    EXPECT_EQ(gift->frames.at(1).subId, 28);
}

TEST(FriendsWorld, FourteenRankedPlayersOverThreePages) {
    DevFriends world;
    for (auto [pageNo, rows] : {std::pair{1, 6}, {2, 6}, {3, 2}}) {
        const auto page = world.handle(request(26, 98, Body().u8(1).u16(static_cast<std::uint16_t>(pageNo)).u8(0)), 1);
        ASSERT_TRUE(page);
        auto in = native::NetPacket::incoming(0, 26, 98, page->frames.at(0).body);
        EXPECT_EQ(in.readByte(), 1);
        EXPECT_EQ(in.readWord(), pageNo);
        EXPECT_EQ(in.readWord(), 3);
        EXPECT_EQ(in.readByte(), rows);
    }
    EXPECT_THROW(world.handle(request(26, 100, Body().u8(1)), 1), native::PacketReadError);
}

}  // namespace
