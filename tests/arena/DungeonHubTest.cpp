// The dungeon hub: the dungeon table's rows by place, the team guard before
// every entry, the scene-load hook that opens what a dungeon needs, and the
// entry windows by dungeon id.
#include <string>
#include <vector>

#include "common/ui/StandInWin.h"
#include "gamecore/systems/fuben/config/FuBenConfig.h"
#include "gamecore/systems/jingjichang/view/CountDownWin.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/support/StandInNotes.h"

namespace {

using namespace arenatest;

// Checks the dungeon table directly, then lets the DungeonHub fixture drive the guard and the
// scene hook. Places count from 1 and ids from 0, so in the rows checked here place p holds id p -
// 1: place 19 gives 18. The guard tests pass a callback that counts its runs and sends (20, 11),
// so both the number of entries and their position among the other messages can be read. The scene
// tests arrive through enter() and look at the windows opened and the messages sent.
TEST(DungeonTable, KeepsTheGivenFirstRowsAndEveryRowAddressedByPlace) {
    FuBenConfig::reload();
    ASSERT_GE(FuBenConfig::rows().size(), 46u);
    const FuBenRow* field = FuBenConfig::rowAt(1);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->fbid, 0);
    EXPECT_EQ(field->fbname, "野外");
    EXPECT_EQ(field->groupId, 3);
    EXPECT_EQ(field->sceneIds.size(), 16u);
    const FuBenRow* exp = FuBenConfig::rowAt(2);
    ASSERT_NE(exp, nullptr);
    EXPECT_EQ(exp->fbid, 1);
    EXPECT_EQ(exp->fbname, "经验副本");
    EXPECT_EQ(exp->sceneIds, std::vector<int>{100});
    EXPECT_EQ(exp->fbTime, 1200);
    EXPECT_EQ(FuBenConfig::rowAt(3)->fbDesc, "通关此副本可获得坐骑所需要的进阶材料");
    const FuBenRow* battlefield = FuBenConfig::rowAt(4);
    EXPECT_EQ(battlefield->fbname, "仙魔战场");
    EXPECT_EQ(battlefield->maxPlayCount, 20);
    EXPECT_EQ(FuBenConfig::fbidAt(19), 18) << "the arena's row";
    EXPECT_EQ(FuBenConfig::fbidAt(5), 4) << "the climb tower's row";
    EXPECT_NE(FuBenConfig::rowAt(46), nullptr);
    EXPECT_EQ(FuBenConfig::rowAt(999), nullptr) << "a place the table lacks gives nothing";
    EXPECT_EQ(FuBenConfig::rowAt(0), nullptr);
    EXPECT_EQ(FubenModel::getFubenDescById(2), "通关此副本可获得坐骑所需要的进阶材料");
    EXPECT_EQ(FubenModel::getFubenDescById(9999), std::nullopt);
}

class DungeonHub : public ArenaTest {
protected:
    int calls = 0;
    // A run bumps the fixture's counter and leaves (20, 11) in the capture. The lambda holds this,
    // so it must not outlive the test.
    std::function<void()> okFunc() {
        return [this] {
            ++calls;
            PacketDispatcher::send_protocol(20, 11, {0});
        };
    }
};

// With no team there is nothing to ask, so the callback runs inside the call: calls is 1 with no
// clock step between.
TEST_F(DungeonHub, WithoutATeamTheEntryRunsBeforeTheGuardReturns) {
    capture->clearSent();
    FubenModel::instance().CheckTeamAndShowDialog(okFunc());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Popup::openPopups().empty());
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{20, 11}}));
}

TEST_F(DungeonHub, TwoIgnorableTeamsGiveOnePopupAndTheEntryOneSecondAfterTheConfirm) {
    SanjieModel::instance().setMyTeamInfoData(SanjieTeamInfo{});
    MarryModel::instance().setTeamerId(88);
    capture->clearSent();
    FubenModel::instance().CheckTeamAndShowDialog(okFunc());
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    auto box = Popup::openPopups().front();
    EXPECT_EQ(box->content(), FubenModel::kGuardText);
    EXPECT_EQ(calls, 0);
    // The memberships were taken at the call: leaving one meanwhile changes nothing.
    SanjieModel::instance().setMyTeamInfoData(std::nullopt);
    box->clickOk();
    // Both messages go at the confirm, in this order, though one team was already cleared by then;
    // the entry is not among them yet.
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{154, 62}, {20, 80}}));
    seconds(0.8);
    EXPECT_EQ(calls, 0) << "not before the second";
    seconds(0.4);
    EXPECT_EQ(calls, 1);
    // That makes 3.2 s after the confirm, so a repeating timer would have fired again.
    seconds(2.0);
    EXPECT_EQ(calls, 1) << "once";
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{154, 62}, {20, 80}, {20, 11}}));
}

TEST_F(DungeonHub, CancelSendsNothing) {
    TeamFbModel::instance().setMyTeamInfoData(TeamFbModel::TeamInfo{5});
    capture->clearSent();
    FubenModel::instance().CheckTeamAndShowDialog(okFunc());
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    Popup::openPopups().front()->clickCancel();
    seconds(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sentPairs().empty());
}

// Even with its three flags set to true the guard still asks about a field team, and the confirm
// leaves that team before the delayed entry.
TEST_F(DungeonHub, AFieldTeamIsNeverIgnored) {
    testsupport::StandInNotes notes;
    TeamModel::instance().setHasYewaiTeam(true);
    FubenModel::instance().CheckTeamAndShowDialog(okFunc(), true, true, std::string("退出队伍"), std::string("取消"), true);
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    Popup::openPopups().front()->clickOk();
    EXPECT_EQ(notes.count("TeamModel::requestExitTeam"), 1u);
    seconds(1.2);
    EXPECT_EQ(calls, 1);

    // A couple-trial team alone, tolerated by the couple trial: no popup.
    clearTeams();
    // With the field team gone, the last flag set to true lets this team pass, and the callback
    // runs at once: calls goes from 1 to 2 without a clock step.
    MarryModel::instance().setTeamerId(9);
    FubenModel::instance().CheckTeamAndShowDialog(okFunc(), false, false, std::nullopt, std::nullopt, true);
    EXPECT_EQ(calls, 2);
}

TEST_F(DungeonHub, TheArenaSceneStartsTheDuelAndEndsTheHook) {
    capture->clearSent();
    enter(18, 1003);
    EXPECT_EQ(capture->sentOf(39, 24).size(), 1u);
    auto win = PkWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(open(BattleInfoNode::kWindowName)) << "the dungeon HUD is hidden in a duel";
    auto digits = [&] {
        int n = 0;
        for (const auto& child : win->view->getChildren()) n += child->getName() == "countDigit";
        return n;
    };
    EXPECT_EQ(digits(), 0);
    seconds(0.3);
    EXPECT_EQ(digits(), 1) << "the 3 shows 0.2 s after the arrival";
    seconds(3.0);
    // This is 3.3 s after the arrival. The 3 at 0.2 s and a second per digit put the timer's start
    // at 3.2 s, so its first text still stands.
    EXPECT_EQ(win->timeText(), "01:00") << "the fight timer starts a second after the 1";
    // An arena arrival must not go on to the tower's time request or to the count-down window.
    EXPECT_TRUE(capture->sentOf(48, 18).empty());
    EXPECT_FALSE(open(CountDownWin::kWindowName));
}

TEST_F(DungeonHub, TheTowerAsksForItsTimeOncePerLoad) {
    capture->clearSent();
    enter(4, kVillage);
    EXPECT_EQ(capture->sentOf(48, 18).size(), 1u);
}

TEST_F(DungeonHub, AStoryDungeonHidesTheDungeonHud) {
    enter(30, kVillage);
    // Shown by hand first, so that the hide done by the direct enterFuben() call can be seen.
    UIManager::instance().showWindow(BattleInfoNode::kWindowName);
    ASSERT_TRUE(open(BattleInfoNode::kWindowName));
    FubenModel::instance().enterFuben();
    EXPECT_FALSE(open(BattleInfoNode::kWindowName));
}

TEST_F(DungeonHub, WithTwoRunningActivitiesTheEarlierIsCounted) {
    const auto now = static_cast<std::int64_t>(GameModel::instance().getServerTimeStamp());
    // The entries with 2 in the middle are the running ones. Of their ends, now + 120 comes before
    // now + 600; the end at now + 900 belongs to an entry that is not running.
    activitymodel::instance().setActivityData({{1, 1, now + 900}, {2, 2, now + 120}, {3, 2, now + 600}});
    enter(12, kVillage);  // the dungeon of the thirteenth row
    auto win = CountDownWin::find();
    ASSERT_NE(win, nullptr);
    // About two minutes (the clock ran on while the entry arrived), not ten.
    const std::string shown = win->timeText();
    // The rfind at position 0 is a prefix test: 01:50 to 01:59 pass, which allows about ten
    // seconds of drift.
    EXPECT_TRUE(shown == "02:00" || shown.rfind("01:5", 0) == 0) << shown;
}

TEST_F(DungeonHub, ADungeonIdOpensItsEntryWindow) {
    EXPECT_EQ(FubenModel::instance()._OpenFubenWinById(1), std::optional<std::string>("fubenWin"));
    EXPECT_TRUE(open("fubenWin"));
    EXPECT_EQ(FubenModel::instance()._OpenFubenWinById(9999), std::nullopt);
    // The second advancement dungeon opens the advancement window on its tab.
    EXPECT_EQ(FubenModel::instance()._OpenFubenWinById(7), std::nullopt);
    EXPECT_TRUE(open(JinjieFubenModel::kWindowName));
    auto win = JinjieFubenWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->chosenPage(), 4) << "dungeon 2 is the fourth by level";
}

TEST_F(DungeonHub, TheExitIsSentOnlyInADungeon) {
    capture->clearSent();
    FubenModel::requestExitFuben();
    EXPECT_TRUE(capture->sentOf(26, 33).empty());
    enter(2, kVillage);
    FubenModel::requestExitFuben();
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
}

}  // namespace
