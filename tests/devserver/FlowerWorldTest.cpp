// The development world's flower-giving, charm and recharge rankings: the
// page data as the client reads it, the rank list, likes going down to 0,
// and unknown activities refused.
#include <gtest/gtest.h>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevFlower.h"

namespace {

using devserver::DevFlower;
using testsupport::Body;

// Builds a request to system 151; the body starts with the activity the client asks about.
native::Frame request(int sub, const Body& body) { return native::Frame{1, 151, static_cast<std::uint8_t>(sub), body.bytes()}; }

TEST(FlowerWorld, PageDataRankListAndLikesDownToZero) {
    DevFlower world;
    // All three activities go through the same world, so looking at one page must not disturb the
    // next. The likes are checked to be still full on each.
    for (int activity : {96, 97, 100}) {
        SCOPED_TRACE(activity);
        const auto page = world.handle(request(245, Body().i8(static_cast<std::int8_t>(activity))));
        ASSERT_TRUE(page);
        ASSERT_EQ(page->frames.size(), 1u);
        auto in = native::NetPacket::incoming(0, 151, 245, page->frames[0].body);
        EXPECT_EQ(in.readChar(), activity);
        EXPECT_GT(in.readInt(), 0) << "a first place is shown";
        in.readInt();
        in.readInt();
        in.readInt();
        in.readInt();  // amount
        const int rank = in.readInt();
        // The hero's rank is 0 in activity 100, meaning not ranked, and above or below 0 in the
        // other two; the rank list further down has to repeat the same number.
        EXPECT_EQ(rank == 0, activity == 100) << "not ranked in the recharge list only";
        EXPECT_EQ(in.readInt(), DevFlower::kLikes);
        const int rows = in.readChar();
        ASSERT_EQ(rows, 5);
        for (int r = 0; r < rows; ++r) {
            // Each award row covers a range of ranks and sends the last rank before the first;
            // reading them the other way round would turn the range about.
            const int last = in.readShort();
            const int first = in.readShort();
            EXPECT_LE(first, last);
            const int awards = in.readChar();
            for (int a = 0; a < awards; ++a) {
                in.readByte();
                EXPECT_GT(in.readInt(), 0);
                EXPECT_GE(in.readInt(), 101);
                in.readByte();
            }
        }
        // The rows and their awards vary in number, so an empty rest shows that both counts were
        // right.
        EXPECT_EQ(in.remaining(), 0u);

        const auto list = world.handle(request(246, Body().i8(static_cast<std::int8_t>(activity)).i8(0)));
        ASSERT_TRUE(list);
        auto rl = native::NetPacket::incoming(0, 151, 246, list->frames.at(0).body);
        EXPECT_EQ(rl.readChar(), activity);
        const int n = rl.readChar();
        ASSERT_GT(n, 0);
        for (int i = 0; i < n; ++i) {
            rl.readInt();
            rl.readInt();
            rl.readInt();
            rl.readByte();
            EXPECT_FALSE(rl.readString().empty());
            rl.readString();
            rl.readShort();
        }
        EXPECT_EQ(rl.readInt(), rank);
        rl.readInt();
        EXPECT_EQ(rl.remaining(), 0u);
    }
    std::vector<int> left;
    // One request more than there are likes. The answers run 2, 1, 0, 0: the extra one is still
    // answered, and the count stays at 0 instead of going negative.
    for (int i = 0; i < DevFlower::kLikes + 1; ++i) {
        const auto like = world.handle(request(247, Body().i8(97)));
        ASSERT_TRUE(like);
        auto in = native::NetPacket::incoming(0, 151, 247, like->frames.at(0).body);
        EXPECT_EQ(in.readChar(), 97);
        left.push_back(in.readChar());
    }
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0, 0}));
    // The likes above were spent on activity 97, so 96 must still have its full number.
    EXPECT_EQ(world.likesLeft(96), DevFlower::kLikes) << "each list has its own likes";

    // Two kinds of refusal: an unknown activity is claimed but answered with no frames, while an
    // unknown message number isn't claimed at all.
    const auto unknown = world.handle(request(245, Body().i8(12)));
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->frames.empty());
    EXPECT_FALSE(world.handle(native::Frame{1, 151, 244, {}}));
}

}  // namespace
