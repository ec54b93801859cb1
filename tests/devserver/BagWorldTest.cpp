// The development world's furnace: the furnace data, a smelt taking one
// unit per series named from the bag, the result with its experience and
// rewards, and the furnace levelling up.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevBag.h"
#include "tools/devserver/DevItems.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

// Smelts bag items through the development server and checks both the frames that come back and
// the stacks left in the world. SetUp logs in, creates a role and enters with it; the role id it
// keeps is what stackOf uses to look into that role's bag. Requests name items by series, so a
// test reads a series from its stack before sending it. Replies are read strictly in field order.
class Furnace : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        send(255, 5, Body().i32(roleId).str("corvel"));
    }
    // A stack of the starting bag with at least `count` units.
    devserver::DevItems::Stack& stackOf(int itemId) {
        for (auto& s : world.items().bagOf(roleId)) {
            if (s.itemId == itemId) return s;
        }
        // ADD_FAILURE does not leave the function and a reference must still be returned, so the
        // static stack gives the caller a valid object.
        ADD_FAILURE() << "no stack of " << itemId;
        static devserver::DevItems::Stack none;
        return none;
    }
    std::int32_t roleId = 0;
};

TEST_F(Furnace, DataAtLevelOne) {
    const auto frames = send(7, 21);
    ASSERT_EQ(ids(frames), (Ids{{7, 22}}));
    Reader r(frames[0]);
    EXPECT_EQ(r.i32(), 1);
    EXPECT_EQ(r.i32(), 150);
    ASSERT_EQ(r.i8(), 3);
    EXPECT_EQ(r.i32(), 3);
    EXPECT_EQ(r.i32(), 60);
    // The second and third pairs are unchecked but must be consumed to reach the experience
    // fields.
    r.i32(), r.i32(), r.i32(), r.i32();
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.i32(), 120);
    EXPECT_TRUE(r.done());
}

TEST_F(Furnace, ASmeltTakesOneUnitPerSeriesAndLevelsUp) {
    send(8, 2);
    const std::int64_t gems = stackOf(40001).series;  // 5 units
    const std::int64_t sword = stackOf(100).series;   // 1 unit
    // Each mention of a series takes a unit, so naming the gems twice brings 5 down to 3. With the
    // sword that is three units at 40 experience, exactly the 120 of level 1.
    const auto frames =
        send(7, 23, Body().i8(4).u64(static_cast<std::uint64_t>(gems)).u64(static_cast<std::uint64_t>(gems))
                        .u64(static_cast<std::uint64_t>(sword)).u64(999999));
    ASSERT_EQ(ids(frames), (Ids{{8, 3}, {8, 3}, {8, 1}, {7, 24}, {7, 22}})) << "the unknown series is skipped";
    EXPECT_EQ(stackOf(40001).count, 3);
    Reader result(frames[3]);
    EXPECT_EQ(result.i32(), 3 * devserver::DevBag::kExpPerUnit);
    ASSERT_EQ(result.i32(), 1);
    EXPECT_EQ(result.i32(), devserver::DevBag::kRewardItem);
    EXPECT_EQ(result.i32(), 1);
    Reader furnace(frames[4]);
    EXPECT_EQ(furnace.i32(), 2) << "level 1 needs 120, and 120 came";
    const auto next = send(7, 23, Body().i8(1).u64(static_cast<std::uint64_t>(gems)));
    ASSERT_EQ(ids(next), (Ids{{8, 3}, {7, 24}, {7, 22}}));
    Reader up(next[2]);
    EXPECT_EQ(up.i32(), 2);
    up.i32();
    ASSERT_EQ(up.i8(), 3);
    for (int i = 0; i < 6; ++i) up.i32();
    // Nothing was left over from the level-up, so this is the single unit's 40.
    EXPECT_EQ(up.i32(), 40) << "the experience of level 2";
    EXPECT_EQ(up.i32(), 140);
    Reader noReward(next[1]);
    noReward.i32();
    EXPECT_EQ(noReward.i32(), 0);
}

}  // namespace
}  // namespace devservertest
