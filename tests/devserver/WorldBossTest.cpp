// The development world's treasure boss, red bags and sky city, the festival
// boss and pages and the new-year beast, answered by their module.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevWorldBoss.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevWorldBoss;

// Lets the tests write system, sub id and body as plain numbers; the casts keep the low byte, so
// both ids must stay within 0 to 255.
native::Frame request(int sys, int sub, Bytes body = {}) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), std::move(body)};
}

// The first byte gives the number of boxes and sizes the vector, then one state byte is read per
// box. The final check catches a count that disagrees with the bytes sent.
std::vector<int> boxStates(const native::Frame& f) {
    Reader r(f);
    std::vector<int> out(r.u8());
    for (auto& s : out) s = r.u8();
    EXPECT_TRUE(r.done());
    return out;
}

TEST(WorldBossModule, DamageOpensTheBoxesItReachesAndAClaimEmptiesThem) {
    DevWorldBoss boss;
    const DevWorldBoss::HeroInfo hero{7, "青云"};
    // The damage total comes first and the box states second; 800000 is enough for two of the
    // three boxes.
    auto a = boss.gm("@treasure 800000", hero);
    ASSERT_TRUE(a);
    ASSERT_EQ(ids(a->frames), (Ids{{138, 3}, {138, 2}}));
    EXPECT_EQ(Reader(a->frames[0]).i32(), 800000);
    EXPECT_EQ(boxStates(a->frames[1]), (std::vector<int>{1, 1, 0}));
    // The second byte names the box, counted from one: 2 turns the middle state from 1 (claimable)
    // to 2 (claimed).
    auto claim = boss.handle(request(138, 5, {1, 2}));
    ASSERT_TRUE(claim);
    EXPECT_EQ(boxStates(claim->frames.at(0)), (std::vector<int>{1, 2, 0}));
    // Box 3 is still at 0, so the request is recognised but brings no frames.
    auto again = boss.handle(request(138, 5, {1, 3}));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->frames.empty()) << "a box not claimable is only logged";
    EXPECT_FALSE(boss.gm("@treasure lots", hero)->log.empty());
}

TEST(WorldBossModule, BagsAreCaughtAndTheSkyCityAnswers) {
    DevWorldBoss boss;
    auto caught = boss.handle(request(138, 4, {1, 6}));
    ASSERT_TRUE(caught);
    ASSERT_EQ(ids(caught->frames), (Ids{{138, 5}}));
    EXPECT_EQ(Reader(caught->frames[0]).i32(), 6);
    // Both request bytes come back in the same order, followed by a zero.
    auto blessing = boss.handle(request(138, 21, {9, 2}));
    ASSERT_EQ(ids(blessing->frames), (Ids{{138, 22}}));
    Reader r(blessing->frames[0]);
    EXPECT_EQ(r.i8(), 9);
    EXPECT_EQ(r.i8(), 2);
    EXPECT_EQ(r.i8(), 0);
    auto sky = boss.gm("@skycity 3", {});
    ASSERT_EQ(ids(sky->frames), (Ids{{183, 129}}));
    EXPECT_EQ(Reader(sky->frames[0]).u8(), 3);
    // A number the command does not take still gets an answer, without frames; the next line's
    // request gets no answer at all.
    EXPECT_TRUE(boss.gm("@skycity 9", {})->frames.empty());
    EXPECT_FALSE(boss.handle(request(138, 41)));
}

TEST(WorldBossModule, TheBeastsContributionGrowsWithEachItemUsed) {
    DevWorldBoss boss;
    auto first = boss.handle(request(191, 70));
    ASSERT_TRUE(first);
    // The two totals lie behind tiers of varying length, each with its own count of awards, so
    // every row must be read through to reach them. Returns the server's total and the hero's own.
    auto read = [](const native::Frame& f) {
        Reader r(f);
        const int tiers = r.u8();
        for (int i = 0; i < tiers; ++i) {
            r.i32();
            r.i32();
            const int awards = r.i8();
            for (int k = 0; k < awards; ++k) {
                r.u8();
                r.i32();
                r.i32();
                r.u8();
            }
        }
        const int server = r.i32();
        r.i32();
        const int mine = r.i32();
        EXPECT_TRUE(r.done());
        return std::make_pair(server, mine);
    };
    const auto before = read(first->frames.at(0));
    // Sent to the same object, so the totals build on those read before; its answer has the layout
    // of the first, and one use adds 10 to both.
    auto used = boss.handle(request(191, 73, {2}));
    const auto after = read(used->frames.at(0));
    EXPECT_EQ(after.first, before.first + 10);
    EXPECT_EQ(after.second, before.second + 10);
    auto fight = boss.gm("@beastfight", {4242, "我"});
    ASSERT_EQ(ids(fight->frames), (Ids{{191, 71}}));
    // After the row count, the four reads step over the whole first row, so the next integer is
    // the id that opens the second.
    Reader f(fight->frames[0]);
    EXPECT_EQ(f.u8(), 3);
    f.i32();
    f.u8();
    f.str();
    f.i32();
    EXPECT_EQ(f.i32(), 4242) << "the hero second";
}

TEST(WorldBossModule, TheFestivalBossAndPages) {
    DevWorldBoss boss;
    // 1600000 reaches two of three boxes here, and the states share the treasure boss's layout, so
    // boxStates reads them too.
    auto damage = boss.gm("@festboss 1600000", {});
    ASSERT_EQ(ids(damage->frames), (Ids{{152, 103}, {152, 102}}));
    EXPECT_EQ(boxStates(damage->frames[1]), (std::vector<int>{1, 1, 0}));
    auto state = boss.handle(request(152, 106));
    ASSERT_EQ(ids(state->frames), (Ids{{152, 106}}));
    auto feast = boss.handle(request(151, 116));
    ASSERT_EQ(ids(feast->frames), (Ids{{151, 116}}));
    auto icons = boss.handle(request(151, 240));
    ASSERT_EQ(ids(icons->frames), (Ids{{151, 240}}));
    EXPECT_EQ(Reader(icons->frames[0]).u8(), 3);
}

}  // namespace
}  // namespace devservertest
