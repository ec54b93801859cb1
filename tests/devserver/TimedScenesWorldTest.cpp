// The development world's timed scene activities: every floor's bosses and
// a floor's, the entry into the forbidden ground with its boss, list and
// owner, the drop log, and the entries of the bagua realm, the melee, the
// sealed beast and the hunt with their first messages.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevTimedScenes.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevTimedScenes;

class TimedScenesWorld : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    static bool has(const Frames& frames, int sys, int sub) {
        for (const auto& f : frames) {
            if (f.systemId == sys && f.subId == sub) return true;
        }
        return false;
    }
    std::int32_t roleId = 0;
};

TEST_F(TimedScenesWorld, EveryFloorAndOneFloorAreAnswered) {
    const Frames all = send(20, 71);
    ASSERT_EQ(ids(all), (Ids{{20, 71}}));
    EXPECT_EQ(Reader(all[0]).i32(), 15);
    const Frames floor = send(20, 67, Body().u8(2));
    ASSERT_EQ(ids(floor), (Ids{{20, 67}}));
    EXPECT_EQ(Reader(floor[0]).u8(), 5);
    EXPECT_TRUE(send(20, 67, Body().u8(9)).empty());
}

TEST_F(TimedScenesWorld, TheEntryPutsTheHeroByTheBossWithItsListAndOwner) {
    const Frames in = send(20, 68, Body().u8(1).u8(3).u8(0));
    EXPECT_TRUE(has(in, 0, 13));
    EXPECT_TRUE(has(in, 20, 69));
    EXPECT_TRUE(has(in, 20, 70));
    EXPECT_TRUE(has(gm("@sljd 60"), 20, 70));
    EXPECT_TRUE(has(gm("@sljd kill"), 0, 5));
    EXPECT_TRUE(has(gm("@sceneout"), 0, 13));
    EXPECT_TRUE(has(send(26, 127), 26, 127));
}

// The dungeon HUD's exit (26, 33) leaves each scene for the village, as the
// GM line does; back in the village it has nothing to leave.
TEST_F(TimedScenesWorld, TheDungeonExitLeavesEachSceneForTheVillage) {
    for (const int activity : {15, 11, 3}) {
        SCOPED_TRACE(activity);
        ASSERT_TRUE(has(send(174, 213, Body().i32(activity)), 0, 13));
        const Frames out = send(26, 33);
        ASSERT_TRUE(has(out, 0, 13));
        for (const auto& f : out) {
            if (f.systemId != 0 || f.subId != 13) continue;
            Reader entry(f);
            EXPECT_EQ(entry.u16(), 0) << "no dungeon";
            EXPECT_EQ(entry.u16(), 1001) << "the village";
        }
    }
    EXPECT_FALSE(has(send(26, 33), 0, 13));
}

TEST_F(TimedScenesWorld, TheActivityEntriesMoveTheHeroInWithTheirFirstMessages) {
    const Frames bagua = send(174, 213, Body().i32(15));
    EXPECT_TRUE(has(bagua, 26, 123));
    EXPECT_TRUE(has(bagua, 26, 122));
    const Frames melee = gm("@melee");
    EXPECT_TRUE(has(melee, 138, 35));
    EXPECT_TRUE(has(melee, 138, 34));
    EXPECT_TRUE(has(gm("@melee end"), 138, 36));
    const Frames fyys = send(174, 213, Body().i32(3));
    EXPECT_TRUE(has(fyys, 10, 116));
    EXPECT_TRUE(has(fyys, 10, 124));
    EXPECT_TRUE(has(gm("@fyys end"), 10, 118));
    EXPECT_TRUE(has(send(174, 213, Body().i32(12)), 0, 13));
    EXPECT_TRUE(has(send(138, 14), 138, 12));
    EXPECT_TRUE(has(send(138, 12), 138, 11));
}

}  // namespace
}  // namespace devservertest
