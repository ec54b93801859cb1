// The development world's lottery treasures: god-devil draws fill the
// warehouse and the histories, the mechanism treasury's data and hunts, the
// winter standing and draws.
#include <gtest/gtest.h>

#include "native/net/NetPacket.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

// Draw and claim requests are sent for a newly entered role, and the frames that come back are
// checked by number, sub id and leading fields. State builds up inside a test: draws raise the
// warehouse count and the progress, the progress allows one claim, and a free draw blocks the next
// one. The requests therefore have to stay in their order.
class LotteryWorld : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        send(255, 5, Body().i32(roleId).str("corvel"));
    }
    // Keeps the sub ids in the order sent and leaves out the system id, so the comparisons also
    // fix the order of the answers.
    static std::vector<int> subs(const std::vector<native::Frame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.subId);
        return out;
    }
    std::int32_t roleId = 0;
};

TEST_F(LotteryWorld, GodDevilDrawsFillTheWarehouse) {
    const auto before = send(175, 78);
    ASSERT_EQ(before.size(), 1u);
    auto in = native::NetPacket::incoming(0, 175, 78, before[0].body);
    // The count before the draws is the base for the later comparison, so the test does not depend
    // on the warehouse starting empty.
    const int held = in.readInt();
    // The 2 asks for ten draws at once, which gives 1 + 10 + 1 + 1 = 13 frames: the items are
    // frames 1 to 10, the increment is 11 and the progress 12.
    const auto frames = send(175, 74, Body().i8(2));
    ASSERT_EQ(frames.size(), 13u) << "the result, ten warehouse items, the increment, the progress";
    EXPECT_EQ(frames.front().subId, 81);
    EXPECT_EQ(frames[1].subId, 80);
    EXPECT_EQ(frames[11].subId, 77);
    EXPECT_EQ(frames[12].subId, 83);
    auto after = native::NetPacket::incoming(0, 175, 78, send(175, 78)[0].body);
    EXPECT_EQ(after.readInt(), held + 10);
    auto progress = native::NetPacket::incoming(0, 175, 83, frames[12].body);
    EXPECT_EQ(progress.readInt(), 10);
    // The claim needs the ten draws above; its answer is a new progress message.
    EXPECT_EQ(subs(send(175, 84, Body().i8(1))), (std::vector<int>{83})) << "ten draws make the first claimable";
    EXPECT_TRUE(send(175, 84, Body().i8(1)).empty()) << "claimed once";
}

TEST_F(LotteryWorld, TheTreasuryAnswersDataAndHunts) {
    const auto data = send(151, 131, Body().u8(0));
    ASSERT_EQ(data.size(), 1u);
    auto in = native::NetPacket::incoming(0, 151, 131, data[0].body);
    EXPECT_EQ(in.readByte(), 1) << "the hero starts in the first treasury";
    in.readInt();
    EXPECT_EQ(in.readInt(), 50);
    EXPECT_EQ(in.readByte(), 8);
    const auto hunt = send(151, 133);
    ASSERT_EQ(hunt.size(), 1u);
    auto h = native::NetPacket::incoming(0, 151, 133, hunt[0].body);
    const int drawn = h.readByte();
    // Which number is drawn is left open; only the range 1 to 8 is fixed.
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 8);
    EXPECT_EQ(subs(send(151, 132)), (std::vector<int>{132}));
}

TEST_F(LotteryWorld, WinterStandingAndDraws) {
    // One request brings two messages, and their order is part of the check.
    EXPECT_EQ(subs(send(151, 248)), (std::vector<int>{248, 251}));
    EXPECT_EQ(subs(send(151, 249)), (std::vector<int>{249}));
    EXPECT_EQ(subs(send(151, 250, Body().i8(1))), (std::vector<int>{250}));
    // No time passes between the two requests, so the first draw still blocks this one.
    EXPECT_TRUE(send(151, 250, Body().i8(1)).empty()) << "a second free draw before its time";
    // The draw of kind 2 is answered although the free one was just refused.
    const auto ten = send(151, 250, Body().i8(2));
    ASSERT_EQ(ten.size(), 1u);
}

}  // namespace
}  // namespace devservertest
