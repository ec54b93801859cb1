// The three-realms main window in team mode and its ranking window drawn by
// the desktop backend, each text compared with a fresh drawing of its
// expected string (expectDrawn). The screenshots go into sceneshots/ of the
// build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/sanjie/view/SanjieRankWin.h"
#include "gamecore/systems/sanjie/view/SanjieSideWins.h"
#include "gamecore/systems/sanjie/view/SanjieWin.h"
#include "outside/TeamFbModel.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Fills the three-realms windows by direct calls, with no message from the peer, and compares
// their widgets with one screenshot per test. Two ways of filling occur: the team, list and
// ranking tests open the window and then pass data to it, while the invitation list is put into
// its model before the window opens. Both models are singletons, so they are cleared before and
// after each test to keep one test's team or invitations out of the next. Many widget names repeat
// from row to row, so lookups start from a row and not from the window.
class SanjieShots : public testsupport::ShotWorldTest {
protected:
    SanjieShots() : ShotWorldTest("sceneshots", "three-realms screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        SanjieModel::instance().reset();
        TeamFbModel::instance().fini();
    }
    // The windows are hidden before the models are cleared, so none of them is still showing while
    // its data goes away.
    void TearDown() override {
        UIManager::instance().hide_window(winnames::sanjieWin);
        UIManager::instance().hide_window(winnames::sanjieRankWin);
        UIManager::instance().hide_window(winnames::sanjieInviteInfoWin);
        SanjieModel::instance().reset();
        TeamFbModel::instance().fini();
        ShotWorldTest::TearDown();
    }
    static SanjieMember member(const std::string& name, std::int32_t id, int level) {
        SanjieMember m;
        m.memberName = name;
        m.actorId = id;
        m.level = level;
        // The fight value follows from the level, so members of different levels differ in it too:
        // level 62 gives 15062.
        m.fightValue = 15000 + level;
        return m;
    }
};

TEST_F(SanjieShots, TheOwnTeamShowsItsMembersAndTheLeadersButtons) {
    SanjieModel::instance().openWin();
    auto win = SanjieWin::find();
    ASSERT_NE(win, nullptr);
    SanjieTeamInfo team;
    team.teamId = 77;
    team.fbId = 50;
    team.leaderId = 0;  // the window's hero id without a hero: the player leads
    // The first member's id 0 equals leaderId, which makes that row the leader's; 白露 with id 9 is
    // an ordinary member.
    team.memberList = {member("青云子", 0, 62), member("白露", 9, 58)};
    win->showTeamMembers(team);
    // The 4 is the first figure of the 4/6 checked below, and 200 is the best time in seconds: 3 *
    // 60 + 20, shown as 03:20.
    win->updateSanjieData(4, 2, 600, 200, {{1}, {0}, {0}, {0}, {0}});
    const RgbaImage shot = window.shoot("sanjie_team", 10);
    auto title = win->seekWidgetByName<Text>("teamFbName");
    EXPECT_EQ(title->getString(), "三界副本");
    expectText(shot, title, "三界副本");
    for (int i : {1, 2}) {
        // Both rows hold a widget called memberName, so each search is limited to its own
        // member_bg_ panel.
        auto name = engine::seekWidgetByName<Text>(win->seekWidgetByName("member_bg_" + std::to_string(i)).get(),
                                                   "memberName");
        ASSERT_NE(name, nullptr);
        expectDrawn(shot, name, "member " + std::to_string(i));
    }
    auto count = win->seekWidgetByName<Text>("leftCount");
    EXPECT_EQ(count->getString(), "4/6");
    expectText(shot, count, "4/6");
    auto best = win->seekWidgetByName<Text>("bestTime");
    EXPECT_EQ(best->getString(), "03:20");
    expectText(shot, best, "03:20");
    // With the player as leader all four buttons must show, the ones for entering and for the
    // applications included.
    for (const char* button : {"exitBtn", "enterFbBtn", "applyListBtn", "chatToRecruitBtn"}) {
        ASSERT_TRUE(win->seekWidgetByName(button)->isVisible()) << button;
    }
    // Only this fixed wording is expected in refreshTxt; no running time is part of the string, so
    // the check does not depend on when the screenshot is taken.
    expectText(shot, win->seekWidgetByName<Text>("refreshTxt"), "后恢复1点");
}

TEST_F(SanjieShots, TheOpenTeamsListTheirLeadersAndCounts) {
    SanjieModel::instance().openWin();
    auto win = SanjieWin::find();
    ASSERT_NE(win, nullptr);
    TeamFbModel::OpenTeamList teams;
    teams.fbId = 50;
    // The two teams differ on purpose in the checked columns: the second has 3 members and must
    // read 3/3.
    teams.teamListData = {{7001, "云游子", 62, 2, 2, 1, "青云宗"}, {7002, "玄冥", 70, 3, 1, 0, ""}};
    teams.teamNum = 2;
    win->updateTeamList(teams);
    const RgbaImage shot = window.shoot("sanjie_list", 10);
    auto list = win->seekWidgetByName<ListView>("teamList");
    // Stops the test before getItems()[1] is read from a list that is too short.
    ASSERT_EQ(list->getItems().size(), 2u);
    auto leader = engine::seekWidgetByName<Text>(list->getItems()[0].get(), "memberName");
    EXPECT_EQ(leader->getString(), "云游子");
    expectText(shot, leader, "云游子");
    auto count = engine::seekWidgetByName<Text>(list->getItems()[1].get(), "curMemNum");
    EXPECT_EQ(count->getString(), "3/3");
    expectText(shot, count, "3/3");
    auto guild = engine::seekWidgetByName<Text>(list->getItems()[1].get(), "guildName");
    EXPECT_EQ(guild->getString(), "无");
    expectText(shot, guild, "无");
    // The tick button is hidden on the second team's row, the one whose count reads 3/3.
    EXPECT_FALSE(engine::seekWidgetByName<Widget>(list->getItems()[1].get(), "tickBtn")->isVisible());
    for (const char* button : {"createBtn", "quickInBtn", "inviteListBtn"}) {
        ASSERT_TRUE(win->seekWidgetByName(button)->isVisible()) << button;
    }
}

TEST_F(SanjieShots, TheInvitationListShowsWhoInvitesToWhat) {
    // Set before the window opens, because nothing is passed to the window afterwards: its one row
    // has to come from the model.
    TeamFbModel::instance().setBeInvitedList({TeamFbModel::Invitation{{61, "听雪", 58, 0, 1, 0}, 8001}});
    UIManager::instance().showWindow(winnames::sanjieInviteInfoWin);
    auto win = SanjieInviteInfoWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->rows().size(), 1u);
    const RgbaImage shot = window.shoot("sanjie_invites", 10);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "邀请组队列表");
    expectText(shot, title, "邀请组队列表");
    // The widget names mislead here: memberName holds what the invitation is for, and the inviter
    // stands in titleName.
    auto goal = engine::seekWidgetByName<Text>(win->rows()[0].get(), "memberName");
    EXPECT_EQ(goal->getString(), "组队副本");
    expectText(shot, goal, "组队副本");
    auto name = engine::seekWidgetByName<Text>(win->rows()[0].get(), "titleName");
    ASSERT_NE(name, nullptr);
    expectDrawn(shot, name, "the inviter");
}

TEST_F(SanjieShots, TheRankingShowsPlacesTimesAndMembers) {
    // The own best result is set ahead of the opening as well, while the list of teams is handed
    // to the open window later.
    SanjieModel::instance().setBestPassInfo(125, 51);
    UIManager::instance().showWindow(winnames::sanjieRankWin);
    auto win = SanjieRankWin::find();
    ASSERT_NE(win, nullptr);
    std::vector<SanjieRankInfo> list;
    // Teams of three and of two alternate, so rows with an unfilled member place are drawn too.
    const std::vector<std::vector<std::string>> teams{{"青霄", "白露", "寒川"}, {"玄冥", "流云"}, {"墨竹", "疏影", "孤鸿"},
                                                      {"听雪", "云游子"}};
    for (std::size_t t = 0; t < teams.size(); ++t) {
        SanjieRankInfo info;
        info.rankNum = static_cast<int>(t) + 1;
        // Times rise by 20 from 90, so the places agree with the times: the fourth team has 90 +
        // 20 * 3 = 150.
        info.passTime = 90 + 20 * static_cast<int>(t);
        for (const auto& name : teams[t]) info.members.push_back(SanjieRankMember{name, 100, 1, 0, false, false, 1});
        list.push_back(info);
    }
    win->updateRank(list);
    const RgbaImage shot = window.shoot("sanjie_rank", 10);
    auto myRank = win->seekWidgetByName<Text>("myRank");
    EXPECT_EQ(myRank->getString(), "未上榜");
    expectText(shot, myRank, "未上榜");
    expectDrawn(shot, win->seekWidgetByName<Text>("bestTime"), "best time");
    ASSERT_EQ(win->rows().size(), 4u);
    // Two nested searches are needed: the first finds the member's panel within the row, the
    // second the name within that panel.
    auto first = engine::seekWidgetByName<Text>(
        engine::seekWidgetByName<Widget>(win->rows()[0].get(), "playerInfo_1").get(), "playName");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "青霄");
    expectText(shot, first, "青霄");
    // rows() counts from 0 and the shown places from 1, so row index 3 must read 4.
    auto fourth = engine::seekWidgetByName<Text>(win->rows()[3].get(), "rankNum");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->getString(), "4");
    expectText(shot, fourth, "4");
    // name_2 counts from 1, so this is 云游子, the last member of a team of two.
    expectDrawn(shot, engine::seekWidgetByName<Text>(win->rows()[3].get(), "name_2"), "fourth team's second");
}

}  // namespace
