// The development world's daily operational pages: a reached tier is
// claimed once into the bag and an unreached one refused, the wheel's draws
// run out at what the day's spending earned, goods stop at their limit.
#include <gtest/gtest.h>

#include <vector>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevDailyPages.h"
#include "tools/devserver/DevItems.h"

namespace {

using devserver::DevDailyPages;
using testsupport::Body;

// The pages are asked directly, without a login or a world, so the role is just a number that must
// stay the same within a test.
constexpr std::int32_t kRole = 7;

native::Frame request(int sub, const Body& body = {}) {
    return native::Frame{1, DevDailyPages::kSys, static_cast<std::uint8_t>(sub), body.bytes()};
}

// The tier states of a (156, 1) reply.
std::vector<int> states(const native::Frame& f) {
    // The loop has to follow the reply's layout exactly: a byte, an int and the number of tiers,
    // then per tier an int, its state, its number of awards and ten bytes for each award. Two
    // awards are thus skipped as 20 bytes. A wrong step would leave bytes over, which the check at
    // the end reports.
    auto in = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
    in.readByte();
    in.readInt();
    std::vector<int> out(in.readByte());
    for (auto& s : out) {
        in.readInt();
        s = in.readByte();
        const int awards = in.readByte();
        for (int a = 0; a < awards * 10; ++a) in.readByte();
    }
    EXPECT_EQ(in.remaining(), 0u);
    return out;
}

// Messages of system 8 change the bag, so their number tells whether a request gave something; a
// refusal still sends the page and counts 0.
std::size_t bagFrames(const DevDailyPages::Answer& a) {
    std::size_t n = 0;
    for (const auto& f : a.frames) n += f.systemId == 8 ? 1 : 0;
    return n;
}

TEST(DailyPagesWorld, AReachedTierIsClaimedOnceAndAnUnreachedOneRefused) {
    DevDailyPages world;
    devserver::DevItems items;
    const auto before = world.handle(request(1, Body().u8(1)), kRole, items);
    ASSERT_TRUE(before);
    // State 1 is reached and open to claim, 2 is claimed, 0 is not reached. Tiers count from 1 in
    // a request, so claiming tier 1 turns the first entry from 1 to 2 and leaves the others.
    EXPECT_EQ(states(before->frames.back()), (std::vector<int>{1, 2, 1, 0}));

    const auto claim = world.handle(request(2, Body().u8(1).u8(1)), kRole, items);
    ASSERT_TRUE(claim);
    EXPECT_EQ(bagFrames(*claim), 1u) << "five pills into the bag";
    EXPECT_EQ(states(claim->frames.back()), (std::vector<int>{2, 2, 1, 0}));
    // Tier 1 has just been claimed, tier 4 is not reached and tier 9 is not in the list. All three
    // are answered with the unchanged page and no bag message.
    for (int tier : {1, 4, 9}) {
        const auto again = world.handle(request(2, Body().u8(1).u8(static_cast<std::uint8_t>(tier))), kRole, items);
        ASSERT_TRUE(again);
        EXPECT_EQ(bagFrames(*again), 0u) << tier;
        EXPECT_EQ(states(again->frames.back()), (std::vector<int>{2, 2, 1, 0})) << tier;
    }
    EXPECT_TRUE(world.handle(request(1, Body().u8(5)), kRole, items)->frames.empty()) << "an unknown event";
}

TEST(DailyPagesWorld, TheWheelsDrawsRunOutAndGoodsStopAtTheirLimit) {
    DevDailyPages world;
    devserver::DevItems items;
    std::vector<int> left;
    for (int i = 0; i < 4; ++i) {
        const auto a = world.handle(request(4, Body().u8(1)), kRole, items);
        ASSERT_TRUE(a);
        // The wheel's state comes last in the answer, behind the bag message of a successful draw,
        // hence the last frame and not the first.
        auto in = native::NetPacket::incoming(0, 156, 3, a->frames.back().body);
        EXPECT_EQ(in.readByte(), 1);
        in.readInt();
        EXPECT_EQ(in.readInt(), 100) << "a draw per 100 spent";
        in.readInt();
        left.push_back(in.readInt());
        EXPECT_EQ(bagFrames(*a), i < 3 ? 1u : 0u) << "draw " << i + 1;
    }
    // 360 / 100 gives 3 whole draws, and the remaining 60 earn nothing. The fourth request is
    // answered too, with 0 left and no item.
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0, 0})) << "360 spent earns three draws";

    std::vector<std::size_t> given;
    // The same goods are bought three times: two purchases reach the bag and the third does not.
    for (int i = 0; i < 3; ++i) given.push_back(bagFrames(*world.handle(request(6, Body().u8(2)), kRole, items)));
    EXPECT_EQ(given, (std::vector<std::size_t>{1, 1, 0})) << "goods 2 has a limit of two";
    EXPECT_EQ(bagFrames(*world.handle(request(6, Body().u8(4)), kRole, items)), 0u) << "goods 4 is sold out";
}

}  // namespace
