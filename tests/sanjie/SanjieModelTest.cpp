// The three-realms dungeon model against a loopback game-server peer: the
// shipped table, the stamina and boxes, the tile marks, the jumps back to the
// stage-1 start and on to the stage-3 start, the pass result and the
// dungeon's own teams.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/sanjie/view/SanjieRankWin.h"
#include "tests/control/ControlTest.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// Tests play the server by delivering frames, then read the model's getters or the frames captured
// on the way out. The model and the table outlive a single test, so both are brought back to their
// starting state before and after each one.
class SanjieModelTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        SanjieConfig::reload();
        // The model is one shared instance. Without the reset, a test that begins by expecting
        // stamina 0 and no box list would see what an earlier test delivered.
        model().reset();
    }
    void TearDown() override {
        model().reset();
        // A result message can leave content waiting for its window; cancelling it keeps that
        // window from opening during the next test.
        ResultWin::cancel();
        SanjieConfig::reload();
        ControlTest::TearDown();
    }
    static SanjieModel& model() { return SanjieModel::instance(); }

    // The (154, 54) board: pairs of tile id and state.
    static std::vector<std::uint8_t> board(const std::vector<std::pair<int, int>>& tiles) {
        Body b;
        // The size is narrowed to a signed byte, so a board of 128 tiles or more would be sent
        // with a negative count. The boards here hold six tiles at most.
        b.i8(static_cast<std::int8_t>(tiles.size()));
        for (auto [id, state] : tiles) b.i8(static_cast<std::int8_t>(id)).i8(static_cast<std::int8_t>(state));
        return b;
    }
    // Builds the (154, 50) message. Restore time 600, best time 200 and place 7 are fixed;
    // stamina, stored stamina and the box states vary. The box count goes out unsigned, while each
    // state is a signed byte.
    static Body info(int strength, int store, const std::vector<int>& boxes) {
        Body b;
        b.i8(static_cast<std::int8_t>(strength)).i8(static_cast<std::int8_t>(store)).i32(600).i32(200).u8(7);
        b.u8(static_cast<std::uint8_t>(boxes.size()));
        for (int s : boxes) b.i8(static_cast<std::int8_t>(s));
        return b;
    }
    // Builds a (154, 70) invitation in which just the inviter and the team differ. Two calls with
    // the same inviter can therefore be told apart by team id, which shows the one that was kept.
    static Body invite(std::int32_t inviter, std::uint32_t team) {
        Body b;
        b.i32(50).u32(team).str("云游子").i32(inviter).i32(60).i32(1).i16(3);
        return b;
    }
    // The jump frames (1, 6) sent: scene, x, y, move type as the body writes them.
    std::vector<SentFrame> jumps() { return capture->sentOf(1, 6); }
    // The expected bytes end with the move type, so comparing whole bodies also catches a jump
    // sent with the right place but the wrong kind of move.
    static std::vector<std::uint8_t> jumpBody(int scene, int x, int y) {
        Body b;
        b.u16(static_cast<std::uint16_t>(scene)).i16(static_cast<std::int16_t>(x)).i16(static_cast<std::int16_t>(y));
        b.i8(MoveType::mtJumpPoint);
        return b;
    }
};

TEST_F(SanjieModelTest, TheShippedTableGivesItsRowsAndTheBoardCentresComeFromTheScene) {
    EXPECT_EQ(SanjieConfig::getFbid(), 52) << "the table's fbId";
    EXPECT_EQ(SanjieConfig::getFbId(), 52) << "both spellings of the getter";
    ASSERT_FALSE(SanjieConfig::getClearance().empty());
    EXPECT_EQ(SanjieConfig::getClearance()[0].passType, 1);
    EXPECT_EQ(SanjieConfig::getClearance()[0].awardList, (std::vector<AwardRecord>{{0, 50002, 2}}));
    ASSERT_EQ(SanjieConfig::getBestRecord().size(), 5u);
    std::vector<int> times;
    for (const auto& row : SanjieConfig::getBestRecord()) times.push_back(row.recordTime);
    EXPECT_EQ(times, (std::vector<int>{300, 240, 180, 120, 90}));
    EXPECT_EQ(SanjieConfig::getBuffid(), 9003) << "the buff table's hold";
    const auto scene = SanjieConfig::getSceneId();
    EXPECT_EQ(scene, 1004) << "stage 1's scene";
    // The optional is dereferenced next, so an empty one has to end the test here instead of being
    // read.
    ASSERT_TRUE(scene.has_value());
    EXPECT_NE(SceneConfig::getSceneConfig(*scene), nullptr);
    EXPECT_EQ(SanjieConfig::getSceneXY(), (std::pair{12, 24})) << "stage 1's start";
    EXPECT_EQ(SanjieConfig::getScene3XY(), (std::pair{44, 24})) << "stage 3's start";
    EXPECT_EQ(SanjieConfig::getFubenAreaList(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int id : SanjieConfig::getFubenAreaList()) {
        EXPECT_TRUE(SanjieConfig::getJieshiPos(id).has_value()) << "tile " << id;
    }
    EXPECT_FALSE(SanjieConfig::getJieshiPos(99).has_value());
    // Descriptions exist for stages 1 to 3, so 0 and 4 test the two values just outside the range.
    EXPECT_FALSE(SanjieConfig::getDesc(0).has_value());
    EXPECT_FALSE(SanjieConfig::getDesc(4).has_value());
    for (int stage : {1, 2, 3}) EXPECT_TRUE(SanjieConfig::getDesc(stage).has_value()) << stage;
    EXPECT_EQ(SanjieConfig::getBuffid(), 9003);
}

TEST_F(SanjieModelTest, StaminaAndBoxesComeWithTheInfoAndABoxOutsideTheListChangesNothing) {
    EXPECT_EQ(model().getTiliValue(), 0);
    EXPECT_EQ(model().getCanStoreTili(), 0);
    EXPECT_FALSE(model().getAwardList().has_value());
    // A box update before the first info message must not create a list of its own.
    deliver(154, 51, Body().i8(1).i8(1));
    EXPECT_FALSE(model().getAwardList().has_value()) << "no list yet";

    deliver(154, 50, info(4, 2, {0, 1, 2}));
    EXPECT_EQ(model().getTiliValue(), 4);
    EXPECT_EQ(model().getCanStoreTili(), 2);
    EXPECT_EQ(model().getRestoreTime(), 600);
    EXPECT_EQ(model().getBestPassInfo(), (std::pair{200, 7}));
    // Box numbers count from 1. Box 2 turns the middle state of {0, 1, 2} into 2, while 4 and 0
    // lie just past either end and leave the list at {0, 2, 2}.
    deliver(154, 51, Body().i8(2).i8(2));
    deliver(154, 51, Body().i8(4).i8(1));
    deliver(154, 51, Body().i8(0).i8(1));
    std::vector<int> states;
    for (const auto& s : *model().getAwardList()) states.push_back(s.rewardState);
    EXPECT_EQ(states, (std::vector<int>{0, 2, 2}));
}

TEST_F(SanjieModelTest, CountsBelowZeroReadAsNoneAndACountPastTheBytesChangesNothing) {
    // A good message comes first so there is a value to compare with. The failing one carries
    // stamina 5 ahead of its bad count, so a half-applied message would show 5 instead of 3.
    deliver(154, 50, info(3, 1, {1}));
    // A box count of 200 with one state behind it: the whole message fails.
    deliver(154, 50, Body().i8(5).i8(0).i32(0).i32(0).u8(1).u8(200).i8(1));
    EXPECT_EQ(model().getTiliValue(), 3);
    EXPECT_EQ(errorBanners(154), 1u);
    // A negative count is accepted as an empty board, unlike the oversized count above, which is
    // rejected with an error banner.
    deliver(154, 54, Body().i8(-3));
    EXPECT_TRUE(model().getHasInsert().empty());
    deliver(154, 65, Body().u32(9).i32(50).i32(7).u8(0));
    ASSERT_TRUE(model().getMyTeamInfoData().has_value());
    EXPECT_TRUE(model().getMyTeamInfoData()->memberList.empty()) << "a team without members";
    // The ranking as its window shows it.
    for (const char* folder : {"res/ui/common", "res/ui/sanjie"}) useShippedLayouts(folder);
    UIManager::instance().showWindow(winnames::sanjieRankWin);
    auto ranks = SanjieRankWin::find();
    ASSERT_NE(ranks, nullptr);
    // One ranked team with no members puts a row in the window, so the count of -1 that follows
    // has something to clear.
    deliver(154, 52, Body().i8(1).u8(1).i32(64).u8(0));
    ASSERT_EQ(ranks->rows().size(), 1u);
    deliver(154, 52, Body().i8(-1));
    EXPECT_TRUE(ranks->rows().empty()) << "a ranking of no team";
}

TEST_F(SanjieModelTest, ABoardMarksEachStateTwoTileWithAnAreaOnceAndTheNextBoardReplacesThem) {
    // Of the six entries, tiles 2 and 6 have other states, the second entry for tile 1 repeats the
    // first, and 99 has no position in the table. That leaves marks on 1 and 5.
    deliver(154, 54, board({{1, 2}, {2, 3}, {1, 2}, {5, 2}, {99, 2}, {6, 4}}));
    const auto& marks = model().getHasInsert();
    std::vector<int> ids;
    for (const auto& [id, mark] : marks) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{1, 5})) << "tile 99 has no area";
    // The mark is copied out of the map because the next board replaces the map's contents, and
    // its parent is read after that.
    auto first = marks.at(1);
    deliver(154, 54, board({{3, 2}}));
    ids.clear();
    for (const auto& [id, mark] : model().getHasInsert()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{3}));
    EXPECT_EQ(first->getParent(), nullptr) << "the old mark left the scene";
    deliver(154, 54, board({{3, 3}, {4, 1}}));
    EXPECT_TRUE(model().getHasInsert().empty());
}

TEST_F(SanjieModelTest, ATrapSendsTheHeroBackHalfASecondLaterThroughTheProtectionAnswer) {
    walker(320, 320);
    forget();
    // Two messages arrive back to back, yet one protection request is expected. After 0.3 s
    // nothing has gone out; after 0.7 s in total there is exactly one.
    deliver(154, 55, Body().i8(3).i8(1));
    deliver(154, 55, Body().i8(3).i8(2));
    run(0.3f);
    EXPECT_TRUE(capture->sentOf(1, 9).empty()) << "not before 0.5 s";
    run(0.4f);
    EXPECT_EQ(capture->sentOf(1, 9).size(), 1u);
    EXPECT_TRUE(jumps().empty()) << "the jump waits for the answer";
    // The answer 0 is a refusal. The jump waits for an answer but does not depend on what it says;
    // the transfer test covers the answer 1.
    deliver(1, 9, Body().i8(0));
    ASSERT_EQ(jumps().size(), 1u) << "a refusal still jumps";
    EXPECT_EQ(jumps()[0].body, jumpBody(1004, 12, 24)) << "stage 1's start in its scene";
}

TEST_F(SanjieModelTest, TheTransferJumpsToTheStageThreeStartInTheDungeonScene) {
    walker(320, 320);
    forget();
    // The message has no body, so the destination comes from the table: the stage 3 start, in the
    // same scene 1004 that the trap's jump uses.
    deliver(154, 58);
    run(0.6f);
    ASSERT_EQ(capture->sentOf(1, 9).size(), 1u);
    deliver(1, 9, Body().i8(1));
    ASSERT_EQ(jumps().size(), 1u);
    EXPECT_EQ(jumps()[0].body, jumpBody(1004, 44, 24)) << "stage 3's start in the dungeon's scene";
}

TEST_F(SanjieModelTest, APassOrAFailureShowsTheResult) {
    deliver(154, 53, Body().i8(1).i32(95).i8(51).i8(1).str("甲").i16(30).i32(5).u8(1).u8(1).u8(1).i16(2));
    EXPECT_FALSE(ResultWin::contentPending()) << "the pass has its own opener (tests/sanjie/SanjieTeamsTest.cpp)";
    // Clears the pending content, so that what is found after the second message can come from the
    // failure alone.
    ResultWin::cancel();
    deliver(154, 53, Body().i8(0).i32(95).i8(0).i8(0));
    EXPECT_TRUE(ResultWin::contentPending());
}

TEST_F(SanjieModelTest, TeamRepliesFillTheTeamSettingAndApplications) {
    EXPECT_EQ(model().getRoomSetting(), 0);
    deliver(154, 66, Body().i8(1));
    EXPECT_EQ(model().getRoomSetting(), 1);
    // The header gives the team id, the dungeon, the leader's id 12 and the member count. The
    // count of 2 must match the number of member blocks the loop appends.
    Body team;
    team.u32(77).i32(50).i32(12).u8(2);
    for (auto [name, id] : {std::pair{"甲", 12}, std::pair{"乙", 13}}) {
        team.str(name).i32(id).i32(60).i32(1).i16(2).i32(9000).i32(3).str("青云");
    }
    deliver(154, 65, team);
    ASSERT_TRUE(model().getMyTeamInfoData().has_value());
    EXPECT_EQ(model().getMyTeamInfoData()->teamId, 77u);
    ASSERT_EQ(model().getMyTeamInfoData()->memberList.size(), 2u);
    EXPECT_EQ(model().getMyTeamInfoData()->memberList[1].guildName, "青云");
    EXPECT_TRUE(model().isLeader(12));
    EXPECT_FALSE(model().isLeader(13));
    deliver(154, 67, Body().i32(50).i8(1).str("丙").i32(20).i32(55).i32(0).i16(1));
    ASSERT_EQ(model().getApplyList().size(), 1u);
    EXPECT_EQ(model().getApplyList()[0].memberName, "丙");
    // A list of zero applicants replaces the old list; it is not read as "no change".
    deliver(154, 67, Body().i32(50).i8(0));
    EXPECT_TRUE(model().getApplyList().empty());
    deliver(154, 62);
    EXPECT_FALSE(model().getMyTeamInfoData().has_value());
}

TEST_F(SanjieModelTest, OneInvitationIsKeptPerInviterAndAReconnectClearsTeamAndLists) {
    deliver(154, 70, invite(40, 1));
    // Same inviter 40 but another team: the later invitation is dropped, not swapped in, so team 1
    // remains.
    deliver(154, 70, invite(40, 2));
    deliver(154, 70, invite(41, 3));
    ASSERT_EQ(model().getInviteList().size(), 2u);
    EXPECT_EQ(model().getInviteList()[0].teamId, 1u) << "the first of one inviter stays";
    EXPECT_EQ(model().getInviteList()[1].actorId, 41);
    // Team and applications are set directly, so the reconnect event has something to clear in all
    // three places.
    model().setMyTeamInfoData(SanjieTeamInfo{});
    model().setApplyList({SanjieMember{}});
    CustomEventHelper::dispatchEvent(CustomEvent::_reconnectFinish);
    EXPECT_FALSE(model().getMyTeamInfoData().has_value());
    EXPECT_TRUE(model().getInviteList().empty());
    EXPECT_TRUE(model().getApplyList().empty());
}

TEST_F(SanjieModelTest, RequestsCarryTheTablesDungeonId) {
    forget();
    model().reqCreateTeam();
    model().reqJoinTeam(77);
    model().reqTeamSetting(1);
    model().reqAnswerInvite(77, 40, SanjieModel::kAccept);
    const int fb = 52;  // the table's fbId
    EXPECT_EQ(capture->sentOf(154, 60).at(0).body, std::vector<std::uint8_t>(Body().i32(fb)));
    EXPECT_EQ(capture->sentOf(154, 61).at(0).body, std::vector<std::uint8_t>(Body().i32(fb).u32(77)));
    // The setting request carries the setting alone, without the dungeon id. It goes out as four
    // bytes, although the server's reply holds it in one.
    EXPECT_EQ(capture->sentOf(154, 66).at(0).body, std::vector<std::uint8_t>(Body().i32(1)));
    EXPECT_EQ(capture->sentOf(154, 71).at(0).body, std::vector<std::uint8_t>(Body().i32(fb).u32(77).i32(40).i8(1)));
}

}  // namespace
