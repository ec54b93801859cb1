// The development world's warehouse: the whole list in the client's item
// record layout, a stack moved in and out again, and the cell opening
// accepted.
#include <gtest/gtest.h>

#include "gamecore/struct/UserItem.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

// Unlike a SetUp, enter() runs only when a test calls it, so each test must call it before its
// first warehouse request.
class StoreRequests : public WorldTest {
protected:
    // The ASSERT ends only this helper when it fails: the failure is recorded, but the calling
    // test runs on.
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    // Each UserItem reads its own record off the shared packet, so one field too many or too few
    // shifts all that follow; the check for zero bytes left catches that.
    static std::vector<UserItem> list(const native::Frame& f) {
        auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
        std::vector<UserItem> out;
        const int n = in.readWord();
        for (int i = 0; i < n; ++i) out.emplace_back(in);
        EXPECT_EQ(in.remaining(), 0u);
        return out;
    }
};

TEST_F(StoreRequests, TheWarehouseIsSentWholeAndFollowsTheMoves) {
    enter();
    Frames whole = send(23, 1);
    ASSERT_EQ(ids(whole), (Ids{{23, 1}}));
    auto stacks = list(whole[0]);
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0].series, 9001);
    EXPECT_EQ(stacks[0].itemId, 101);
    EXPECT_EQ(stacks[0].count, 5);

    const Frames in = send(23, 2, Body().i64(777));
    ASSERT_EQ(ids(in), (Ids{{23, 2}}));
    auto pack = native::NetPacket::incoming(in[0].series, 23, 2, in[0].body);
    const UserItem added(pack);
    EXPECT_EQ(added.series, 777);
    // 777 joins the two stacks at the start, 9001 and 777 then leave, so the list goes 2, 3, 1.
    EXPECT_EQ(list(send(23, 1)[0]).size(), 3u);

    const Frames out = send(23, 3, Body().i64(9001));
    ASSERT_EQ(ids(out), (Ids{{23, 3}}));
    Reader r(out[0]);
    EXPECT_EQ(r.u64(), 9001u);
    EXPECT_TRUE(send(23, 4, Body().i64(9001)).empty()) << "gone already";
    EXPECT_EQ(ids(send(23, 4, Body().i64(777))), (Ids{{23, 3}}));
    EXPECT_EQ(list(send(23, 1)[0]).size(), 1u);

    // The page counts from 0 on the wire: bytes 1 and 3 are logged as page 2, 3 cells.
    EXPECT_TRUE(send(23, 5, Body().u8(1).u8(3)).empty());
    EXPECT_NE(logText().find("open 3 cells of page 2: accepted"), std::string::npos) << logText();
}

}  // namespace
}  // namespace devservertest
