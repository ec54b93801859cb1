// The development world's answer to taking items out of the god-devil
// treasure warehouse: the entries join the bag and leave the warehouse,
// unknown series are skipped.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamecore/struct/UserItem.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevTips.h"

namespace devservertest {
namespace {

// Each test starts from a fresh login with one newly created role already entered, so its requests
// act on a live bag.
class TipsWorld : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        // The id from the creation answer is reused by the next request and by inBag, so creation
        // has to come first.
        roleId = create("青云子").first;
        send(255, 5, Body().i32(roleId).str("corvel"));
    }
    // Looks at the world's own bag and not at the frames sent, so it proves the state behind the
    // answer.
    bool inBag(std::int64_t series) {
        const auto& bag = world.items().bagOf(roleId);
        return std::any_of(bag.begin(), bag.end(), [&](const auto& s) { return s.series == series; });
    }
    std::int32_t roleId = 0;
};

TEST_F(TipsWorld, TakenEntriesLeaveTheWarehouseForTheBag) {
    const std::int64_t first = devserver::DevTips::kFirstWarehouseSeries;
    // The body is a count followed by that many 64-bit series: here 2, then one stored entry and
    // 42, which matches none.
    const auto frames = send(175, 79, Body().i32(2).u64(first).u64(42));
    // Two frames at least: with fewer, the all_of below could pass over an empty range, and end()
    // - 1 and back() need a last frame.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_TRUE(std::all_of(frames.begin(), frames.end() - 1, [](const auto& f) { return f.systemId == 8 && f.subId == 4; }))
        << "the whole bag comes back";
    EXPECT_EQ(frames.back().systemId, 175);
    EXPECT_EQ(frames.back().subId, 82) << "then the warehouse loses the entry taken";
    EXPECT_TRUE(inBag(first));
    EXPECT_FALSE(inBag(42)) << "an unknown series is skipped";

    send(175, 79, Body().i32(1).u64(first));
    EXPECT_EQ(std::count_if(world.items().bagOf(roleId).begin(), world.items().bagOf(roleId).end(),
                            [&](const auto& s) { return s.series == first; }),
              1)
        << "an entry is taken once";
}

}  // namespace
}  // namespace devservertest
