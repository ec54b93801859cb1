// The HUD's task area in the scene state: the tab strip and the team page
// (the refusal while the team feature is closed, the team tab's second tap,
// the member rows and their refreshes, the red dots), the boss target and
// shield bars, the damage statistics panel with its slide and ranking, the
// sealed-beast score row, the snowman swap, the gathering bar host, the
// xianqipu collection panel and the quest list's refreshes. The HUD is the
// real window from the shipped layout, opened by the scene state as in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudBossPanels.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/TeamModel.h"
#include "outside/TeamWin.h"
#include "outside/xianqipu_model.h"
#include "tests/state/StateTest.h"
#include "tests/support/RichTextWords.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"

namespace {

constexpr int kDungeon = 7;
// Quests of the shipped pages: a main quest with three kills, a branch talk.
constexpr int kKillWolves = 1;
constexpr int kGreet = 5;
constexpr const char* kStandIn = "common/standInWin";

// Drives the HUD of a hero already in the scene. The team, maze and statistics state lives in
// singletons and statics that outlast a case, so it is reset around each one; the helpers read
// what the widgets show, not what the models hold.
class HudTask : public statetest::StateTest {
protected:
    // The calls that reached parts not built yet, from the fixture's start.
    testsupport::StandInNotes notes;

    void SetUp() override {
        StateTest::SetUp();
        // Brings the hero and the HUD into being; the helpers below need both.
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        // Several cases compare the complete list of shown notices, so one left by the way into
        // the scene would break them.
        CenterNotice::clearAll();
        TeamModel::instance().fini();
        GuildConfig::reload();
        // The window registry outlives a case, which is why the name is registered just once.
        auto& ui = UIManager::instance();
        // The team window lies outside the client: a stand-in under its name shows whether it opened.
        if (!ui.isRegistered(TeamWin::kWindowName)) ui.registerWindow<GUIWindow>(TeamWin::kWindowName, kStandIn);
    }
    // Runs even when a fatal assertion has ended the case early, so a maze flag or a wanted
    // statistics panel does not reach the next case. The reload brings back the award table that
    // one case removes.
    void TearDown() override {
        TeamModel::instance().fini();
        baguamijingmodel::instance().fini();
        BossStatisticsPanel::setNeedShow(false);
        GuildConfig::reload();
        StateTest::TearDown();
    }

    // Looked up on each call and not kept, because scene entries and some cases close or reopen
    // the window. It can be null, and the helpers below use it unchecked, so they need an open
    // HUD.
    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    template <typename T = engine::Widget>
    static std::shared_ptr<T> widget(std::string_view name) {
        // A missing name is reported here with an EXPECT, since gtest's fatal assertions cannot be
        // used in a function that returns a value. The caller then receives null.
        auto found = hud()->seekWidgetByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static std::string text(std::string_view name) { return widget<engine::Text>(name)->getString(); }
    static bool visible(std::string_view name) { return widget(name)->isVisible(); }
    // What the quest list's rows read, top to bottom: the runs of each row's
    // rich text, its line breaks as "\n".
    static std::vector<std::string> questLines() {
        // The height is kept beside the text because the order of the children need not be the
        // order on the screen.
        std::vector<std::pair<float, std::string>> rows;
        // The rows lie in the scrolling list's content.
        auto list = std::dynamic_pointer_cast<engine::ScrollView>(hud()->seekWidgetByName("taskMiniWin"));
        EXPECT_NE(list, nullptr);
        if (!list) return {};
        for (const auto& child : list->getChildren()) {
            // Hidden rows are left out, so the result counts the quests the list shows and not the
            // row widgets it holds.
            if (!child->isVisible()) continue;
            for (const auto& part : child->getChildren()) {
                auto* text = dynamic_cast<engine::RichText*>(part.get());
                if (!text) continue;
                rows.emplace_back(child->getPositionY(), testsupport::richTextWords(*text, true));
            }
        }
        // The y axis points up, so the greater height is the upper row and comes first. Rows of
        // equal height keep their child order.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> lines;
        for (auto& row : rows) lines.push_back(std::move(row.second));
        return lines;
    }
    // The node shows on the screen: it and every node above it are visible.
    static bool drawn(const engine::Node& node) {
        // Looks at visibility flags alone; a node scrolled out of its list or off the screen still
        // counts as drawn.
        for (const engine::Node* at = &node; at; at = at->getParent()) {
            if (!at->isVisible()) return false;
        }
        return true;
    }
    // The quest rows the screen shows.
    static std::size_t drawnQuestRows() {
        // The rows lie in the scrolling list's content.
        auto list = std::dynamic_pointer_cast<engine::ScrollView>(hud()->seekWidgetByName("taskMiniWin"));
        EXPECT_NE(list, nullptr);
        if (!list) return 0;
        // Visibility is followed up to the root, so hiding the list, or a panel above it, makes
        // the count 0 although the rows keep their own flags.
        return static_cast<std::size_t>(std::count_if(list->getChildren().begin(), list->getChildren().end(),
                                                      [](const auto& row) { return drawn(*row); }));
    }
    static engine::Color4B titleColour(int tab) {
        return widget<engine::Text>("tag_task_" + std::to_string(tab))->getTextColor();
    }
    // The team-dungeon feature (id 33: bit 1 of the upper open word).
    static void openTeamFeature() { hero()->openWords().setSystemOpenH(1 << (SystemIDS::siTeamFuben - 32)); }
    // 0.8 seconds in eight steps, enough for the slides of this area to end before positions are
    // read.
    void settleTweens() { step(8, 0.1f); }

    // The level is fixed at 30, so a different level in a row must come from elsewhere, such as a
    // refresh by the hero.
    static TeamModel::TeamMember member(std::int64_t id, std::string name, std::int64_t hp, std::int64_t maxHp) {
        TeamModel::TeamMember m;
        m.actorId = id;
        m.name = std::move(name);
        m.level = 30;
        m.hp = hp;
        m.maxHp = maxHp;
        return m;
    }
    // The rows of the member list: whether each shows a member (else an invitation slot).
    static std::vector<bool> memberRows() {
        // Each row holds both faces, member and invitation, and exactly one of them may show; the
        // EXPECT_NE checks this for each row on the way.
        std::vector<bool> rows;
        for (const auto& item : hud()->teamList->getItems()) {
            rows.push_back(engine::seekWidgetByName(item.get(), "memInfoPanel")->isVisible());
            EXPECT_NE(rows.back(), engine::seekWidgetByName(item.get(), "addMemPanel")->isVisible());
        }
        return rows;
    }
    static float memberBar(std::size_t row) {
        // Rows are numbered from 0 in the order of the member record. A row that does not exist
        // throws from at().
        return std::dynamic_pointer_cast<engine::LoadingBar>(
                   engine::seekWidgetByName(hud()->memberPanelTable.at(row).get(), "bloodLoading"))
            ->getPercent();
    }
};

TEST_F(HudTask, TheTeamTabIsRefusedWhileTheTeamFeatureIsClosed) {
    // The case means nothing unless the feature starts closed. Other cases open it through the
    // hero's open words.
    ASSERT_FALSE(GameSysModel::instance().isSysEnabled(SystemIDS::siTeamFuben));
    // The colours are taken before the tap, so the check at the end compares with the real
    // starting state and needs no fixed values.
    const auto task = titleColour(1);
    const auto team = titleColour(2);
    testsupport::tap(*widget("teamTab"));
    // The level in the notice comes from the table, with 0 in its place when the table names none.
    const int level = GameSysModel::instance().getSysOpenLevel(SystemIDS::siTeamFuben).value_or(0);
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{std::to_string(level) + "级开启组队系统"}));
    // chageTab returns true for a refusal and false for a switch. The notices are compared before
    // this direct call, so they belong to the tap alone.
    EXPECT_TRUE(hud()->chageTab(2)) << "refused";
    // The tab group must be back at 1 as well, or the strip would mark the team tab over the task
    // page.
    EXPECT_EQ(hud()->group->getSelectIndex(), 1);
    EXPECT_EQ(hud()->lastTabSelect, 1);
    EXPECT_FALSE(hud()->teamList->isVisible());
    EXPECT_EQ(titleColour(1), task);
    EXPECT_EQ(titleColour(2), team);
    EXPECT_EQ(text("tag_task_1"), "任务");
}

TEST_F(HudTask, TheSecondTapOnTheTeamTabOpensTheTeamWindowForAFieldTeam) {
    openTeamFeature();
    TeamModel::instance().setHasYewaiTeam(true);
    auto& ui = UIManager::instance();
    testsupport::tap(*widget("teamTab"));
    EXPECT_EQ(ui.find_window(TeamWin::kWindowName), nullptr) << "the first tap from the task page only switches";
    // lastTabSelect is what tells a first tap from a second one: it was 1 before this tap, and the
    // next tap finds 2.
    EXPECT_EQ(hud()->lastTabSelect, 2);
    EXPECT_EQ(hud()->group->getSelectIndex(), 2);
    EXPECT_TRUE(hud()->teamList->isVisible());
    EXPECT_EQ(titleColour(2), (engine::Color4B{123, 38, 0, 255}));
    EXPECT_EQ(titleColour(1), (engine::Color4B{247, 240, 221, 255}));

    testsupport::tap(*widget("teamTab"));
    EXPECT_NE(ui.find_window(TeamWin::kWindowName), nullptr);
    // Hidden again so that the later null checks speak of the later taps.
    ui.hide_window(TeamWin::kWindowName);

    // Back on the task page, the next team tap is a first tap again.
    testsupport::tap(*widget("taskTab"));
    EXPECT_EQ(hud()->lastTabSelect, 1);
    EXPECT_FALSE(hud()->teamList->isVisible());
    testsupport::tap(*widget("teamTab"));
    EXPECT_EQ(ui.find_window(TeamWin::kWindowName), nullptr);

    // In a team-dungeon team the tap action refuses.
    CenterNotice::clearAll();
    // The tap before this one already moved to the team page, so the next one counts as a second
    // tap and would open the window but for this flag.
    TeamModel::instance().setHasTeamFb(true);
    testsupport::tap(*widget("teamTab"));
    EXPECT_EQ(ui.find_window(TeamWin::kWindowName), nullptr);
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"请先退出组队副本队伍"}));
}

// The team page stands behind the second tab in the quest list's place: a
// finger on the team tab leaves no quest row drawn round the team buttons,
// and the task tab brings the rows back.
TEST_F(HudTask, TheTeamPageTakesTheQuestListsPlaceAndTheTaskTabBringsItBack) {
    // The sign-in windows go as the road into the scene closes them.
    for (const char* name : {"loginWin", "loadingWin", "enterWin"}) UIManager::instance().hide_window(name);
    openTeamFeature();
    auto& quests = TaskModel::instance();
    // Two quests from the shipped pages, the first with one of its three kills done.
    quests.setAcceptedTasks({TaskModel::makeItem(kKillWolves, {1}), TaskModel::makeItem(kGreet, {0})});
    settleTweens();
    // Without this starting count the zero below would also pass with a list that never had rows.
    ASSERT_EQ(drawnQuestRows(), 2u) << "the task page shows the two quests";

    // The tap goes to a point on the screen and not straight to the widget as in the other cases,
    // so what lies above the tab matters.
    engine::tapAt(engine::tapPoint(*widget("teamTab")));
    settleTweens();
    ASSERT_TRUE(hud()->teamList && drawn(*hud()->teamList)) << "the team page shows";
    EXPECT_EQ(drawnQuestRows(), 0u) << "no quest row shows round the team buttons";
    for (const auto& item : hud()->teamList->getItems()) {
        EXPECT_TRUE(drawn(*item)) << "every team button shows";
    }

    engine::tapAt(engine::tapPoint(*widget("taskTab")));
    settleTweens();
    EXPECT_EQ(drawnQuestRows(), 2u) << "the task tab brings the quests back";
    EXPECT_FALSE(drawn(*hud()->teamList));
    // TearDown does not reset the task model, so the quests are removed here.
    quests.fini();
}

TEST_F(HudTask, TheMemberListShowsARowPerMemberAndAnInvitationSlotPerFreePlace) {
    openTeamFeature();
    // The first row stands for the hero, so the record has to carry his own id for his level and
    // follow state to reach it.
    const std::int64_t me = hero()->getID();
    auto& team = TeamModel::instance();

    TeamModel::TeamMemberData one;
    one.memberList = {member(me, "李逍遥", 500, 500)};
    one.leaderActorId = me;
    // Storing the record and drawing it are two steps; the rows are read after updateTeamList.
    team.setTeamMemberDataTable(one);
    hud()->updateTeamList();
    // The list has three places: one member leaves two slots, and three members leave none.
    EXPECT_EQ(memberRows(), (std::vector<bool>{true, false, false})) << "a team of one, two invitation slots";
    EXPECT_EQ(hud()->lastTabSelect, 1) << "the remembered page moves only with the tab's tap";
    auto row = hud()->memberPanelTable.at(0);
    EXPECT_TRUE(engine::seekWidgetByName(row.get(), "leaderFlag")->isVisible());
    EXPECT_FALSE(engine::seekWidgetByName(row.get(), "followFlag")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(engine::seekWidgetByName(row.get(), "playName"))->getString(),
              "李逍遥");
    EXPECT_FLOAT_EQ(memberBar(0), 100.0f);

    TeamModel::TeamMemberData three;
    // The values cover a full bar, 300 of 600 for 50 percent, and 0 of 0, where the division has
    // to be avoided. The leader moves from the hero's row to the second.
    three.memberList = {member(me, "李逍遥", 500, 500), member(77, "赵灵儿", 300, 600), member(78, "林月如", 0, 0)};
    three.leaderActorId = 77;
    team.setTeamMemberDataTable(three);
    hud()->updateTeamList();
    EXPECT_EQ(memberRows(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(engine::seekWidgetByName(hud()->memberPanelTable.at(0).get(), "leaderFlag")->isVisible());
    EXPECT_TRUE(engine::seekWidgetByName(hud()->memberPanelTable.at(1).get(), "leaderFlag")->isVisible());
    EXPECT_FLOAT_EQ(memberBar(1), 50.0f);
    EXPECT_FLOAT_EQ(memberBar(2), 0.0f) << "a zero maximum is an empty bar";

    // The bar follows the record's maximum, whatever maximum the refresh gives.
    hud()->updateTeamMemberBlood(150, 999999, 77);
    // 150 of the recorded 600 is 25 percent; the 999999 passed in would have given almost nothing.
    EXPECT_FLOAT_EQ(memberBar(1), 25.0f);
    hud()->updateTeamMemberBlood(10, 10, 78);
    // The refresh claims 10 of 10, but the record's maximum is 0, so the bar stays empty.
    EXPECT_FLOAT_EQ(memberBar(2), 0.0f);
    hud()->updateTeamMemberBlood(1, 1, 4242);  // no such row: nothing
    hud()->updateFollowState(true);
    EXPECT_TRUE(engine::seekWidgetByName(hud()->memberPanelTable.at(0).get(), "followFlag")->isVisible());
    // The record still says 30. The row changes through the hero's own level refresh, without a
    // new record or another updateTeamList.
    hero()->setLevel(31);
    EXPECT_EQ(
        std::dynamic_pointer_cast<engine::Text>(engine::seekWidgetByName(hud()->memberPanelTable.at(0).get(), "level"))
            ->getString(),
        "31");

    // An empty team keeps the list in place; leaving brings the no-team list back.
    team.setTeamMemberDataTable(TeamModel::TeamMemberData{});
    auto list = hud()->teamList;
    // A record with no members is not the same as no record: the first keeps the same list object,
    // while execExitTeam clears the record itself and brings the three buttons.
    hud()->createMemberList();
    EXPECT_EQ(hud()->teamList, list);
    hud()->execExitTeam();
    EXPECT_TRUE(hud()->memberPanelTable.empty());
    EXPECT_EQ(hud()->teamList->getItems().size(), 3u);
    EXPECT_TRUE(hud()->teamList->isVisible());
    EXPECT_FALSE(team.getTeamMemberDataTable().has_value());
}

TEST_F(HudTask, InsideTheBaguaMazeTheTaskPageIsTheMazesPanel) {
    openTeamFeature();
    baguamijingmodel::instance().setEntered(true);
    hud()->group->setSelectIndex(1);
    // False means that the page was switched. The maze has to be marked as entered before the
    // call, because the choice between its panel and the quest list is checked after it.
    EXPECT_FALSE(hud()->chageTab(1));
    EXPECT_EQ(text("tag_task_1"), "通缉");
    EXPECT_TRUE(visible("baguaPanel"));
    EXPECT_FALSE(visible("contentPanel"));
    EXPECT_FALSE(hud()->taskPanel().questList()->view()->isVisible());

    // The team page shows over the task area again.
    EXPECT_FALSE(hud()->chageTab(2));
    // The maze is still entered here, so on the team page the tab decides, and the maze's panel
    // steps back.
    EXPECT_TRUE(visible("taskPanel"));
    EXPECT_TRUE(visible("contentPanel"));
    EXPECT_FALSE(visible("baguaPanel"));
    EXPECT_TRUE(hud()->teamList->isVisible());

    // Leaving the maze is followed by another chageTab(1), and the title, panels and quest list
    // are checked after that call.
    baguamijingmodel::instance().setEntered(false);
    EXPECT_FALSE(hud()->chageTab(1));
    EXPECT_EQ(text("tag_task_1"), "任务");
    EXPECT_TRUE(visible("contentPanel"));
    EXPECT_FALSE(visible("baguaPanel"));
    EXPECT_TRUE(hud()->taskPanel().questList()->view()->isVisible());
    EXPECT_FALSE(hud()->teamList->isVisible());
}

TEST_F(HudTask, TheNoTeamListCreatesATeamThroughTheConfirmDialog) {
    auto& ui = UIManager::instance();
    openTeamFeature();
    // The call also moves the tab group to the team page, without any tap on the tab.
    hud()->createTeamPanel(true);
    EXPECT_EQ(hud()->group->getSelectIndex(), 2);
    ASSERT_EQ(hud()->teamList->getItems().size(), 3u);
    EXPECT_TRUE(hud()->teamList->isVisible());
    auto create = std::dynamic_pointer_cast<engine::Button>(hud()->teamList->getItem(0));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->getTitleText(), "点击创建队伍");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Button>(hud()->teamList->getItem(2))->getTitleText(), "查看邀请列表");

    // The count so far is the base, so calls made while the HUD was opening cannot disturb the
    // comparison.
    const std::size_t created = notes.calls("TeamWin::createMembers");
    // Set before the create button is tapped, and the dialog opens all the same: the team-dungeon
    // check is made at the confirm button.
    TeamModel::instance().setHasTeamFb(true);
    testsupport::tap(*create);
    auto dialog = ui.find_window("skillResetTips");
    ASSERT_NE(dialog, nullptr);
    auto confirm = dialog->seekWidgetByName("Button_confirm");
    ASSERT_NE(confirm, nullptr);
    testsupport::tap(*confirm);
    EXPECT_EQ(notes.calls("TeamWin::createMembers"), created) << "not while in a team-dungeon team";
    EXPECT_NE(ui.find_window("skillResetTips"), nullptr) << "the dialog stays";

    // The dialog stayed open, so the same confirm button is tapped again. Only the flag has
    // changed, and now the team is created.
    TeamModel::instance().setHasTeamFb(false);
    testsupport::tap(*confirm);
    // One step runs before the dialog is looked up, so its closing has had a frame to take effect.
    step(1);
    EXPECT_EQ(notes.calls("TeamWin::createMembers"), created + 1);
    EXPECT_EQ(ui.find_window("skillResetTips"), nullptr);
}

TEST_F(HudTask, TheTeamRedDotsSkipTheInvitationButtonInAFieldTeam) {
    // Fetched anew for each check, so the case holds no button that a rebuilt list might have
    // replaced.
    auto third = [] { return hud()->teamList->getItem(2); };
    hud()->updateNotifyPoint(true);
    EXPECT_TRUE(visible("notifyPoint"));
    EXPECT_TRUE(third()->getNoticeVisibleState());
    EXPECT_TRUE(widget("teamTab")->getNoticeVisibleState());
    hud()->updateNotifyPoint(false);
    EXPECT_FALSE(visible("notifyPoint"));
    // The button is dark from here on, so the check in the field team shows that the update did
    // not light it while it did light the tab.
    EXPECT_FALSE(third()->getNoticeVisibleState());

    TeamModel::instance().setHasYewaiTeam(true);
    hud()->updateNotifyPoint(true);
    EXPECT_FALSE(third()->getNoticeVisibleState());
    EXPECT_TRUE(widget("teamTab")->getNoticeVisibleState());
}

TEST_F(HudTask, TheBossBarCutsTheNameAndRoundsThePercentage) {
    struct Case {
        const char* name;
        std::int64_t hp, maxHp;
        const char* label;
        float bar;
    };
    // The name is cut at its first bracket and the percentage put behind it: 妖王(90级) at 355 of
    // 1000 is 35.5 percent and becomes 妖王(36%). A name that begins with a bracket leaves nothing
    // but the percentage. A zero maximum counts as 0 percent.
    const Case cases[] = {
        {"妖王(90级)", 355, 1000, "妖王(36%)", 35.5f},
        {"(精英)妖王", 500, 1000, "(50%)", 50.0f},
        {"树妖", 1, 3, "树妖(33%)", 100.0f / 3},
        {"石像", 10, 0, "石像(0%)", 0.0f},
    };
    for (const Case& c : cases) {
        MainPanel::showBossHpBar(true, c.name, c.hp, c.maxHp, 90);
        EXPECT_TRUE(visible("TagetPanel")) << c.name;
        EXPECT_EQ(text("Text_Bossname"), c.label);
        // With a tolerance of 0 this is an equality: the stored percentage is the rounded whole
        // number, 35.5 becoming 36 and 33.3 becoming 33, and not the exact fraction.
        EXPECT_NEAR(MainPanel::shown().bossBar.percent, static_cast<int>(c.bar + 0.5f), 0) << c.name;
    }
    step(2);
    EXPECT_FALSE(hud()->rightTopMenusIsShow()) << "the right-top corner slides away while the bar shows";
    // A name without health: no brackets, the bar as it was.
    MainPanel::showBossHpBar(true, "山神", 400, 1000);
    // The overload with a name alone must leave the 400 HP of the call before it in the stored
    // bar; it changes the label and nothing that is checked beside it.
    MainPanel::showBossHpBar(true, std::string_view("山神"));
    EXPECT_EQ(text("Text_Bossname"), "山神");
    EXPECT_EQ(MainPanel::shown().bossBar.hp, 400);

    hud()->initBossBUffview(0, 0);
    EXPECT_TRUE(hud()->bossPanels().isBossPanelShowing());
    EXPECT_EQ(text("Text_boss_buff"), "0/0");
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("boss_buff_hp")->getPercent(), 0.0f) << "a zero maximum is empty";
    // 30 of 120 is 25 percent. Label and bar are both drawn from these two figures.
    hud()->updateBossBuffview(30, 120);
    EXPECT_EQ(text("Text_boss_buff"), "30/120");
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("boss_buff_hp")->getPercent(), 25.0f);
    // Hides more than the shield bar: the boss target panel goes too, and the menu corner that
    // slid away comes back.
    hud()->hide_bossBuff();
    EXPECT_FALSE(hud()->bossPanels().isBossPanelShowing());
    EXPECT_FALSE(visible("Panel_boss_buff"));
    EXPECT_FALSE(visible("TagetPanel"));
    EXPECT_TRUE(visible("rightTopMenuPanel"));
}

TEST_F(HudTask, TheRankingShowsThousandsAsKWithoutASectName) {
    hud()->setShowStatisticsWindowName("liudaolunhuiWin");
    // The short form begins above 1000 and cuts off the rest: 1000 stays 1000, 1001 becomes 1k,
    // and the hero's 1500 becomes 1k and not 2k.
    MainPanel::updateFBStatisticsInfo(std::vector<MainPanel::RankEntry>{{"甲", 1000}, {"乙", 1001}, {"丙", 2000}}, 4,
                                      1500);
    EXPECT_EQ(text("Text_rank_1"), "甲");
    EXPECT_EQ(text("Text_rank_score1"), "1000");
    EXPECT_EQ(text("Text_rank_score2"), "1k");
    EXPECT_EQ(text("Text_rank_score3"), "2k");
    EXPECT_EQ(text("Text_rank_self"), "4");
    EXPECT_EQ(text("Text_rank_selfscore"), "1k");
    EXPECT_EQ(text("Text_rank_selfname"), hero()->getName().value_or(""));

    // Absent data keeps the rows; two rows leave the third empty.
    MainPanel::updateFBStatisticsInfo(std::nullopt, std::nullopt, 7);
    EXPECT_EQ(text("Text_rank_3"), "丙");
    EXPECT_EQ(text("Text_rank_self"), "4");
    // The sect name switches two things at once: scores are written in full, so 1001 is no longer
    // 1k, and the hero's own line shows the sect in place of his name.
    MainPanel::updateFBStatisticsInfo(std::vector<MainPanel::RankEntry>{{"青云", 1001}, {"天音", 1500}}, 1, 999999,
                                      std::string("青云"));
    EXPECT_EQ(text("Text_rank_score1"), "1001") << "with a sect name in full";
    EXPECT_EQ(text("Text_rank_score2"), "1500");
    EXPECT_EQ(text("Text_rank_3"), "");
    EXPECT_EQ(text("Text_rank_score3"), "");
    EXPECT_EQ(text("Text_rank_selfscore"), "999999");
    EXPECT_EQ(text("Text_rank_selfname"), "青云");

    EXPECT_TRUE(visible("Image_9"));
    EXPECT_FALSE(visible("Image_guild_fight"));
    // The name of the source window chooses which of two images heads the panel, so exactly one of
    // them shows after each call.
    hud()->setShowStatisticsWindowName("fengyinyaoshouWin");
    EXPECT_FALSE(visible("Image_9"));
    EXPECT_TRUE(visible("Image_guild_fight"));

    // The update is static and can arrive with the HUD closed; it has to find no window and
    // return.
    UIManager::instance().hide_window(MainPanel::kWindowName);
    MainPanel::updateFBStatisticsInfo(std::nullopt, 1, 1);  // no HUD: nothing
}

TEST_F(HudTask, TheStatisticsPanelTakesTheTaskAreasPlaceWhileWanted) {
    serverEnters(kDungeon, 3);
    auto panel = widget("FBStatisticsPanel");
    // The resting place is one slide to the left of 0, and the panel must come back to exactly
    // this x, or repeated showings would drift.
    const float waiting = panel->getPositionX();
    EXPECT_FLOAT_EQ(waiting, -BossStatisticsPanel::kSlide);
    BossStatisticsPanel::setNeedShow(true);
    settleTweens();
    // The task area leaves and the panel arrives as one exchange, so the HUD's flag and the
    // panel's position have to agree once the slide is over.
    EXPECT_TRUE(hud()->isHideRightTask);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getPositionX(), 0.0f);

    BossStatisticsPanel::setNeedShow(false);
    settleTweens();
    EXPECT_FALSE(hud()->isHideRightTask);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getPositionX(), waiting);
    EXPECT_TRUE(visible("contentPanel"));

    // Without the flag the panel stays away even when the task area slides out.
    hud()->taskPanel().statisticsPanel()->needShow();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(HudTask, TheSealedBeastRowCapsTheScoreAndDrawsTheGradesAwards) {
    const auto& config = GuildConfig::getFyysPersonalAward();
    ASSERT_TRUE(config.has_value());
    // The figures below rest on a table of three grades, so a table of another size stops the case
    // here.
    ASSERT_EQ(config->size(), 3u);
    hud()->setShowStatisticsWindowName("fengyinyaoshouWin");
    // The arguments are score, grade, award flag and number of grades. 99999 is cut to the 600 of
    // grade 3, while the figure behind the stroke is the 100 of grade 1.
    hud()->updateFyysScorePanel(99999, 1, 1, 3);
    EXPECT_TRUE(visible("fyys_score_Panel"));
    EXPECT_EQ(text("text_self_score"), "600/100") << "capped at the last grade's jifen";
    ASSERT_EQ(hud()->bossPanels().fyysAwards().size(), 3u);
    auto button = widget<engine::Button>("get_award_button");
    EXPECT_TRUE(button->isBright());
    // The statistics panel shows while its source wants it; here it is shown for the taps.
    widget("FBStatisticsPanel")->setVisible(true);
    capture->clearSent();
    testsupport::tap(*button);
    const auto claims = capture->sentOf(10, 124);
    ASSERT_EQ(claims.size(), 1u);
    // The claim carries the grade as a single byte.
    EXPECT_EQ(claims[0].body, (std::vector<std::uint8_t>{1}));

    // A grade with one award keeps no slot of the earlier grade in sight.
    hud()->updateFyysScorePanel(150, 2, 0, 3);
    EXPECT_EQ(text("text_self_score"), "150/300");
    EXPECT_FALSE(button->isBright());
    EXPECT_TRUE(hud()->bossPanels().fyysAwards().at(1)->view->isVisible());
    EXPECT_FALSE(hud()->bossPanels().fyysAwards().at(2)->view->isVisible());
    EXPECT_FALSE(hud()->bossPanels().fyysAwards().at(3)->view->isVisible());
    // With flag 0 the button is dimmed but still takes taps, and it answers with a notice. With
    // flag 2 further down it takes none.
    testsupport::tap(*button);
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"积分不足"}));

    // Grades and counts outside the table are refused.
    hud()->updateFyysScorePanel(150, 4, 1, 3);
    hud()->updateFyysScorePanel(150, 1, 1, 9);
    EXPECT_EQ(text("text_self_score"), "150/300");

    // Flag 2 marks the award as claimed: the slots go, and the button stays as a label that cannot
    // be pressed.
    hud()->updateFyysScorePanel(700, 3, 2, 3);
    EXPECT_TRUE(hud()->bossPanels().fyysAwards().empty()) << "flag 2 removes the slots";
    EXPECT_FALSE(button->isBright());
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), "已领取");
    EXPECT_TRUE(visible("text_all_getaward"));

    hud()->setShowStatisticsWindowName("liudaolunhuiWin");
    EXPECT_FALSE(visible("fyys_score_Panel"));
    // Taking the table away while the row is hidden shows whether the update would bring it back
    // without data. TearDown loads the table again.
    GuildConfig::setFyysPersonalAward(std::nullopt);
    hud()->updateFyysScorePanel(1, 1, 1, 1);
    EXPECT_FALSE(visible("fyys_score_Panel")) << "without the table nothing changes";
}

TEST_F(HudTask, TheCollectionPanelStandsInForTheTabsUntilComplete) {
    // The fixture's notes begin before the HUD opens, so they hold the request made on opening. At
    // least one is asked for, as the HUD may open more than once.
    EXPECT_GE(notes.count("xianqipu_model::sendxianqiCollectData"), 1u) << "the HUD asked for the collection state";
    EXPECT_FALSE(hud()->isCompleteCollect.has_value());
    auto bar = widget<engine::LoadingBar>("LoadingBar_3");
    // The arguments are the completion flag, the percentage and the effect flag. The first report
    // sets the bar at once; later ones wait for the progress trail.
    hud()->changeCollectPanel(0, 40, 0);
    EXPECT_TRUE(visible("collectPanel"));
    for (const char* name : {"taskTab", "teamTab", "tag_task_1", "tag_task_2", "btnXianQiPu"}) {
        EXPECT_FALSE(visible(name)) << name;
    }
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.0f);
    EXPECT_EQ(text("progress_text"), "40%");
    hud()->changeCollectPanel(0, 70, 0);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.0f) << "the bar follows at the next progress trail";
    // Starts the trail. The bar still reads 40 after 0.5 seconds and has 70 after 1.5, so it moves
    // when the trail has run and not when it starts.
    hud()->updateCollectPercent();
    step(2, 0.25f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.0f);
    step(4, 0.25f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 70.0f);
    EXPECT_EQ(text("progress_text"), "70%");

    // While incomplete the team list is not rebuilt by the team model.
    openTeamFeature();
    // This record would give a member row in the ordinary state, so the empty table shows that the
    // incomplete collection holds the team list back.
    TeamModel::TeamMemberData one;
    one.memberList = {member(hero()->getID(), "李逍遥", 1, 1)};
    TeamModel::instance().setTeamMemberDataTable(one);
    hud()->updateTeamList();
    EXPECT_TRUE(hud()->memberPanelTable.empty());

    // With the effect flag but without completion the 90 is ignored, and the bar keeps the 70 of
    // the last trail.
    hud()->changeCollectPanel(0, 90, 1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 70.0f) << "an incomplete report with the effect changes nothing more";
    EXPECT_FALSE(visible("taskTab"));
    // Completion comes in two reports: with the effect it fills the bar and brings the tab back,
    // and the one without it then closes the panel.
    hud()->changeCollectPanel(1, 100, 1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    EXPECT_TRUE(visible("taskTab"));
    hud()->changeCollectPanel(1, 100, 0);
    EXPECT_FALSE(visible("collectPanel"));
    for (const char* name : {"taskTab", "teamTab", "tag_task_1", "tag_task_2", "btnXianQiPu"}) {
        EXPECT_TRUE(visible(name)) << name;
    }
}

TEST_F(HudTask, TheSnowmanWindowTheGatheringBarAndTheQuestList) {
    // Asking to close a window that was never opened must still leave the task area on show.
    hud()->updateSnowmanBossPanel(false);
    EXPECT_TRUE(visible("taskPanel")) << "without the snowman window the task area still shows";
    hud()->updateSnowmanBossPanel(true);
    EXPECT_NE(UIManager::instance().find_window(KillSnowBossWin::kWindowName), nullptr);
    EXPECT_FALSE(visible("taskPanel"));
    hud()->updateSnowmanBossPanel(false);
    EXPECT_TRUE(visible("taskPanel"));

    // Hiding does not create the bar, so before its first showing there is nothing to return.
    EXPECT_EQ(hud()->hideCollectTaskPanel(), nullptr);
    auto* bar = hud()->showCollectTaskPanel();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(hud()->view->getChildByName("collect"), bar->view());
    EXPECT_EQ(hud()->showCollectTaskPanel(), bar) << "made once";
    // The bar is hidden and not destroyed: the same pointer comes back and is used on the next
    // line.
    EXPECT_EQ(hud()->hideCollectTaskPanel(), bar);
    EXPECT_FALSE(bar->view()->isVisible());

    // One quest's progress redraws its row with the new count and leaves the
    // other rows as they read; a new list redraws every row.
    auto& quests = TaskModel::instance();
    quests.setAcceptedTasks({TaskModel::makeItem(kKillWolves, {1}), TaskModel::makeItem(kGreet, {0})});
    // Kept as plain text, so the redraws below cannot change what they are compared with.
    const auto before = questLines();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before.at(0), "【主】 初入江湖(进行中)\n   初入江湖(1/3)");
    // The first target of the quest goes from 1 to 2 of 3. The greeting quest must read as before,
    // though its row lies in the same list.
    quests.setTaskProgress(kKillWolves, 0, 2);
    auto after = questLines();
    ASSERT_EQ(after.size(), 2u) << "one quest redrawn";
    EXPECT_EQ(after.at(0), "【主】 初入江湖(进行中)\n   初入江湖(2/3)");
    EXPECT_EQ(after.at(1), before.at(1)) << "the other quest's row reads as before";
    // The greeting quest moves up to first place with unchanged text, and the row of the quest
    // that is gone no longer counts.
    quests.setAcceptedTasks({TaskModel::makeItem(kGreet, {0})});
    after = questLines();
    ASSERT_EQ(after.size(), 1u) << "then the whole list";
    EXPECT_EQ(after.at(0), before.at(1));
    quests.fini();
}

TEST_F(HudTask, AMemberChangeAppliesOnlyRowsOfThePropertyTable) {
    auto& team = TeamModel::instance();
    TeamModel::MemberChangeData change;
    // The change finds its avatar by handle, not by actor id as the member record does.
    change.handle = hero()->getHandle();
    // Row 7 is the level; 0 and a number past the table name no row.
    change.memberChangeList = {{0, 5}, {100000, 5}, {7, 55}};
    team.setMemberChangeDataTable(change);
    hud()->updateMemberData();
    // The two bad entries come first, so they have to be skipped and not end the loop, or the
    // level would never become 55.
    EXPECT_EQ(hero()->getLevel(), 55);
    // Were the handle ignored and the change given to the hero, his level would become 60.
    change.handle = 987654321;  // not in view
    change.memberChangeList = {{7, 60}};
    team.setMemberChangeDataTable(change);
    hud()->updateMemberData();
    EXPECT_EQ(hero()->getLevel(), 55);
}

}  // namespace

namespace {

// The task area's dark backdrop ends just under what its page shows: under
// the tabs with no quest, under the last quest row with some, down the team
// page's buttons on the team tab; the play area below it is left clear.
TEST_F(HudTask, TheBackdropEndsUnderWhatThePageShows) {
    auto& quests = TaskModel::instance();
    quests.fini();
    // An accepted but empty list, so the panel draws its state with no quest.
    quests.setAcceptedTasks({});
    settleTweens();
    auto backdrop = widget(HudTaskPanel::kBackdrop);
    // The node's local origin in world coordinates, taken as its lower edge; smaller values lie
    // lower on the screen.
    const auto bottom = [](const engine::Node& node) { return node.convertToWorldSpace({0.0f, 0.0f}).y; };
    // Measured again at each call, because the backdrop changes its size with the page.
    const auto box = [&] { return backdrop->getWorldBoundingBox(); };
    const engine::Rect area = widget("taskPanel")->getWorldBoundingBox();
    // The area has to be far taller than the 50 allowed below, or a backdrop covering the whole of
    // it could pass.
    ASSERT_GT(area.size.height, 200.0f);
    // No quest: the tabs alone.
    EXPECT_LE(box().size.height, 50.0f) << "an empty quest list leaves no dark box over the play area";
    EXPECT_LE(box().getMinY(), bottom(*widget("taskTab")));
    EXPECT_FLOAT_EQ(box().getMaxY(), area.getMaxY()) << "it hangs from the area's top";

    quests.setAcceptedTasks({TaskModel::makeItem(kKillWolves, {1}), TaskModel::makeItem(kGreet, {0})});
    settleTweens();
    auto list = std::dynamic_pointer_cast<engine::ScrollView>(widget("taskMiniWin"));
    ASSERT_NE(list, nullptr);
    // Starts at the top of the area and sinks to the lowest row. The backdrop may end at most 20
    // below that row and must stay more than 20 above the area's foot.
    float lowestRow = area.getMaxY();
    for (const auto& row : list->getChildren()) lowestRow = std::min(lowestRow, bottom(*row));
    EXPECT_LE(box().getMinY(), lowestRow) << "the rows stand on it";
    EXPECT_GT(box().getMinY(), lowestRow - 20.0f) << "and it ends under them";
    EXPECT_GT(box().getMinY(), area.getMinY() + 20.0f) << "two rows leave the area's foot clear";

    // The team tab with no team: its three buttons.
    openTeamFeature();
    testsupport::tap(*widget("teamTab"));
    settleTweens();
    ASSERT_TRUE(hud()->teamList && hud()->teamList->isVisible());
    float lowestButton = area.getMaxY();
    for (const auto& item : hud()->teamList->getItems()) lowestButton = std::min(lowestButton, bottom(*item));
    // The buttons may reach below the area, and the backdrop need not follow them there. The
    // higher of the two edges is therefore the limit: with buttons down to -10 and the foot at 0,
    // reaching 0 is enough.
    EXPECT_LE(box().getMinY(), std::max(lowestButton, area.getMinY())) << "down to the area's foot";
    quests.fini();
}

}  // namespace
