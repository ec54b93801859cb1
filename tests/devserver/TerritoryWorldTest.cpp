// The development world's camp posts and sect territory: the map with the
// hero's sect on its spot, a declaration, the score awards up to the last
// row, the promotion by camp score, and the fruit's periods and plunder
// counts.
#include <gtest/gtest.h>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevTerritory.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevTerritory;

class TerritoryWorld : public WorldTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a hero in
    // the world.
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    // Returns the frames the GM line brings about, which lets a test check a command's effect
    // directly.
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    std::int32_t roleId = 0;
};

// The map opens with the hero's own spot and then the spot war is declared on, each 0 while there
// is none; the declaration turns the second from 0 into 1029.
TEST_F(TerritoryWorld, TheHerosSectHoldsASpotOnceItHasOneAndDeclaresWar) {
    const Frames before = send(183, 132);
    ASSERT_EQ(ids(before), (Ids{{183, 132}}));
    EXPECT_EQ(Reader(before[0]).u32(), 0u) << "no sect, no spot";
    gm("@sect");
    const Frames map = send(183, 132);
    Reader r(map[0]);
    EXPECT_EQ(r.u32(), static_cast<std::uint32_t>(DevTerritory::kOwnSpot));
    EXPECT_EQ(r.u32(), 0u);
    EXPECT_EQ(r.u16(), 3);
    EXPECT_EQ(r.i32(), DevTerritory::kOwnSpot);
    EXPECT_EQ(r.str(), "青云宗");
    EXPECT_EQ(ids(send(183, 138, Body().i32(1029))), (Ids{{183, 138}}));
    Reader again(send(183, 132)[0]);
    again.u32();
    EXPECT_EQ(again.u32(), 1029u);
}

TEST_F(TerritoryWorld, EveryScoreRowTheLastIncludedCanBeClaimedInTurn) {
    EXPECT_TRUE(send(183, 137, Body().u8(2)).empty()) << "not the next row";
    EXPECT_EQ(ids(send(183, 137, Body().u8(1))), (Ids{{183, 137}}));
    // Row 2 is refused twice for different reasons: first because row 1 is still unclaimed, now
    // because of the score. The claim of row 1 must stay between the two.
    EXPECT_TRUE(send(183, 137, Body().u8(2)).empty()) << "the score (350) is short of row 2";
}

// 999 is refused and 1000 accepted, which pins the first post's threshold from both sides. The GM
// line sets camp, post and score, so it sends three property frames, the promotion just one.
TEST_F(TerritoryWorld, APromotionNeedsTheCampScoreOfTheNextPost) {
    EXPECT_TRUE(send(26, 133).empty()) << "no camp";
    const Frames camp = gm("@camp 1 0 999");
    ASSERT_EQ(ids(camp), (Ids{{0, 7}, {0, 7}, {0, 7}})) << "camp, post and score";
    Reader score(camp[2]);
    EXPECT_EQ(score.u8(), 1);
    // The index on the wire is one less than the row rowOf gives.
    EXPECT_EQ(score.u8(), playerprops::rowOf(playerprops::kHeroRows, "campScore") - 1);
    EXPECT_EQ(score.u32(), 999u);
    EXPECT_TRUE(send(26, 133).empty());
    gm("@camp 1 0 1000");
    EXPECT_EQ(ids(send(26, 133)), (Ids{{0, 7}}));
    const Frames list = send(26, 134, Body().i8(1));
    ASSERT_EQ(ids(list), (Ids{{26, 134}}));
    EXPECT_EQ(static_cast<std::int8_t>(Reader(list[0]).u8()), 6) << "the hero among the five";
    EXPECT_EQ(ids(send(26, 135, Body().i8(2))), (Ids{{26, 135}}));
}

// The id lists are compared whole and in order, so an extra or swapped frame fails. Period 2 ends
// with a (138, 53) that period 3 does not send. The steps share one world, so their order matters.
TEST_F(TerritoryWorld, TheFruitsPeriodsAndPlunderCounts) {
    gm("@sect");
    const Frames spirit = gm("@fruit 2");
    EXPECT_EQ(ids(spirit), (Ids{{138, 42}, {138, 54}, {138, 55}, {138, 53}}));
    Reader left(send(138, 58, Body().i32(1029))[0]);
    EXPECT_EQ(left.i32(), 1029);
    EXPECT_EQ(left.u8(), 2);
    EXPECT_EQ(ids(gm("@fruit 3")), (Ids{{138, 42}, {138, 54}, {138, 55}}));
    EXPECT_EQ(ids(send(138, 48)), (Ids{{138, 47}, {138, 54}}));
    EXPECT_EQ(ids(gm("@fruitgone")), (Ids{{138, 57}}));
}

}  // namespace
}  // namespace devservertest
