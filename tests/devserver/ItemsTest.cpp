// The development world's bag: the whole bag in pages of eight stacks, the
// use, sale, compound and cell answers, and the bag kept per role.
#include <gtest/gtest.h>

#include <map>

#include "gamecore/struct/UserItem.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevItems.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

// Bag requests are sent for a freshly entered role, and the replies are compared with the bag the
// world itself holds. stacks() decodes what went over the wire, while seriesOf() looks into the
// world to find the series number that use and sale requests need. Each test starts from a new
// role's bag, and the counts it expects build on the requests sent before within that test.
class Items : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        send(255, 5, Body().i32(roleId).str("corvel"));
    }
    // The stacks of the bag pages among the frames, by series.
    static std::map<std::int64_t, UserItem> stacks(const Frames& frames, int* pages = nullptr) {
        // Keyed by series, so a stack sent twice is kept once and the map comes out smaller than
        // the bag, which the size comparisons then catch.
        std::map<std::int64_t, UserItem> out;
        int n = 0;
        for (const auto& f : frames) {
            if (f.systemId != 8 || f.subId != 4) continue;
            ++n;
            auto p = native::NetPacket::incoming(0, 8, 4, f.body);
            // The two bytes are the page's number and the page count, which the first test checks;
            // here they are only stepped over.
            p.readByte();
            p.readByte();
            const int count = p.readWord();
            for (int i = 0; i < count; ++i) {
                UserItem u(p);
                out.emplace(u.series, u);
            }
            // Bytes left over mean that the world wrote a stack in another layout than UserItem
            // reads.
            EXPECT_EQ(p.remaining(), 0u);
        }
        if (pages) *pages = n;
        return out;
    }
    // Returns the first matching stack. A missing item is recorded as a failure and gives 0, since
    // a function that returns a value cannot use ASSERT.
    std::int64_t seriesOf(int itemId) {
        for (const auto& s : world.items().bagOf(roleId)) {
            if (s.itemId == itemId) return s.series;
        }
        ADD_FAILURE() << "no stack of " << itemId;
        return 0;
    }
    std::int32_t roleId = 0;
};

TEST_F(Items, TheBagComesInPagesOfEightNumberedOneOfTheirCount) {
    const auto frames = send(8, 2);
    const std::size_t n = world.items().bagOf(roleId).size();
    // Division rounded up: with 8 stacks a page, 17 stacks give (17 + 7) / 8 = 3 pages, and 16
    // give 2.
    const std::size_t pageCount = (n + devserver::DevItems::kPageStacks - 1) / devserver::DevItems::kPageStacks;
    ASSERT_EQ(ids(frames), Ids(pageCount, {8, 4}));
    Reader first(frames[0]);
    EXPECT_EQ(first.u8(), 1);
    EXPECT_EQ(first.u8(), pageCount);
    EXPECT_EQ(first.u16(), devserver::DevItems::kPageStacks);
    int pages = 0;
    const auto bag = stacks(frames, &pages);
    EXPECT_EQ(bag.size(), world.items().bagOf(roleId).size());
    // More than eight stacks guarantee a second page, so the first page must be full, as checked
    // above.
    EXPECT_GT(bag.size(), 8u);
}

TEST_F(Items, AUseShrinksTheStackOrTakesItAway) {
    // The series is looked up once and kept, because the lookup would fail after the stack is used
    // up. The stack starts at 10: using 3 leaves 7.
    const auto pill = seriesOf(42004);
    auto frames = send(8, 7, Body().i64(pill).u16(3));
    ASSERT_EQ(ids(frames), (Ids{{8, 3}, {8, 10}}));
    Reader count(frames[0]);
    EXPECT_EQ(static_cast<std::int64_t>(count.u64()), pill);
    EXPECT_EQ(count.u16(), 7);
    Reader result(frames[1]);
    EXPECT_EQ(result.u16(), 42004);
    EXPECT_EQ(result.u8(), 1);

    // Using the last 7 empties the stack, so the removal (8, 1) takes the place of the new count
    // (8, 3).
    frames = send(8, 7, Body().i64(pill).u16(7));
    EXPECT_EQ(ids(frames), (Ids{{8, 1}, {8, 10}}));
    frames = send(8, 7, Body().i64(pill).u16(1));
    ASSERT_EQ(ids(frames), (Ids{{8, 10}})) << "the stack is gone";
    Reader failed(frames[0]);
    failed.u16();
    // A use that fails still gets its result message, with 0 where a success has 1.
    EXPECT_EQ(failed.u8(), 0);
    EXPECT_EQ(ids(send(8, 7, Body().i64(seriesOf(50000)).u16(0))), (Ids{{8, 10}})) << "a count of 0 uses nothing";
}

TEST_F(Items, ASaleAndACompoundAnswerWithTheirReplies) {
    EXPECT_EQ(ids(send(8, 36, Body().i64(seriesOf(43001)).u16(1))), (Ids{{8, 3}, {8, 36}}));
    // 12 of 39000 at 5 a compound: two compounds leave 2 and bring a new stack.
    auto frames = send(8, 35, Body().i32(39000).i32(2));
    // The order is the material's new count, the new stack, then the reply; the product is read
    // from the second frame.
    ASSERT_EQ(ids(frames), (Ids{{8, 3}, {8, 2}, {8, 35}}));
    UserItem product = [&] {
        auto p = native::NetPacket::incoming(0, 8, 2, frames[1].body);
        return UserItem(p);
    }();
    EXPECT_EQ(product.itemId, 39001);
    EXPECT_EQ(product.count, 2);
    EXPECT_EQ(ids(send(8, 35, Body().i32(39000).i32(1))), (Ids{{8, 35}})) << "two left: not enough";
    EXPECT_EQ(ids(send(8, 35, Body().i32(100).i32(1))), (Ids{{8, 35}})) << "no recipe";
}

TEST_F(Items, OpeningCellsRaisesTheHerosCountAndRepliesWithTheCells) {
    // From the client (8, 4) asks for cells, here page 1 and three cells; from the world the same
    // pair is a bag page.
    const auto frames = send(8, 4, Body().u8(1).u8(3));
    ASSERT_EQ(ids(frames), (Ids{{0, 7}, {8, 22}}));
    Reader reply(frames[1]);
    EXPECT_EQ(reply.i8(), 3);
    EXPECT_TRUE(send(8, 4, Body().u8(5).u8(3)).empty()) << "no such page";
}

TEST_F(Items, ArrangingSendsTheBagAgainByItemIdAndThePillStateAnswers) {
    const auto frames = send(8, 12);
    std::vector<int> order;
    // The order is checked on the world's own bag after the request. The map from stacks() is
    // sorted by series and cannot show the order of the frames, so only its size is compared.
    for (const auto& s : world.items().bagOf(roleId)) order.push_back(s.itemId);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(stacks(frames).size(), order.size());
    const auto pills = send(8, 37);
    ASSERT_EQ(ids(pills), (Ids{{8, 38}}));
    EXPECT_EQ(pills[0].body.size(), 20u);
}

}  // namespace
}  // namespace devservertest
