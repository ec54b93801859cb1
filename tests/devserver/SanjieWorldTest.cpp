// The development world's three-realms dungeon: the hero's stamina and
// boxes, a team of its own or the open team, the leader's entry into scene
// 1004 with the board and stage 1, a trap and the jump back to the start, the
// transfer to stage 3 and the pass.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevSanjie.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevSanjie;

// Plays the dungeon through the whole world, by client requests and by "@sj" commands that bring
// about a trap, a stage or the pass on demand. SetUp leaves the hero in the scene without a team,
// and each test builds the team state it needs, because what a request gets depends on it: a
// leader may enter, a member or a hero alone may not. Most checks compare the ids of the frames in
// their order, and a Reader opens the few bodies whose values matter. An empty answer stands for a
// refused request.
class SanjieWorld : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    // The (154, 54) board's tiles in state 2.
    static std::vector<int> traps(const native::Frame& f) {
        // The count is taken as a signed byte, so 255 would be -1 and the loop would not run.
        Reader r(f);
        const int n = static_cast<std::int8_t>(r.u8());
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            const int id = r.u8();
            // The state is read inside the condition, so both bytes of a tile are consumed whether
            // or not it is kept, and the next id starts at the right place.
            if (r.u8() == 2) out.push_back(id);
        }
        return out;
    }
    std::int32_t roleId = 0;
};

TEST_F(SanjieWorld, BoxesAreClaimedOnceAndTheRankingHasThreeTeams) {
    const Frames info = send(154, 50);
    ASSERT_EQ(ids(info), (Ids{{154, 50}}));
    EXPECT_EQ(ids(send(154, 51, Body().i32(1))), (Ids{{154, 51}}));
    EXPECT_TRUE(send(154, 51, Body().i32(1)).empty()) << "claimed already";
    const Frames rank = send(154, 52);
    ASSERT_EQ(ids(rank), (Ids{{154, 52}}));
    EXPECT_EQ(Reader(rank[0]).u8(), 3);
}

TEST_F(SanjieWorld, OnlyTheLeaderEntersAndATrapSendsTheHeroBackToTheStart) {
    // The same request is sent before and after the team is made, so the team alone decides
    // between refusal and entry.
    EXPECT_TRUE(send(154, 54).empty()) << "no team";
    EXPECT_EQ(ids(send(154, 60, Body().i32(DevSanjie::kFbId))), (Ids{{154, 65}, {172, 69}}))
        << "the team and the application waiting for it";
    const Frames entry = send(154, 54);
    ASSERT_EQ(ids(entry), (Ids{{0, 13}, {154, 54}, {154, 56}}));
    Reader scene(entry[0]);
    EXPECT_EQ(scene.u16(), DevSanjie::kFbId);
    EXPECT_EQ(scene.u16(), DevSanjie::kSceneId);
    EXPECT_TRUE(traps(entry[1]).empty());

    const Frames trap = gm("@sjtrap 5");
    ASSERT_EQ(ids(trap), (Ids{{154, 54}, {154, 55}}));
    // The command's tile number comes back as the one tile in state 2, on a board that had none at
    // entry.
    EXPECT_EQ(traps(trap[0]), (std::vector<int>{5}));
    EXPECT_EQ(ids(send(1, 9)), (Ids{{1, 9}}));
    // The client asks for the jump itself, naming the scene and the start tile; the server grants
    // it with a 0 byte and follows with (0, 23).
    const Frames jump = send(1, 6, Body().u16(DevSanjie::kSceneId).u16(DevSanjie::kStartX).u16(DevSanjie::kStartY).u8(1));
    ASSERT_EQ(ids(jump), (Ids{{1, 6}, {0, 23}}));
    EXPECT_EQ(Reader(jump[0]).u8(), 0) << "granted";

    EXPECT_EQ(ids(gm("@sjstage3")), (Ids{{154, 56}, {154, 58}}));
    EXPECT_EQ(ids(gm("@sjpass")), (Ids{{154, 53}}));
    const Frames out = send(26, 33);
    ASSERT_FALSE(out.empty());
    // Only the first frame is compared: leaving must begin with the scene change, and whatever
    // follows it is left open.
    EXPECT_EQ(ids({out[0]}), (Ids{{0, 13}}));
    EXPECT_TRUE(gm("@sjtrap 1").empty()) << "outside the dungeon";
}

// Inside, the scores rise on their own: the stage progress comes again
// every few seconds with the hero's score higher, and stops on leaving.
TEST_F(SanjieWorld, InsideTheScoresRiseOnTheirOwn) {
    send(154, 60, Body().i32(DevSanjie::kFbId));
    send(154, 54);
    // Reads past the fields in front of the score in wire order. The row count must be 1, since
    // only then is the first row surely the hero's; the score is the signed 16-bit value that ends
    // the reads.
    auto heroScore = [](const native::Frame& f) {
        Reader r(f);
        r.u8();
        r.i32();
        EXPECT_EQ(r.u8(), 1) << "the hero alone";
        r.i32();
        r.i8();
        r.i8();
        r.u16();
        return static_cast<std::int16_t>(r.u16());
    };
    // The step is in milliseconds and the clock in seconds, hence the division. One second early
    // nothing may come, and the next second brings the first rise.
    clock += DevSanjie::kScoreStepMs / 1000 - 1;
    EXPECT_TRUE(besidesTheBuffsEnd(world.tick()).empty());
    clock += 1;
    Frames step = besidesTheBuffsEnd(world.tick());
    ASSERT_EQ(ids(step), (Ids{{154, 56}}));
    // 12345 + 600 = 12945 after one step and 13545 after two: the rise adds up from the starting
    // score, and both fit the signed 16 bits they are read as.
    EXPECT_EQ(heroScore(step[0]), 12345 + 600);
    clock += DevSanjie::kScoreStepMs / 1000;
    step = besidesTheBuffsEnd(world.tick());
    ASSERT_EQ(ids(step), (Ids{{154, 56}}));
    EXPECT_EQ(heroScore(step[0]), 12345 + 1200);
    // Leaving comes before the long wait, so the sixty seconds that follow would show a score
    // still rising.
    send(26, 33);
    clock += 60;
    EXPECT_TRUE(besidesTheBuffsEnd(world.tick()).empty()) << "outside nothing rises";
}

TEST_F(SanjieWorld, JoiningTheOpenTeamMakesAMemberWhoCannotEnter) {
    // The hero joins with no team of its own, and the answer's leading number tells that it is the
    // open team.
    const Frames team = send(154, 64);
    ASSERT_EQ(ids(team), (Ids{{154, 65}}));
    Reader r(team[0]);
    EXPECT_EQ(r.u32(), DevSanjie::kOpenTeam);
    EXPECT_TRUE(send(154, 54).empty()) << "not the leader";
    EXPECT_EQ(ids(send(154, 62)), (Ids{{154, 62}, {172, 72}})) << "the screen goes back to the open teams";
    EXPECT_TRUE(send(154, 65, Body().i32(DevSanjie::kFbId)).empty());
    EXPECT_EQ(ids(gm("@sjinvite")), (Ids{{154, 70}}));
}

TEST_F(SanjieWorld, TheTeamScreenGetsOpenTeamsPlayersAndAnApplicantWhoCanBeAccepted) {
    // Asked once without a team and once with one, the screen differs by its last frame alone:
    // (172, 69), the application, needs a team to apply to.
    EXPECT_EQ(ids(send(172, 72)), (Ids{{172, 72}, {172, 71}, {172, 71}})) << "no team: no application";
    send(154, 60, Body().i32(DevSanjie::kFbId));
    const Frames screen = send(172, 72);
    ASSERT_EQ(ids(screen), (Ids{{172, 72}, {172, 71}, {172, 71}, {172, 69}}));
    Reader teams(screen[0]);
    EXPECT_EQ(teams.i32(), DevSanjie::kFbId);
    EXPECT_EQ(teams.u8(), 2);
    const Frames accepted = send(172, 77, Body().u32(0).i8(6).i32(DevSanjie::kApplicantId));
    ASSERT_EQ(ids(accepted), (Ids{{154, 65}, {172, 69}}));
    Reader team(accepted[0]);
    // Two fields are stepped over to reach the leader's id, which must still be the hero's after
    // the applicant joins.
    team.u32();
    team.i32();
    EXPECT_EQ(team.i32(), roleId) << "the hero still leads";
    EXPECT_EQ(team.u8(), 2);
    EXPECT_EQ(Reader(accepted[1]).u8(), 0) << "no application left";
    // The team stood at two, the hero and the applicant, so 90003 makes three and 90004 finds no
    // place.
    EXPECT_EQ(ids(send(172, 80, Body().i32(90003).i32(DevSanjie::kFbId).u32(0))), (Ids{{154, 65}}));
    EXPECT_TRUE(send(172, 80, Body().i32(90004).i32(DevSanjie::kFbId).u32(0)).empty()) << "the team is full";
}

TEST_F(SanjieWorld, AcceptingTheInvitationJoinsTheOpenTeam) {
    // The last byte is the reply to the invitation: 0 declines and gets no frame, 1 joins.
    // Declining first also shows that a refusal does not stop a later acceptance.
    EXPECT_TRUE(send(154, 71, Body().i32(DevSanjie::kFbId).u32(DevSanjie::kOpenTeam).i32(90001).i8(0)).empty());
    const Frames joined = send(154, 71, Body().i32(DevSanjie::kFbId).u32(DevSanjie::kOpenTeam).i32(90001).i8(1));
    ASSERT_EQ(ids(joined), (Ids{{154, 65}}));
    EXPECT_EQ(Reader(joined[0]).u32(), DevSanjie::kOpenTeam);
    EXPECT_EQ(ids(gm("@sjfbinvite")), (Ids{{172, 70}}));
    EXPECT_EQ(ids(gm("@sjteamnum 3")), (Ids{{172, 73}}));
}

}  // namespace
}  // namespace devservertest
