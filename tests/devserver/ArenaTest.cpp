// The development world's arena: "@arena" opens it, a challenge moves the
// hero into the arena scene, the fight's start brings the opponent, his
// falling hit points and the result with the rank change, and the leave
// (26, 33) takes the hero back to the village.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevActivity.h"
#include "tools/devserver/DevArena.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevArena;

class Arena : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    // The offered opponents of a (39, 1): {id, rank}.
    static std::vector<std::pair<int, int>> offered(const native::Frame& f, int& myRank) {
        Reader r(f);
        myRank = r.i32();
        const int n = r.i32();
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < n; ++i) {
            const int id = r.i32();
            r.str();
            for (int k = 0; k < 5; ++k) r.i32();
            const int rank = r.i32();
            for (int k = 0; k < 3; ++k) r.i32();
            r.str();
            out.emplace_back(id, rank);
        }
        EXPECT_TRUE(r.done());
        return out;
    }
    std::int32_t roleId = 0;
};

TEST_F(Arena, TheGmLineOpensTheArenaWithItsData) {
    const Frames open = gm("@arena");
    EXPECT_EQ(ids(open), (Ids{{39, 1}, {39, 8}, {39, 4}, {39, 23}}));
    int myRank = 0;
    const auto list = offered(open[0], myRank);
    EXPECT_EQ(myRank, DevArena::kHeroStartRank);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].second, DevArena::kHeroStartRank - 1) << "the next rank above first";
    EXPECT_TRUE(gm("@arena now").empty());
}

// The ask of the arena's link and of the activity hall brings what the
// window shows (the ladder, the top ten, the counters) and opens it.
TEST_F(Arena, TheAskForTheLadderBringsTheCountersAndOpensTheWindow) {
    const Frames answer = send(39, 1);
    EXPECT_EQ(ids(answer), (Ids{{39, 1}, {39, 8}, {39, 4}, {39, 23}}));
    Reader counts(answer.at(2));
    EXPECT_EQ(counts.i32(), DevArena::kChallenges);
}

TEST_F(Arena, AChallengeFightsAndTheWinTakesTheRank) {
    int myRank = 0;
    const auto list = offered(send(39, 1).at(0), myRank);
    const auto [id, rank] = list.front();
    EXPECT_TRUE(ids(send(39, 24)).empty()) << "no fight without a challenge";
    const Frames entry = send(39, 2, Body().i32(id).i32(rank - 1));
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(ids({entry[0]}), (Ids{{0, 13}}));
    Reader scene(entry[0]);
    EXPECT_EQ(scene.u16(), DevArena::kFuben);
    EXPECT_EQ(scene.u16(), DevArena::kScene);

    const Frames fight = send(39, 24);
    EXPECT_EQ(ids(fight), (Ids{{39, 16}, {39, 17}, {39, 17}, {39, 17}, {39, 17}, {39, 10}}));
    Reader result(fight.back());
    EXPECT_EQ(result.i32(), 1);
    EXPECT_EQ(result.i32(), rank);
    EXPECT_EQ(result.i32(), myRank);

    const Frames back = send(26, 33);
    ASSERT_FALSE(back.empty());
    Reader field(back[0]);
    EXPECT_EQ(field.u16(), 0);
    int after = 0;
    offered(send(39, 1).at(0), after);
    EXPECT_EQ(after, rank);
}

// A challenge used tells the activity hall the arena's count at once, and
// the hall's counts asked for later agree; the other rows keep theirs.
TEST_F(Arena, AChallengeUsedTellsTheHallsCount) {
    // The hall's count rows of a (26, 115): id -> {left, max}.
    const auto counts = [](const native::Frame& f) {
        Reader r(f);
        std::map<int, std::pair<int, int>> out;
        const int n = r.u8();
        for (int i = 0; i < n; ++i) {
            const int id = r.i8();
            const int left = static_cast<std::int16_t>(r.u16());
            out[id] = {left, static_cast<std::int16_t>(r.u16())};
        }
        EXPECT_TRUE(r.done());
        return out;
    };
    const auto before = counts(send(26, 115).at(0));
    ASSERT_EQ(before.at(devserver::DevActivity::kArenaCountId), std::make_pair(DevArena::kChallenges, DevArena::kChallenges));
    int myRank = 0;
    const auto list = offered(send(39, 1).at(0), myRank);
    const Frames entry = send(39, 2, Body().i32(list.front().first).i32(list.front().second - 1));
    ASSERT_FALSE(entry.empty());
    const auto told = std::find_if(entry.begin(), entry.end(),
                                   [](const native::Frame& f) { return f.systemId == 26 && f.subId == 115; });
    ASSERT_NE(told, entry.end()) << "the hall hears of the challenge used";
    auto expected = before;
    expected[devserver::DevActivity::kArenaCountId].first = DevArena::kChallenges - 1;
    EXPECT_EQ(counts(*told), expected);
    EXPECT_EQ(counts(send(26, 115).at(0)), expected);
}

TEST_F(Arena, AWrongRankIsRefused) {
    int myRank = 0;
    const auto list = offered(send(39, 1).at(0), myRank);
    EXPECT_TRUE(send(39, 2, Body().i32(list.front().first).i32(list.front().second)).empty());
    EXPECT_NE(logText().find("(39, 2): no opponent"), std::string::npos);
}

}  // namespace
}  // namespace devservertest
