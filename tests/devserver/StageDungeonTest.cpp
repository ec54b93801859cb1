// The development world's advancement dungeons: their counts (172, 125),
// the entry (172, 127) into a dungeon to fight with its goals (172, 202),
// the end (172, 128) after the last goal or on leaving, the sweep of a
// cleared dungeon, the reset (172, 126) and the GM lines.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevStageDungeon.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevStageDungeon;

// The fields stand in wire order. {1, 2, 1, 0, 1} is dungeon 1 with two challenges and one reset
// left, no extra, and sweep 1, which turns 0 once the dungeon is cleared.
struct Counts {
    int index = 0, left = 0, resets = 0, extra = 0, sweep = 0;
    bool operator==(const Counts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Counts.
void PrintTo(const Counts& c, std::ostream* os) {
    *os << "dungeon " << c.index << ": " << c.left << " left, " << c.resets << " resets, extra " << c.extra
        << ", sweep " << c.sweep;
}

// The bytes are signed, so 255 would read as -1. The reads must keep this order, and done()
// catches a body that is longer than five bytes.
Counts readCounts(const native::Frame& f) {
    Reader r(f);
    Counts c;
    c.index = static_cast<std::int8_t>(r.u8());
    c.left = static_cast<std::int8_t>(r.u8());
    c.resets = static_cast<std::int8_t>(r.u8());
    c.extra = static_cast<std::int8_t>(r.u8());
    c.sweep = static_cast<std::int8_t>(r.u8());
    EXPECT_TRUE(r.done());
    return c;
}

class StageDungeon : public WorldTest {
protected:
    // The role must exist before (255, 5) can enter the world with it. A fatal failure here keeps
    // the test body from running.
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    // Asks the world anew on each call, so a check sees the current state. With no reply it
    // records the failure and returns zeros instead of indexing an empty list.
    Counts counts(int index) {
        const Frames reply = send(172, 125, Body().u8(static_cast<std::uint8_t>(index)));
        EXPECT_EQ(ids(reply), (Ids{{172, 125}}));
        return reply.empty() ? Counts{} : readCounts(reply[0]);
    }
    std::int32_t roleId = 0;
};

TEST_F(StageDungeon, CountsStartWithTwoChallengesAndOneReset) {
    EXPECT_EQ(counts(1), (Counts{1, 2, 1, 0, 1}));
    EXPECT_EQ(counts(7), (Counts{7, 2, 1, 0, 1}));
    // Valid dungeons run from 1 to 7; the values just outside and a large byte get no answer.
    for (int bad : {0, 8, 200}) EXPECT_TRUE(send(172, 125, Body().u8(static_cast<std::uint8_t>(bad))).empty()) << bad;
}

TEST_F(StageDungeon, AnEntryFightsTheGoalsToTheEndAndClearsTheDungeon) {
    const Frames entry = send(172, 127, Body().u8(1));
    // More frames may follow, but the first three come in a fixed order: scene, entry, goals.
    ASSERT_GE(entry.size(), 3u);
    EXPECT_EQ(ids({entry[0], entry[1], entry[2]}), (Ids{{0, 13}, {172, 127}, {172, 202}}));
    Reader scene(entry[0]);
    EXPECT_EQ(scene.u16(), 2) << "the mount dungeon";
    Reader entered(entry[1]);
    EXPECT_EQ(entered.u8(), 1);
    EXPECT_EQ(entered.u16(), DevStageDungeon::kSeconds);
    EXPECT_EQ(counts(1).left, 1) << "one challenge used";
    EXPECT_TRUE(send(172, 127, Body().u8(1)).empty()) << "no second entry inside";

    // The world's clock is moved by hand, and these 75 seconds come back as the pass time, the
    // last value of the result.
    clock += 75;
    const Frames end = gm("@jjwin");
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(ids({end.back()}), (Ids{{172, 128}}));
    Reader result(end.back());
    EXPECT_EQ(result.u16(), 1);
    EXPECT_EQ(result.u16(), 1);
    EXPECT_EQ(result.i32(), 41) << "every monster of the six goals";
    EXPECT_EQ(result.i32(), 75);
    // The end was already sent, so leaving now brings no second (172, 128), unlike leaving in
    // mid-run.
    EXPECT_EQ(ids(send(26, 33)), withCreatures({{0, 13}})) << "an ended run just leaves";
    EXPECT_EQ(counts(1).sweep, 0) << "cleared: completed at once from now on";
    // The sweep answers with counts alone, no scene and no goals, yet uses the second challenge: 2
    // - 1 - 1 = 0.
    EXPECT_EQ(ids(send(172, 127, Body().u8(1))), (Ids{{172, 125}})) << "a sweep leaves the hero where he is";
    EXPECT_EQ(counts(1).left, 0);
}

TEST_F(StageDungeon, LeavingARunFailsItAndResetsNeedSpentChallenges) {
    gm("@jjfb 3");
    const Frames back = send(26, 33);
    // The result comes before the scene change.
    ASSERT_EQ(ids(back), withCreatures({{172, 128}, {0, 13}}));
    Reader result(back[0]);
    EXPECT_EQ(result.u16(), 3);
    // These two reads only step over values to reach the pass time, where 0 marks a failure.
    result.u16();
    result.i32();
    EXPECT_EQ(result.i32(), 0) << "failed";
    EXPECT_EQ(counts(3).left, 2) << "the GM entry uses no challenge";
    EXPECT_TRUE(send(172, 126, Body().u8(3).u8(1)).empty()) << "challenges are left";
    // Sets no challenges and one reset, so the request refused just before now succeeds:
    // challenges return to 2 and resets fall to 0.
    gm("@jjcounts 3 0 1");
    const Frames reset = send(172, 126, Body().u8(3).u8(1));
    ASSERT_EQ(ids(reset), (Ids{{172, 126}}));
    EXPECT_EQ(readCounts(reset[0]), (Counts{3, 2, 0, 0, 1}));
    // The run ended above, so the win and fail lines have nothing to act on; the others lack a
    // number or go out of range.
    for (const char* bad : {"@jjfb", "@jjfb 8", "@jjwin", "@jjfail", "@jjcounts 3 10 1", "@jjcounts 9 1 1"}) {
        EXPECT_TRUE(gm(bad).empty()) << bad;
    }
}

TEST_F(StageDungeon, TheFailLineEndsTheRunWithPassTimeZero) {
    gm("@jjfb 2");
    const Frames end = gm("@jjfail");
    ASSERT_EQ(ids(end), (Ids{{172, 128}}));
    Reader result(end[0]);
    EXPECT_EQ(result.u16(), 2);
    result.u16();
    result.i32();
    EXPECT_EQ(result.i32(), 0);
    EXPECT_EQ(counts(2).sweep, 1) << "a failure clears nothing";
}

}  // namespace
}  // namespace devservertest
