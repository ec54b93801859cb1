// The dungeon HUD window "battleInfoNode" in the scene state: opened by the
// server's dungeon entry, fed by the dungeon messages the loopback peer sends
// ((20, 12) experience progress, (172, 127) advancement entry, (172, 202)
// goal progress), its shared count-down and goal timer, the exit
// confirmation that sends (26, 33), and the clean-up its end runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/common/ui/FbCountTimeWin.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "outside/XzpModel.h"
#include "outside/xiuluoshilianmodel.h"
#include "outside/yaoshoulieshamodel.h"
#include "tests/state/StateTest.h"
#include "tests/support/GuideWaiting.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/Tap.h"

namespace {

// Drives the dungeon window from outside: a scene entry opens it, frames from the loopback peer
// pass through the model handlers into its panels, and the checks read the widgets by panel and
// name. The handlers have to be registered and a hero placed before the first message, which the
// fixture's set-up does. Time moves only by stepping frames, so count-downs, the delay between
// goals and the folding are exact. The models are singletons and keep their state between tests,
// so they are cleared on both sides of a test.
constexpr int kVillage = 1001;
// Dungeon ids as the scene entry carries them. The window picks its exit text and its clean-up by
// this id, while the panel that shows depends on the message that arrives.
constexpr int kExpDungeon = 1;
constexpr int kTerritory = 19;
// The dungeon of the thirteenth row of the dungeon table: it shows the activity count-down.
constexpr int kCountDownDungeon = 13;
// Has no activity count-down. Tests also give this id to the trial models, to make the trial
// belong to the dungeon being left.
constexpr int kOtherDungeon = 2;
// Goal rows of the panel's cases: two short goals, and a goal without a count.
constexpr const char* kGoalTable = R"([
 {"fbIndex": 1, "fbName": "坐骑", "fbid": 2, "challengeCount": 2, "difficulty": [
  {"openLevel": 1, "fbid": 2, "goals": [{"mid": 1, "count": 6, "desc": "山野狼"}, {"mid": 2, "count": 4, "desc": "石傀儡"}]}]},
 {"fbIndex": 2, "fbName": "神兵", "fbid": 7, "challengeCount": 2, "difficulty": [
  {"openLevel": 1, "fbid": 7, "goals": [{"mid": 3, "count": 0, "desc": "守关妖灵"}, {"mid": 4, "count": 3, "desc": "护山石灵"}]}]}
])";

// Enters no dungeon by itself: after set-up the hero stands in the scene and no dungeon message
// has come, so each test picks its own entry.
class BattleInfo : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Comes first because it brings the hero whose level is set at the end; without him that
        // line would dereference null.
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        FubenModel::instance().initFubenProtocol();
        JinjieFubenModel::instance().initJinjieFubenProtocol();
        // Replaces the goal table with the two short rows above, so the expected counts do not
        // depend on shipped data; tear-down loads the table again.
        StageFbConfig::loadFromText(kGoalTable);
        ClimbTowerModel::instance().initFubenProtocol();
        // The models are emptied only after their handlers are registered, and before any dungeon
        // is entered.
        JinjieFubenModel::instance().fini();
        Instruction::instance().fini();
        XzpModel::instance().fini();
        xiuluoshilianmodel::instance().fini();
        yaoshoulieshamodel::instance().finish();
        // The window takes the hero's level when it opens, so the level has to be set before the
        // first entry.
        EntityManager::instance().get_player_avatar()->setLevel(30);
    }
    void TearDown() override {
        StageFbConfig::reload();
        Instruction::instance().fini();
        XzpModel::instance().fini();
        xiuluoshilianmodel::instance().fini();
        GameModel::instance().fini();
        StateTest::TearDown();
    }

    static std::shared_ptr<BattleInfoNode> node() { return BattleInfoNode::find(); }
    // Needs the window to be open: node() is dereferenced without a check, so a test has to assert
    // it after the entry.
    static std::shared_ptr<engine::Widget> panel(std::string_view name) { return node()->seekWidgetByName(name); }
    template <typename T = engine::Text>
    static std::shared_ptr<T> in(std::string_view panelName, std::string_view name) {
        // Searches inside one panel because names such as waveNum, curKillNum, downCount and
        // loadingPanel occur in several of them; a search from the window's root could find
        // another panel's widget.
        return engine::seekWidgetByName<T>(panel(panelName).get(), name);
    }
    static std::string textIn(std::string_view panelName, std::string_view name) {
        return in(panelName, name)->getString();
    }
    static float barIn(std::string_view panelName) {
        // Goes down in two steps, first to the panel's own loadingPanel and then to the bar in it,
        // and returns percent from 0 to 100, not a fraction.
        auto loading = in<engine::Widget>(panelName, "loadingPanel");
        return engine::seekWidgetByName<engine::LoadingBar>(loading.get(), "loadingBar")->getPercent();
    }
    // Seconds of play, in quarter-second frames.
    void seconds(float s) { step(static_cast<int>(s * 4.0f + 0.5f), 0.25f); }

    // The casts fix the wire widths: 8 bits for the wave, 16 for both kill counts, 32 for
    // experience and seconds. A test value beyond its width would be cut without notice.
    void expProgress(int wave, int totalKills, int exp, int waveKills, int secondsLeft) {
        capture->peer.send(20, 12,
                           testsupport::Body()
                               .u8(static_cast<std::uint8_t>(wave))
                               .i16(static_cast<std::int16_t>(totalKills))
                               .i32(exp)
                               .i16(static_cast<std::int16_t>(waveKills))
                               .i32(secondsLeft)
                               .bytes());
        // Lets the frame arrive and be handled before returning, so that callers can read the
        // widgets on the next line.
        settle();
    }
    // The index names a row of the goal table by its fbIndex, not by the dungeon id of the entry.
    // The seconds travel in 16 signed bits, so 32767 is the largest time a test can send.
    void jinjieEntry(int index, int secondsLeft) {
        capture->peer.send(172, 127,
                           testsupport::Body().i8(static_cast<std::int8_t>(index)).i16(static_cast<std::int16_t>(secondsLeft)).bytes());
        settle();
    }
    // Goals count from 1: goal(2, 4) reports four kills for the second goal of the row. The index
    // is signed, which lets a test send -1.
    void goal(int index, int count) {
        capture->peer.send(172, 202, testsupport::Body().i8(static_cast<std::int8_t>(index)).i32(count).bytes());
        settle();
    }
    // The exit confirmation is the same window type that shows the revive count-down in the
    // service tests, here with two buttons.
    static std::shared_ptr<SkillResetTips> tips() {
        return std::dynamic_pointer_cast<SkillResetTips>(UIManager::instance().find_window(SkillResetTips::kWindowName));
    }
    // A server's scene entry as in play: the open windows stay (a
    // reconnection's entry would close them).
    void enter(int fubenId, int sceneId) {
        NetManager::instance().setReconnectState(false);
        serverEnters(fubenId, sceneId);
    }
    static bool open(std::string_view name) { return UIManager::instance().find_window(name) != nullptr; }
};

// Entered under the loading screen, the panel takes the server's updates
// hidden and shows when the loading screen goes; a dungeon left while the
// screen still covered the scene leaves no panel behind.
TEST_F(BattleInfo, UnderTheLoadingScreenThePanelWaitsAndShowsOnlyInTheDungeonStill) {
    auto& ui = UIManager::instance();
    ASSERT_NE(ui.showWindow(LoadingWin::kWindowName), nullptr);
    ASSERT_TRUE(LoadingWin::covering());
    enter(kExpDungeon, kVillage);
    ASSERT_NE(node(), nullptr) << "opened by the entry";
    EXPECT_EQ(ui.findVisibleView(BattleInfoNode::kWindowName), nullptr) << "not over the loading screen";
    // Sent while the panel is hidden. The value must be stored in its widgets now, as no message
    // repeats it when the panel shows.
    expProgress(1, 1, 500, 1, 300);
    LoadingWin::closeWin();
    ASSERT_NE(ui.findVisibleView(BattleInfoNode::kWindowName), nullptr) << "shown as the loading screen goes";
    EXPECT_EQ(textIn("Panel_1", "expGet"), "500") << "with what came meanwhile";

    ASSERT_NE(ui.showWindow(LoadingWin::kWindowName), nullptr);
    // Closing and opening again under the loading screen puts the window back among those waiting
    // for the scene, the state in which the dungeon is then left.
    ui.hideWindow(BattleInfoNode::kWindowName);
    ui.showWindow(BattleInfoNode::kWindowName);
    ASSERT_TRUE(ui.waitsForScene(BattleInfoNode::kWindowName));
    // Dungeon 0 is the field. The entry has to cancel the waiting window, otherwise the end of the
    // loading screen would show it in the village.
    enter(0, kVillage);
    LoadingWin::closeWin();
    EXPECT_EQ(ui.findVisibleView(BattleInfoNode::kWindowName), nullptr) << "no dungeon panel in the village";
    EXPECT_EQ(node(), nullptr);
}

TEST_F(BattleInfo, TheExperienceDungeonShowsWaveKillsAndOneRunningCountDown) {
    enter(kExpDungeon, kVillage);
    ASSERT_NE(node(), nullptr) << "a dungeon entry opens the window";
    // The entry alone opens an empty window: a panel shows only when its own message has brought
    // something to display.
    EXPECT_FALSE(panel("expFubenPanel")->isVisible());
    EXPECT_FALSE(panel("expGetPanel")->isVisible());
    EXPECT_FALSE(panel("Panel_1")->isVisible());
    EXPECT_FALSE(in("jinjieFubenPanel", "curKillNum")->isVisible());
    EXPECT_EQ(node()->heroLevel(), 30);

    expProgress(1, 1, 500, 1, 300);
    EXPECT_TRUE(panel("expFubenPanel")->isVisible());
    EXPECT_TRUE(panel("Panel_1")->isVisible());
    EXPECT_EQ(textIn("Panel_1", "waveNum"), "1/15");
    EXPECT_EQ(textIn("Panel_1", "totalNum"), "10");
    EXPECT_EQ(textIn("Panel_1", "curKillNum"), "1");
    // The bar follows the kills of the current wave, the fourth value of the message, and not the
    // total kills.
    EXPECT_FLOAT_EQ(barIn("Panel_1"), 10.0f) << "1 of the first wave's 10";
    EXPECT_EQ(textIn("Panel_1", "bekilledNum"), "1");
    EXPECT_EQ(textIn("Panel_1", "expGet"), "500");
    EXPECT_EQ(textIn("expFubenPanel", "downCount"), "05:00");
    seconds(1);
    EXPECT_EQ(textIn("expFubenPanel", "downCount"), "04:59");

    // A later update keeps the running count-down.
    expProgress(2, 6, 900, 3, 120);
    EXPECT_EQ(textIn("Panel_1", "waveNum"), "2/15");
    // Three kills of this wave give 30, so its count is 10 too; the total of 6 would have given
    // 60.
    EXPECT_FLOAT_EQ(barIn("Panel_1"), 30.0f);
    // The message said 120 seconds, yet the display neither jumps to 02:00 nor loses a second:
    // time left is taken from the first message only, and a second timer would make it run twice
    // as fast.
    EXPECT_EQ(textIn("expFubenPanel", "downCount"), "04:59");
    seconds(1);
    EXPECT_EQ(textIn("expFubenPanel", "downCount"), "04:58");

    // A wave the table has no monster count for leaves the bar.
    expProgress(16, 7, 950, 1, 100);
    EXPECT_EQ(textIn("Panel_1", "waveNum"), "16/15");
    // Without a monster count there is nothing to divide by, so the bar keeps its last value while
    // the wave text still changes.
    EXPECT_FLOAT_EQ(barIn("Panel_1"), 30.0f);
    EXPECT_TRUE(log->contains("no monster count for wave 16"));
}

TEST_F(BattleInfo, TheCountDownShowsMinutesWithinTheHourAndGoesOnBelowZero) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Whole hours are dropped: 3700 s is 1 h 1 min 40 s and reads 01:40, and 3600 s reads 00:00.
    // Values below zero read 00:00 as well.
    for (const Case& c : {Case{3700, "01:40"}, Case{5, "00:05"}, Case{0, "00:00"}, Case{-3, "00:00"},
                          Case{59, "00:59"}, Case{3600, "00:00"}}) {
        EXPECT_EQ(BattleInfoNode::timeText(c.seconds), c.text) << c.seconds;
    }
    enter(kExpDungeon, kVillage);
    auto label = in("climbPanel", "downCount");
    // The count-down writes into whatever label it is given, so the tower's label serves here
    // although no tower message came.
    node()->updateTimeValue(label, 5);
    EXPECT_EQ(label->getString(), "00:05");
    seconds(5);
    EXPECT_EQ(label->getString(), "00:00");
    seconds(2);
    EXPECT_EQ(label->getString(), "00:00");
    EXPECT_TRUE(node()->isCountingDown()) << "it stops only with the window";
    // Seven seconds from 5 leave -2: the value runs on below zero and only the text stops at
    // 00:00, so the text cannot tell whether the timer still runs.
    EXPECT_EQ(node()->countDownValue(), -2);
}

TEST_F(BattleInfo, AdvancementGoalsMoveOnTwoSecondsAfterTheyAreMet) {
    enter(4, kVillage);
    // Row 1 has the goals 6 and 4, and its first goal is on show before any progress has come.
    jinjieEntry(1, 3700);
    EXPECT_TRUE(panel("jinjieFubenPanel")->isVisible());
    EXPECT_FALSE(panel("Panel_1")->isVisible());
    EXPECT_EQ(textIn("jinjieFubenPanel", "downCount"), "01:40") << "the hour is not shown";
    EXPECT_EQ(textIn("jinjieFubenPanel", "monsterInfo"), "击退山野狼");
    EXPECT_EQ(textIn("jinjieFubenPanel", "progress"), "0%");
    EXPECT_EQ(JinjieFubenModel::instance().getFbId(), 1);

    goal(1, 4);
    EXPECT_EQ(textIn("jinjieFubenPanel", "waveNum"), "1/2");
    EXPECT_EQ(textIn("jinjieFubenPanel", "curKillNum"), "4/6");
    EXPECT_TRUE(in("jinjieFubenPanel", "curKillNum")->isVisible());
    EXPECT_FALSE(in("jinjieFubenPanel", "progress")->isVisible()) << "the percent text stays hidden";
    // 4 * 100 / 6 is 66.67 and the fraction is dropped. The bar gets the same whole number, so
    // text and bar agree.
    EXPECT_EQ(textIn("jinjieFubenPanel", "progress"), "66%") << "4 of 6 rounds down";
    EXPECT_FLOAT_EQ(barIn("jinjieFubenPanel"), 66.0f);
    auto info = in("jinjieFubenPanel", "monsterInfo");
    auto kills = in("jinjieFubenPanel", "curKillNum");
    // The kill count is placed behind the end of the goal text, whose width changes with the
    // monster's name; a fixed position would overlap a long name.
    EXPECT_FLOAT_EQ(kills->getPositionX(),
                    info->getPositionX() + info->getContentSize().width + BattleInfoNode::kKillTextGap);

    goal(1, 6);
    EXPECT_FLOAT_EQ(barIn("jinjieFubenPanel"), 100.0f);
    // Seven frames, 1.75 s after the goal was met; the next two frames reach 2.25 s, so the
    // two-second mark lies between the checks.
    seconds(1.75f);
    EXPECT_EQ(textIn("jinjieFubenPanel", "curKillNum"), "6/6") << "not before 2 s";
    seconds(0.5f);
    EXPECT_EQ(textIn("jinjieFubenPanel", "waveNum"), "2/2");
    EXPECT_EQ(textIn("jinjieFubenPanel", "curKillNum"), "0/4");
    EXPECT_EQ(textIn("jinjieFubenPanel", "monsterInfo"), "击退石傀儡");
    EXPECT_EQ(textIn("jinjieFubenPanel", "progress"), "0%");
    EXPECT_FLOAT_EQ(barIn("jinjieFubenPanel"), 0.0f);

    goal(2, 4);
    EXPECT_FLOAT_EQ(barIn("jinjieFubenPanel"), 100.0f) << "past the count is still full";
    // Longer than the two-second delay. There is no third goal, so the timer must not step past
    // the end of the row.
    seconds(3);
    EXPECT_EQ(textIn("jinjieFubenPanel", "waveNum"), "2/2") << "the last goal stays";
    EXPECT_EQ(textIn("jinjieFubenPanel", "curKillNum"), "4/4");
    EXPECT_FLOAT_EQ(barIn("jinjieFubenPanel"), 100.0f);

    // Goal rows the server names outside the table leave the panel.
    for (int outside : {0, 3, -1}) {
        goal(outside, 1);
        EXPECT_EQ(textIn("jinjieFubenPanel", "waveNum"), "2/2") << outside;
        EXPECT_EQ(textIn("jinjieFubenPanel", "curKillNum"), "4/4") << outside;
    }
    EXPECT_TRUE(log->contains("goal 3 outside the 2 goal rows"));
}

TEST_F(BattleInfo, AGoalWithoutACountShowsNothingDoneAndDoesNotMoveOn) {
    enter(4, kVillage);
    // Row 2 starts with a goal whose count is 0.
    jinjieEntry(2, 600);
    goal(1, 0);
    EXPECT_EQ(textIn("jinjieFubenPanel", "progress"), "0%");
    // A count of 0 gives no ratio, so the panel shows 0 percent instead of dividing by it. Nor is
    // 0 of 0 taken as met, which would start the step to the next goal.
    EXPECT_FLOAT_EQ(barIn("jinjieFubenPanel"), 0.0f);
    goal(1, 5);
    EXPECT_EQ(textIn("jinjieFubenPanel", "progress"), "0%");
    // Past the two-second delay, to show that five kills did not start it either.
    seconds(3);
    EXPECT_EQ(textIn("jinjieFubenPanel", "waveNum"), "1/2");
    EXPECT_EQ(textIn("jinjieFubenPanel", "curKillNum"), "5/0");
}

TEST_F(BattleInfo, TheTowerPanelShowsTheFloorAndItsTime) {
    enter(3, kVillage);
    // The tower's entry reply: the floor and its total time.
    capture->peer.send(48, 6, testsupport::Body().i16(12).u32(65).bytes());
    // This frame is sent without a helper, so the test has to wait for its handling itself.
    settle();
    EXPECT_TRUE(panel("climbPanel")->isVisible());
    EXPECT_EQ(textIn("climbPanel", "floorNum"), "第12层");
    EXPECT_EQ(textIn("climbPanel", "downCount"), "01:05");
    seconds(1);
    EXPECT_EQ(textIn("climbPanel", "downCount"), "01:04");
}

TEST_F(BattleInfo, TheExitTextFollowsTheDungeonAndTheMailGuideComesLast) {
    // Makes 21 the dungeon of the XzpModel trial: the text for it comes from this comparison, not
    // from a fixed number in the window.
    XzpModel::instance().setFubenId(21);
    EXPECT_EQ(BattleInfoNode::exitText(kExpDungeon),
              "{c=32373b}当前副本进行中，是否确认退出？\n {c=32373b}(确定退出则奖励只计数到当前进度)");
    EXPECT_EQ(BattleInfoNode::exitText(kTerritory), "{c=32373b}是否退出仙宗属地？");
    EXPECT_EQ(BattleInfoNode::exitText(21), "{c=32373b}是否退出仙宗试炼？");
    // While the mail guide runs, its text replaces the other three, so the guide has to be tested
    // after the dungeon id and not before.
    testsupport::GuideWaiting guide({instruct_index::MAIL});
    ASSERT_TRUE(guide.start());
    for (int dungeon : {kExpDungeon, kTerritory, 21}) {
        EXPECT_EQ(BattleInfoNode::exitText(dungeon), "{c=32373b}是否退出封魔坛？") << dungeon;
    }
}

TEST_F(BattleInfo, ConfirmingTheExitLeavesTheDungeonAndRestoresTheFieldLayout) {
    enter(kTerritory, kVillage);
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);
    // The territory entry hides parts of the main panel. The panel found here is kept, and the
    // same one is checked again after the exit.
    EXPECT_FALSE(hud->seekWidgetByName("taskPanel")->isVisible());
    // The mail guide hears each tap on the exit and on its confirm.
    testsupport::GuideWaiting guide({instruct_index::MAIL, instruct_index::MAIL, instruct_index::MAIL});
    ASSERT_TRUE(guide.start());
    capture->clearSent();

    testsupport::tap(*node()->seekWidgetByName("exitBtn"));
    ASSERT_NE(tips(), nullptr) << "the exit asks first";
    EXPECT_EQ(tips()->titleText()->getString(), "提示");
    EXPECT_EQ(guide.heard(), 1u);
    EXPECT_TRUE(capture->sentOf(26, 33).empty()) << "nothing leaves before the confirm";

    // The left button only closes the dialog.
    testsupport::tap(*tips()->leftButton());
    step(1);
    EXPECT_EQ(tips(), nullptr);
    EXPECT_NE(node(), nullptr);

    testsupport::tap(*node()->seekWidgetByName("exitBtn"));
    ASSERT_NE(tips(), nullptr);
    testsupport::tap(*tips()->getButtonConfirm());
    step(1);
    // The first dialog was dismissed, so exactly one request shows that only the confirm sends it.
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);
    EXPECT_EQ(node(), nullptr);
    EXPECT_EQ(tips(), nullptr);
    EXPECT_TRUE(guide.answered()) << "heard " << guide.heard();
    for (const char* name : {"taskPanel", "contentPanel", "rightTopMenuPanel"}) {
        EXPECT_TRUE(hud->seekWidgetByName(name)->isVisible()) << name;
    }
}

TEST_F(BattleInfo, TheConfirmEndsTheTrialsOfItsDungeon) {
    // Both trial models get the id of the dungeon being left; the confirm ends a trial only when
    // the two ids match.
    XzpModel::instance().setFubenId(kOtherDungeon);
    xiuluoshilianmodel::instance().setFubenId(kOtherDungeon);
    enter(kOtherDungeon, kVillage);
    testsupport::showStandIn("xianMoLayer");
    testsupport::StandInNotes notes;
    BattleInfoNode::confirmExit(kOtherDungeon);
    step(1);
    // The confirm also closes the window, whose end runs a clean-up of its own. The count of 1,
    // taken after that, shows the trial is not left twice.
    EXPECT_EQ(notes.count("XzpModel::ExitXZP"), 1u);
    EXPECT_EQ(notes.count("xiuluoshilianmodel::requestResultData"), 1u);
    EXPECT_FALSE(open("xianMoLayer"));
    EXPECT_FALSE(open(BattleInfoNode::kWindowName));

    // Another dungeon's trials are left alone; the request is not sent in the field.
    enter(0, kVillage);
    capture->clearSent();
    // The models still hold the old dungeon's id, which differs from 0, so the counts stay at 1.
    // For dungeon 0 there is also nothing to leave, hence no request.
    BattleInfoNode::confirmExit(0);
    EXPECT_EQ(notes.count("XzpModel::ExitXZP"), 1u);
    EXPECT_EQ(notes.count("xiuluoshilianmodel::requestResultData"), 1u);
    EXPECT_TRUE(capture->sentOf(26, 33).empty());
}

TEST_F(BattleInfo, TheEndClosesWhatTheDungeonFeaturesLeftOpen) {
    enter(kOtherDungeon, kVillage);
    UIManager::instance().showWindow(FbCountTimeWin::kWindowName);
    const std::vector<std::string> sideWindows = {"kfBossFubenSceneWin", "XianMoBattleSceneWin", "teamFbDataWin",
                                                  "luandouDataWin",      "quanminDataWin",       "ShiLianFuBen",
                                                  "xiuluoshilianlayer",  "BringUpFuBenWin",      "yaoshoulayer"};
    for (const auto& name : sideWindows) testsupport::showStandIn(name);
    testsupport::showStandIn("xianzongPracticeLayer");
    // Set beforehand, so that the checks below see the end clear it.
    yaoshoulieshamodel::instance().isGuideing = true;
    testsupport::GuideWaiting guide({instruct_index::MAIL});
    ASSERT_TRUE(guide.start());
    testsupport::StandInNotes notes;

    // Closes the window without the exit button or its confirm: the clean-up belongs to the
    // window's end and has to run however the window goes.
    UIManager::instance().hide_window(BattleInfoNode::kWindowName);
    step(1);
    EXPECT_FALSE(open(FbCountTimeWin::kWindowName));
    for (const auto& name : sideWindows) EXPECT_FALSE(open(name)) << name;
    EXPECT_TRUE(open("xianzongPracticeLayer")) << "the practice layer is only told to leave";
    EXPECT_EQ(notes.count("XzpModel::ExitXZP"), 1u);
    EXPECT_TRUE(yaoshoulieshamodel::instance().haveEnd);
    EXPECT_TRUE(yaoshoulieshamodel::instance().instruct);
    EXPECT_FALSE(yaoshoulieshamodel::instance().isGuideing);
    EXPECT_FALSE(Instruction::instance().isMAILInstruction()) << "the guide was left";
    EXPECT_EQ(notes.count("xiuluoshilianmodel::destroy"), 1u);
}

TEST_F(BattleInfo, LeavingACountDownDungeonHidesTheCountDownAndSkipsTheTerritoryCleanUp) {
    // Asked by id alone, before any entry. The field, 0, has to answer false like a dungeon
    // without the count-down.
    EXPECT_TRUE(FubenModel::showsCountDown(kCountDownDungeon));
    EXPECT_FALSE(FubenModel::showsCountDown(kOtherDungeon));
    EXPECT_FALSE(FubenModel::showsCountDown(0));

    enter(kCountDownDungeon, kVillage);
    testsupport::showStandIn("countDownWin");
    // The confirm is called directly with the id, so no dialog is opened first.
    BattleInfoNode::confirmExit(kCountDownDungeon);
    step(1);
    EXPECT_FALSE(open("countDownWin"));
    EXPECT_EQ(capture->sentOf(26, 33).size(), 1u);

    // Another dungeon keeps the activity count-down; ended on the entry into
    // the field, the territory window goes.
    enter(kOtherDungeon, kVillage);
    testsupport::showStandIn("countDownWin");
    // Ends the window of a dungeon that does not own the count-down, so a count-down shown by
    // something else must survive.
    UIManager::instance().hide_window(BattleInfoNode::kWindowName);
    step(1);
    EXPECT_TRUE(open("countDownWin"));
    UIManager::instance().hide_window("countDownWin");

    enter(kExpDungeon, kVillage);
    testsupport::showStandIn("lingdiDataWin");
    // The entry into the field ends the dungeon window by itself, with no confirm and no direct
    // close.
    enter(0, kVillage);
    step(1);
    EXPECT_FALSE(open(BattleInfoNode::kWindowName));
    EXPECT_FALSE(open("lingdiDataWin"));
}

TEST_F(BattleInfo, EachArrowFoldsItsPanelAwayAndBack) {
    enter(kExpDungeon, kVillage);
    // No kills are needed, only the message: it makes the wave panel visible, and its arrow with
    // it.
    expProgress(1, 0, 0, 0, 60);
    auto wave = panel("Panel_1");
    auto arrow = in<engine::Widget>("Panel_1", "arrow");
    ASSERT_TRUE(arrow->isVisible());
    const float x = wave->getPositionX();
    testsupport::tap(*arrow);
    // The panel slides, so its position is read only after the movement has had time to end.
    seconds(0.5f);
    EXPECT_FLOAT_EQ(wave->getPositionX(), x - BattleInfoNode::kCollapseDistance);
    EXPECT_FLOAT_EQ(arrow->getScaleX(), -1.0f);
    testsupport::tap(*arrow);
    // The arrow turns at the tap itself, before any frame has run; only the panel takes time.
    EXPECT_FLOAT_EQ(arrow->getScaleX(), 1.0f);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(wave->getPositionX(), x);
    // A third tap shows that the fold state really went back, and that the distance is not added
    // to a position already shifted.
    testsupport::tap(*arrow);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(wave->getPositionX(), x - BattleInfoNode::kCollapseDistance) << "and away again";
}

TEST_F(BattleInfo, WithoutAHeroTheWindowStaysInert) {
    // Created directly and not through the window manager, so the two windows do not replace each
    // other.
    auto made = GUIWindow::create<BattleInfoNode>(BattleInfoNode::kLayout);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isInert()) << "the scene has its hero";

    EntityManager::instance().fini(false);
    ASSERT_EQ(EntityManager::instance().get_player_avatar(), nullptr);
    // Whether the window is inert is settled as it is created, so the hero has to be gone before
    // this line.
    auto inert = GUIWindow::create<BattleInfoNode>(BattleInfoNode::kLayout);
    ASSERT_NE(inert, nullptr);
    EXPECT_TRUE(inert->isInert());
    // Calls the update methods directly; without a hero they must return before they show a panel
    // or start the count-down.
    inert->updateBattleInfo(1, 1, 1, 1, 60);
    inert->updateClimbLevelLeftTime(3, 60);
    EXPECT_FALSE(inert->seekWidgetByName("Panel_1")->isVisible());
    EXPECT_FALSE(inert->isCountingDown());
    // The button is still there and takes the tap, but an inert window must not open the exit
    // dialog.
    testsupport::tap(*inert->seekWidgetByName("exitBtn"));
    EXPECT_EQ(tips(), nullptr);
}

}  // namespace
