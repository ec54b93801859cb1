// The three-realms team screens over the shipped layouts: the open teams the
// team-dungeon model brings into the main window, the application, invitation
// and invite windows with the red dots they turn off, the pass result, and the
// team link in chat. The server's messages come from the loopback peer.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/ChatMsg.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/sanjie/view/SanjieSideWins.h"
#include "gamecore/systems/sanjie/view/SanjieWin.h"
#include "outside/StandInCalls.h"
#include "outside/TeamFbModel.h"
#include "outside/TeamModel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/Tap.h"

namespace {

using testsupport::Body;

// Windows are driven by server messages and taps, and checked through their widgets, the captured
// frames and a log of calls into neighbouring systems. Three models can feed the same windows, so
// each is emptied around every test; an invitation left behind in one would appear as an extra row
// in the next.
class SanjieTeams : public controltest::ControlTest {
protected:
    // The hero's avatar gets this id, and own-team messages name it as the leader, which makes the
    // hero the leader of the delivered team.
    static constexpr std::int32_t kHero = 4242;
    // The dungeon id the table's fbId gives every team request.
    static constexpr std::int32_t kFbId = 52;

    void SetUp() override {
        ControlTest::SetUp();
        // Widgets are looked up by the names these layouts give them, so the layouts have to be in
        // place before a test opens a window.
        for (const char* folder : {"res/ui/common", "res/ui/sanjie", "res/ui/csd/teamfb", "res/ui/csd/result"}) {
            useShippedLayouts(folder);
        }
        auto& ui = UIManager::instance();
        // Windows from an earlier scene are dropped before the manager is pointed at this test's
        // scene.
        ui.reset();
        ui.switchScene(scene.get());
        SanjieConfig::reload();
        SanjieModel::instance().reset();
        TeamFbModel::instance().fini();
        TeamModel::instance().fini();
        StandInCalls::clear();
        CenterNotice::clearAll();
    }
    void TearDown() override {
        // The pending result goes first, so it cannot open a window once the manager has been
        // reset.
        ResultWin::cancel();
        UIManager::instance().reset();
        SanjieModel::instance().reset();
        TeamFbModel::instance().fini();
        TeamModel::instance().fini();
        CenterNotice::clearAll();
        ControlTest::TearDown();
    }
    // The avatar must exist before the window opens, because it gives the hero an id. The result
    // is null if no window opened, so callers check it before use.
    std::shared_ptr<SanjieWin> openMain() {
        registry().create_player_avatar(kHero)->setID(kHero);
        SanjieModel::instance().openWin();
        return SanjieWin::find();
    }
    // Compares the whole logged line, arguments included, so a call logged with false is not
    // counted together with the same call logged with true.
    static std::size_t notes(const std::string& line) {
        std::size_t n = 0;
        for (const auto& l : StandInCalls::recent()) n += l == line ? 1 : 0;
        return n;
    }
    // The marker text separates an absent widget from one whose text is empty. The field-team row
    // depends on this: its label has to exist and read as "".
    static std::string textOf(engine::Widget* parent, const std::string& name) {
        auto t = engine::seekWidgetByName<engine::Text>(parent, name);
        return t ? t->getString() : "<none>";
    }
    // An absent widget counts as not shown, so a false result alone does not tell a hidden widget
    // from one that is not there.
    static bool shown(engine::Widget* parent, const std::string& name) {
        auto w = engine::seekWidgetByName<engine::Widget>(parent, name);
        return w && w->isVisible();
    }
    static std::string textOf(GUIWindow* win, const std::string& name) {
        auto t = win->seekWidgetByName<engine::Text>(name);
        return t ? t->getString() : "<none>";
    }
    static bool shown(GUIWindow* win, const std::string& name) {
        auto w = win->seekWidgetByName(name);
        return w && w->isVisible();
    }
    // The assertion ends this helper but not the calling test: the failure is recorded and the
    // caller goes on to its next line. Such an assertion also requires the helper to return void.
    static void tap(GUIWindow* win, const std::string& name) {
        auto w = win->seekWidgetByName(name);
        ASSERT_NE(w, nullptr) << name;
        // The namespace is required. Inside the class, a plain tap would find the two helpers of
        // that name and not the free function.
        testsupport::tap(*w);
    }
    static void tap(engine::Widget* parent, const std::string& name) {
        auto w = engine::seekWidgetByName<engine::Widget>(parent, name);
        ASSERT_NE(w, nullptr) << name;
        testsupport::tap(*w);
    }
    // The open teams of dungeon 50: (team id, leader, members, sect).
    struct Open {
        std::uint32_t id;
        std::string leader;
        int members;
        std::string guild;
    };
    // The count is passed apart from the list so that a test can send one that disagrees with the
    // rows, such as -1, or 4 with no row behind it.
    static Body openTeams(const std::vector<Open>& teams, int count) {
        Body b;
        b.i32(50).i8(static_cast<std::int8_t>(count));
        for (const auto& t : teams) {
            b.u32(t.id).str(t.leader).i32(60).i8(static_cast<std::int8_t>(t.members)).i16(1).i32(0).str(t.guild);
        }
        return b;
    }
    // Builds the (172, 69) application list; sect, level and the other details are the same for
    // each applicant, so tests identify a row by its id.
    static Body applicants(const std::vector<std::pair<std::int32_t, std::string>>& list) {
        Body b;
        b.i8(static_cast<std::int8_t>(list.size()));
        for (const auto& [id, name] : list) b.i32(id).str(name).i32(50).i32(0).i16(1);
        return b;
    }
};

TEST_F(SanjieTeams, OpeningAndClosingTellTheTeamDungeonModelAndOpenTeamsFillTheList) {
    // Cleared before opening, because the frame sent when the window opens is itself checked.
    forget();
    auto win = openMain();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(172, 72).size(), 1u) << "the team screen was entered";
    EXPECT_EQ(notes("TeamModel::requestNotInTeamPlayerList 3"), 1u);

    deliver(172, 72, openTeams({{71, "云游子", 2, ""}, {72, "玄冥", 3, "青云宗"}}, 2));
    EXPECT_FALSE(win->teamMode());
    auto list = win->seekWidgetByName<engine::ListView>("teamList");
    ASSERT_EQ(list->getItems().size(), 2u);
    // Plain pointers into the list's rows. They serve while these rows stay; a new list message
    // replaces the rows, so the later check fetches its row again.
    auto* first = list->getItems()[0].get();
    auto* full = list->getItems()[1].get();
    EXPECT_EQ(textOf(first, "memberName"), "云游子");
    EXPECT_EQ(textOf(first, "curMemNum"), "2/3");
    EXPECT_EQ(textOf(first, "guildName"), "无") << "no sect";
    EXPECT_EQ(textOf(first, "level"), "60");
    EXPECT_TRUE(shown(first, "tickBtn"));
    EXPECT_EQ(textOf(full, "guildName"), "青云宗");
    EXPECT_FALSE(shown(full, "tickBtn")) << "a team of three cannot be joined";

    forget();
    tap(first, "tickBtn");
    ASSERT_EQ(capture->sentOf(154, 61).size(), 1u);
    // The list arrived on system 172 under dungeon 50, but joining goes out on system 154 with the
    // table's id 52 and the tapped row's team 71.
    EXPECT_EQ(capture->sentOf(154, 61)[0].body, std::vector<std::uint8_t>(Body().i32(kFbId).u32(71)));

    // This message updates the member count of one row, found by team id: team 71 goes from 2/3 to
    // 3/3, and 999 matches no row.
    deliver(172, 73, Body().u32(71).i8(3));
    EXPECT_EQ(textOf(first, "curMemNum"), "3/3");
    deliver(172, 73, Body().u32(999).i8(1));
    EXPECT_EQ(textOf(first, "curMemNum"), "3/3") << "no row of that team";

    // A count below 0 reads as no team; a count the bytes cannot hold changes nothing.
    deliver(172, 72, openTeams({}, -1));
    EXPECT_TRUE(list->getItems().empty());
    deliver(172, 72, openTeams({{73, "听雪", 1, ""}}, 1));
    deliver(172, 72, openTeams({}, 4));
    EXPECT_EQ(list->getItems().size(), 1u);

    // With an own team shown, member counts are not the list's to follow.
    Body team;
    // The own team has the same id 73 as the listed row. The count that is ignored afterwards
    // therefore cannot be put down to a team id that did not match.
    team.u32(73).i32(50).i32(kHero).u8(1).str("我").i32(kHero).i32(60).i32(1).i16(1).i32(9000).i32(0).str("");
    deliver(154, 65, team);
    EXPECT_TRUE(win->teamMode());
    deliver(172, 73, Body().u32(73).i8(2));
    EXPECT_EQ(textOf(list->getItems()[0].get(), "curMemNum"), "1/3");

    forget();
    // Closing tells both sides: one frame goes to the team-dungeon system and one to this
    // dungeon's own system.
    tap(win.get(), "closeBtn");
    EXPECT_EQ(SanjieWin::find(), nullptr);
    EXPECT_EQ(capture->sentOf(172, 76).size(), 1u);
    EXPECT_EQ(capture->sentOf(154, 73).size(), 1u);
    // Nothing is expected from this delivery except that it does not reach into the closed window.
    deliver(172, 72, openTeams({{74, "流云", 1, ""}}, 1));  // no window listens any more
}

TEST_F(SanjieTeams, EachOfTheFirstThreePlacesCarriesItsRewardRowsTitleWithOrWithoutATeam) {
    for (const char* title : {"40", "41", "42"}) useShippedLayouts(std::string("res/ui/frame_res/csd/uichenghao/") + title);
    auto win = openMain();
    ASSERT_NE(win, nullptr);
    // One team in the ranking: place 1, passed in 95 s, two members.
    Body ranking;
    ranking.i8(1).u8(1).i32(95).u8(2);
    for (int m = 0; m < 2; ++m) ranking.str("队员" + std::to_string(m + 1)).i16(100).i32(m + 1).u8(0).u8(m == 0).u8(m == 0).i16(1);
    // Collects every tagged child of a place's mark instead of looking up one, so a title added
    // twice shows up as a size of 2.
    const auto titles = [&](int place) {
        auto mark = win->seekWidgetByName("rank_" + std::to_string(place));
        // The lambda returns a value, so a fatal assertion cannot be used in it. The null check
        // below returns an empty list instead, and the caller's size check then ends the test.
        EXPECT_NE(mark, nullptr);
        std::vector<engine::NodePtr> out;
        if (!mark) return out;
        for (const auto& child : mark->getChildren()) {
            if (child->getTag() == CsbFile::CSB_TAG) out.push_back(child);
        }
        return out;
    };
    // The second round delivers the same ranking again; titles added without regard to the first
    // round would then be counted twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        deliver(154, 52, ranking.bytes());
        // Thirty steps of 1/60 s give the window half a second before its widgets are read.
        step(30, 1.0f / 60);
        EXPECT_TRUE(shown(win.get(), "playerInfo_1"));
        EXPECT_FALSE(shown(win.get(), "playerInfo_2")) << "no team holds place 2";
        for (int place = 1; place <= 3; ++place) {
            SCOPED_TRACE(place);
            const auto found = titles(place);
            // Has to be fatal, because front() on an empty list is undefined.
            ASSERT_EQ(found.size(), 1u) << "one title, also on a second ranking";
            const auto size = win->seekWidgetByName("rank_" + std::to_string(place))->getContentSize();
            // The title is centred across the mark and sits at 70 percent of its height: on a mark
            // 100 high, at 70.
            EXPECT_FLOAT_EQ(found.front()->getPositionX(), size.width / 2);
            EXPECT_FLOAT_EQ(found.front()->getPositionY(), size.height * 0.7f);
        }
    }
    for (const auto& row : SanjieConfig::getRankAward()) {
        // Checks the row that ends at place 4 and the rows that end beyond 10; the others pass
        // through the loop unexamined.
        if (row.rankMax == 4 || row.rankMax > 10) {
            EXPECT_EQ(row.chenghaoId, 0) << "the lower places carry no title";
        }
    }
}

TEST_F(SanjieTeams, RefusingTheLastApplicationTurnsOffTheDotsAndAgreeingAcceptsTheApplicant) {
    auto win = openMain();
    ASSERT_NE(win, nullptr);
    // The applications arrive while the main window is open, so its button has to light up without
    // being reopened.
    deliver(172, 69, applicants({{31, "落霞"}, {32, "白露"}}));
    auto applyBtn = win->seekWidgetByName("applyListBtn");
    EXPECT_TRUE(applyBtn->getNoticeVisibleState());
    deliver(154, 65, Body().u32(9).i32(50).i32(kHero).u8(0));
    tap(win.get(), "applyListBtn");
    auto apply = SanjieApplyInfoWin::find();
    ASSERT_NE(apply, nullptr) << "the application button opens the list";
    EXPECT_EQ(textOf(apply.get(), "title"), "申请组队列表");
    ASSERT_EQ(apply->rows().size(), 2u);

    forget();
    // The second row is tapped on purpose: id 32 in the request proves that the row's own
    // applicant is sent and not the first in the list.
    tap(apply->rows()[1].get(), "agreedBtn");
    ASSERT_EQ(capture->sentOf(172, 77).size(), 1u);
    EXPECT_EQ(capture->sentOf(172, 77)[0].body, std::vector<std::uint8_t>(Body().u32(0).i8(6).i32(32)));
    EXPECT_EQ(apply->rows().size(), 1u);
    EXPECT_TRUE(applyBtn->getNoticeVisibleState()) << "one application is left";
    // The dot is turned off when the list runs empty, not at each answer: no such call after the
    // first of two, one call after the second.
    EXPECT_EQ(notes("TeamFbWin::updateApplyBtn false"), 0u);

    tap(apply->rows()[0].get(), "refuseBtn");
    EXPECT_TRUE(apply->rows().empty());
    EXPECT_TRUE(TeamFbModel::instance().getApplyList().empty());
    EXPECT_EQ(capture->sentOf(172, 77).size(), 1u) << "a refusal sends nothing";
    EXPECT_EQ(notes("TeamFbWin::updateApplyBtn false"), 1u);
    EXPECT_FALSE(applyBtn->getNoticeVisibleState());

    deliver(172, 69, applicants({{33, "寒川"}}));
    // Hiding and showing the window makes it build its rows from the model again. The window is
    // then looked up afresh, since the earlier pointer may belong to the closed one.
    UIManager::instance().hide_window(winnames::sanjieApplyInfoWin);
    UIManager::instance().showWindow(winnames::sanjieApplyInfoWin);
    apply = SanjieApplyInfoWin::find();
    ASSERT_EQ(apply->rows().size(), 1u);
    forget();
    // Emptying works like refusing each row: the model's list is cleared and the server is not
    // told.
    tap(apply.get(), "emptyBtn");
    EXPECT_TRUE(apply->rows().empty());
    EXPECT_TRUE(TeamFbModel::instance().getApplyList().empty());
    EXPECT_TRUE(capture->sentOf(172, 77).empty());
}

TEST_F(SanjieTeams, AnsweringTheOneTeamDungeonInvitationTurnsOffTheHudPointAndTheTeamDots) {
    openMainHud();
    auto point = MainPanel::find()->seekWidgetByName("notifyPoint");
    ASSERT_NE(point, nullptr);
    TeamFbModel::instance().reqEnterWin();  // a team screen opened: the model reads its messages
    deliver(172, 70, Body().u32(8001).i32(61).str("听雪").i32(58).i32(0).i16(1).i32(2));
    // The same inviter 61 with another team is ignored, so the acceptance further down names team
    // 8001 and not 8002.
    deliver(172, 70, Body().u32(8002).i32(61).str("听雪").i32(58).i32(0).i16(1).i32(2));
    ASSERT_EQ(TeamFbModel::instance().getBeInvitedList().size(), 1u) << "one invitation per inviter";
    // The point is lit by hand, so that finding it dark at the end can be put down to the answer.
    MainPanel::find()->updateNotifyPoint(true);
    UIManager::instance().showWindow(winnames::sanjieInviteInfoWin);
    auto win = SanjieInviteInfoWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->rows().size(), 1u);
    EXPECT_EQ(textOf(win->rows()[0].get(), "type_member_label"), "副本目标");
    EXPECT_EQ(textOf(win->rows()[0].get(), "memberName"), "组队副本");
    forget();
    tap(win->rows()[0].get(), "agreedBtn");
    ASSERT_EQ(capture->sentOf(172, 82).size(), 1u);
    // The field order here is inviter, answer, team. This dungeon's own answer on (154, 71) uses
    // dungeon, team, inviter, answer, so the two bodies are not interchangeable.
    EXPECT_EQ(capture->sentOf(172, 82)[0].body, std::vector<std::uint8_t>(Body().i32(61).i8(1).u32(8001)));
    EXPECT_TRUE(win->rows().empty());
    EXPECT_TRUE(TeamFbModel::instance().getBeInvitedList().empty());
    EXPECT_FALSE(point->isVisible()) << "the HUD's team point";
    EXPECT_EQ(notes("TeamWin::updateInviteBtn false"), 1u);
}

TEST_F(SanjieTeams, EachInvitationIsAnsweredThroughTheModelItCameFrom) {
    openMainHud();
    auto point = MainPanel::find()->seekWidgetByName("notifyPoint");
    // This dungeon's own invitation lights the HUD point once.
    Body own;
    own.i32(50).u32(7001).str("云游子").i32(90001).i32(62).i32(1).i16(2);
    deliver(154, 70, own);
    EXPECT_TRUE(point->isVisible());
    // The second source is filled directly. The inviter's name contains markup, and the refusal
    // has to pass it on unchanged, because this model's answer is addressed by name.
    TeamModel::instance().setBeInvitedList({TeamModel::Invitation{77, "<b>路人</b>", 40, 0, 1, 0}});
    UIManager::instance().showWindow(winnames::sanjieInviteInfoWin);
    auto win = SanjieInviteInfoWin::find();
    // This dungeon's own invitation comes before the field team's, and the row indexes below rely
    // on that order.
    ASSERT_EQ(win->rows().size(), 2u);
    EXPECT_EQ(textOf(win->rows()[0].get(), "memberName"), "三界幻境");
    EXPECT_EQ(textOf(win->rows()[1].get(), "type_member_label"), "") << "a field team has no dungeon";

    forget();
    // Refusing empties the field-team list and turns off that model's button, but the HUD point
    // covers all sources together and stays lit while the other invitation is open.
    tap(win->rows()[1].get(), "refuseBtn");
    EXPECT_EQ(notes("TeamModel::requestAnswerApply <b>路人</b> 0"), 1u);
    EXPECT_EQ(notes("TeamWin::updateInviteBtn false"), 1u) << "the field-team list is empty";
    EXPECT_TRUE(point->isVisible()) << "one invitation is still shown";

    // The row removed before was behind this one, so index 0 is still the dungeon's own
    // invitation. Accepting it empties the last list, and now the HUD point goes out.
    tap(win->rows()[0].get(), "agreedBtn");
    ASSERT_EQ(capture->sentOf(154, 71).size(), 1u);
    EXPECT_EQ(capture->sentOf(154, 71)[0].body, std::vector<std::uint8_t>(Body().i32(kFbId).u32(7001).i32(90001).i8(1)));
    EXPECT_TRUE(SanjieModel::instance().getInviteList().empty());
    EXPECT_FALSE(point->isVisible());

    // The empty button forgets every list and answers nobody.
    deliver(154, 70, own);
    TeamModel::instance().setBeInvitedList({TeamModel::Invitation{78, "甲", 40, 0, 1, 0}});
    // The window is opened again so that it reads both refilled lists.
    UIManager::instance().hide_window(winnames::sanjieInviteInfoWin);
    UIManager::instance().showWindow(winnames::sanjieInviteInfoWin);
    win = SanjieInviteInfoWin::find();
    ASSERT_EQ(win->rows().size(), 2u);
    forget();
    tap(win.get(), "emptyBtn");
    EXPECT_TRUE(win->rows().empty());
    EXPECT_TRUE(SanjieModel::instance().getInviteList().empty());
    EXPECT_TRUE(TeamModel::instance().getBeInvitedList().empty());
    EXPECT_TRUE(capture->sentOf(154, 71).empty());
    EXPECT_FALSE(point->isVisible());
}

TEST_F(SanjieTeams, TheInviteButtonSendsTheChosenPlayersAndSaysSoOnlyWhenOneWentOut) {
    // This window takes everything from the team-dungeon model: dungeon 50, own team 12, and one
    // player list per tab. With two players on tab 1 and one on tab 2, the row count tells which
    // tab is shown.
    auto& fb = TeamFbModel::instance();
    fb.setCurSelId(50);
    fb.setMyTeamInfoData(TeamFbModel::TeamInfo{12});
    fb.setPlayerList(1, {{21, "白露", 55, 0, 1, 0}, {22, "寒川", 61, 1, 2, 3}});
    fb.setPlayerList(2, {{23, "流云", 48, 1, 3, 0}});
    UIManager::instance().showWindow(winnames::SanjieInviteOtherWin);
    auto win = SanjieInviteOtherWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->tab(), 1);
    ASSERT_EQ(win->rows().size(), 2u);
    EXPECT_FALSE(shown(win.get(), "type_3"));
    EXPECT_EQ(textOf(win.get(), "text_1"), "仙宗");

    forget();
    // Called directly and not through the button. With nobody chosen, neither a request nor the
    // notice may appear.
    win->invite();
    EXPECT_TRUE(capture->sentOf(172, 80).empty());
    EXPECT_TRUE(CenterNotice::shown().empty()) << "nobody chosen: no notice";

    tap(win->rows()[1].get(), "selectBg");
    EXPECT_TRUE(shown(win->rows()[1].get(), "selectImage"));
    // Two taps on the first row choose player 21 and let go again, which leaves player 22 from the
    // other row.
    tap(win->rows()[0].get(), "selectBg");
    tap(win->rows()[0].get(), "selectBg");
    EXPECT_EQ(win->chosen(), (std::set<std::int32_t>{22})) << "a second tap takes the choice back";
    win->invite();
    ASSERT_EQ(capture->sentOf(172, 80).size(), 1u);
    // One request per chosen player, holding the player 22, the dungeon 50 and the own team 12.
    EXPECT_EQ(capture->sentOf(172, 80)[0].body, std::vector<std::uint8_t>(Body().i32(22).i32(50).u32(12)));
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"已发送邀请"}));

    // Changing tabs drops the choice, so a player chosen on a tab that is no longer shown cannot
    // be invited by the next press.
    win->changeTab(2);
    EXPECT_TRUE(win->chosen().empty());
    ASSERT_EQ(win->rows().size(), 1u);
    // Choosing the current tab again must rebuild the rows and not add a second copy of them.
    win->changeTab(2);
    EXPECT_EQ(win->rows().size(), 1u);
    // Tab 1 is emptied while tab 2 is shown; going back has to read the model's new list and not
    // bring back the two old rows.
    fb.setPlayerList(1, {});
    win->changeTab(1);
    // The earlier invitation left a frame and a notice behind. Both are cleared, or the two checks
    // for nothing would find them.
    forget();
    CenterNotice::clearAll();
    win->invite();
    EXPECT_TRUE(capture->sentOf(172, 80).empty());
    EXPECT_TRUE(CenterNotice::shown().empty()) << "an empty tab: nothing sent, nothing shown";
}

TEST_F(SanjieTeams, ThePassShowsTheClearanceAwardsTheTimePlaceAndMembers) {
    // Builds the (154, 53) message for either outcome with a fixed time of 95 s. Scores run from
    // 30 upwards and the first member alone gets the two flags, so the rows can be told apart.
    auto pass = [](int isPass, int rank, int members) {
        Body b;
        b.i8(static_cast<std::int8_t>(isPass)).i32(95).i8(static_cast<std::int8_t>(rank));
        b.i8(static_cast<std::int8_t>(members));
        for (int m = 0; m < members; ++m) {
            b.str(std::string("员") + std::to_string(m)).i16(static_cast<std::int16_t>(30 + m)).i32(5 + m).u8(1);
            b.u8(m == 0).u8(m == 0).i16(2);
        }
        return b;
    };
    struct Case {
        int rank;
        std::string shownRank;
    };
    // The two cases sit on either side of the limit: place 50 is shown as a number, and 51 as not
    // ranked.
    for (const Case& c : {Case{51, "未上榜"}, Case{50, "50"}}) {
        deliver(154, 53, pass(1, c.rank, 2));
        // The window does not open with the message itself, so time has to pass before it is
        // looked up.
        run(1.2f);
        auto win = ResultWin::find();
        ASSERT_NE(win, nullptr) << c.rank;
        EXPECT_TRUE(win->seekWidgetByName("sanjiePanel")->isVisible());
        EXPECT_EQ(win->seekWidgetByName<engine::Text>("sjRank")->getString(), c.shownRank);
        // 95 s is one minute and 35 s, with both parts padded to two digits.
        EXPECT_EQ(win->seekWidgetByName<engine::Text>("sjPassTime")->getString(), "01:35");
        // Widget names count from 1 while the generated member names count from 0, so the second
        // row shows the member numbered 1.
        EXPECT_EQ(win->seekWidgetByName<engine::Text>("sjName_2")->getString(), "员1");
        EXPECT_EQ(win->seekWidgetByName<engine::Text>("sjScore_1")->getString(), "30");
        EXPECT_TRUE(win->seekWidgetByName("sjMvp_1")->isVisible());
        EXPECT_FALSE(win->seekWidgetByName("sjMvp_2")->isVisible());
        EXPECT_FALSE(win->seekWidgetByName("sjName_3")->isVisible()) << "two members";
        // The table's first clearance row: two of item 50002.
        ASSERT_EQ(win->slots().size(), 1u);
        ASSERT_TRUE(win->slots()[0]->getAwardData());
        EXPECT_EQ(win->slots()[0]->getAwardData()->id, 50002);
        EXPECT_EQ(win->slots()[0]->getAwardData()->count, 2);
        // Closed between the cases, so that the second lookup finds the window opened by its own
        // message and not the one from the first case.
        UIManager::instance().hide_window(ResultWin::kWindowName);
    }
    // A failure opens the same window, but the dungeon's panel stays hidden and no award slot is
    // filled.
    deliver(154, 53, pass(0, 0, 0));
    run(1.2f);
    auto failed = ResultWin::find();
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(failed->seekWidgetByName("sanjiePanel")->isVisible());
    EXPECT_TRUE(failed->slots().empty());
}

TEST_F(SanjieTeams, AThreeRealmsTeamLinkInChatJoinsThatTeam) {
    auto strip = std::dynamic_pointer_cast<ChatStrip>(ChatModel::instance().createChatView());
    ASSERT_NE(strip, nullptr);
    auto from = std::make_shared<ChatSender>();
    // The message has no blocks; the link text is handed to onLink directly, so nothing has to be
    // rendered or tapped.
    auto msg = std::make_shared<ChatMsg>(ChatChannel::CHANNEL_WORLD, from, std::vector<ChatBlock>{});
    forget();
    // The number after t is the team and the part after f tells the kinds of link apart: f2 joins
    // here, f1 does not. Of the three links, this one alone leads to a request, for team 7001
    // under the table's id 52.
    strip->onLink(msg, "5/t7001/f2");
    strip->onLink(msg, "5/t7002/f1");  // a team-dungeon link
    strip->onLink(msg, "5/tabc/f2");   // malformed
    const auto sent = capture->sentOf(154, 61);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, std::vector<std::uint8_t>(Body().i32(kFbId).u32(7001)));
}

}  // namespace
