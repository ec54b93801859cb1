// The cross-server boss as a player meets it: the boss hall and its tabs,
// the boss tab's countdowns, rewards and go checks, the stage window inside
// the dungeon, the rankings and the end of a run, all through the messages
// a server sends and the taps a player makes.
#include <gtest/gtest.h>

#include <functional>

#include "common/ui/WindowNames.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMoveToKill.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "tests/crossboss/CrossBossFixture.h"
#include "tests/support/ScreenBox.h"

namespace crossbosstest {
namespace {

// The shipped week of activity 18: Monday, Wednesday and Friday, 22:00 to 22:30.
constexpr int kStartHour = 22;

// Turns a weekday (0 is Sunday) and a time of day into a server time in the seven days that start
// at the midnight of arenatest::kNow's own day. DateRecord counts weekdays from 1 for Sunday,
// hence d.wday - 1. For the day of kNow itself the result can lie before kNow. Days count as 86400
// seconds flat.
double weekAt(int wday, int hour, int minute, int second = 0) {
    const double base = arenatest::kNow;
    const DateRecord d = Utils::format_time_to_info(base);
    const double midnight = base - (d.hour * 3600.0 + d.min * 60.0 + d.sec);
    // The remainder keeps the sign of its left side in C++, so 7 is added before the second one.
    // From a Wednesday (d.wday 4) to Monday: (1 - 3) % 7 is -2, plus 7 gives 5 days ahead; the
    // same weekday gives 0.
    const int shift = ((wday - (d.wday - 1)) % 7 + 7) % 7;
    return midnight + shift * 86400.0 + hour * 3600.0 + minute * 60.0 + second;
}

// Tests of the hall and its boss tab. Most open the hall directly through UIManager and move with
// changeMode; openFromActivityHall takes the player's way in instead.
class KfBossHall : public CrossBossTest {
protected:
    // Finds the row of the activity, whose ids start at 1 while the list starts at 0, and runs its
    // click handler. The ASSERT leaves this helper alone and not the calling test, so a caller
    // must check hall() itself afterwards.
    void openFromActivityHall() {
        const auto& row = activitymodel::instance().getActivityLimiData()[kfBossFubenModel::kActivityId - 1];
        ASSERT_TRUE(row.click);
        EXPECT_TRUE(row.click(kfBossFubenModel::kActivityId)) << "the activity hall closes";
        settle();
    }
    // Needs an open hall that has the tag widget, as both pointers are dereferenced unchecked. The
    // number in the widget's name is the page index that currentIndex() reports.
    static engine::Widget& tab(int i) { return *hall()->seekWidgetByName("tag_" + std::to_string(i)); }
};

// The click passes through two pages: page 1 is built as the hall opens, then the boss tab is
// selected over it. Page 1 therefore still exists at the end but is hidden, and the request
// 183/149 must have gone out once despite the double step.
TEST_F(KfBossHall, TheActivityHallOpensTheFirstTabThenTheBossTab) {
    openFromActivityHall();
    ASSERT_NE(hall(), nullptr);
    EXPECT_NE(hall()->getLayerByIndex(1), nullptr) << "the hall always starts on tab 1";
    EXPECT_EQ(hall()->currentIndex(), kfBossFubenModel::kBossTab);
    ASSERT_NE(bossTab(), nullptr);
    EXPECT_EQ(hall()->getCurrentLayer(), bossTab());
    EXPECT_FALSE(hall()->getLayerByIndex(1)->getView()->isVisible());
    EXPECT_EQ(sentCount(183, 149), 1u) << "the boss tab asks for the last run once";
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<engine::Widget>(hall()->view).get(), "txt_3"), "洪荒巨兽");
}

// The pages of the features outside the client say that they are closed,
// under their title, as the player taps their tabs.
TEST_F(KfBossHall, TheOutsidePagesSayTheyAreClosed) {
    UIManager::instance().showWindow(winnames::kfBossHallWin);
    // The indices skip the boss tab and the camp tabs 4 and 5, which have tests of their own. The
    // hall opens on page 1, so the first tap selects the page that is already showing and must
    // leave it in place.
    for (const auto& [index, title] : {std::pair{1, "神魔遗迹"}, std::pair{2, "遗迹首领"}, std::pair{6, "神魔之战"}}) {
        SCOPED_TRACE(title);
        testsupport::tap(tab(index));
        ASSERT_EQ(hall()->currentIndex(), index);
        auto page = hall()->getCurrentLayer()->getView();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(textOf(page.get(), "pageTitle"), title);
        EXPECT_EQ(textOf(page.get(), "closedText"), "系统未开启");
    }
}

// The camp check belongs to the touch, not to the page change: a tap on tab 4 with camp 0 is
// refused with a notice, while changeMode(4) goes through with the same camp.
TEST_F(KfBossHall, OnlyATouchOnTheCampTabAsksForACamp) {
    hero()->setGuildCamp(0);
    UIManager::instance().showWindow(winnames::kfBossHallWin);
    testsupport::tap(tab(4));
    EXPECT_EQ(notices(), std::vector<std::string>{"请先加入阵营归属"});
    EXPECT_EQ(hall()->currentIndex(), 1) << "the page stays";
    // Pages are built when they are first selected, so a null layer proves that the refused tap
    // stopped before building anything.
    EXPECT_EQ(hall()->getLayerByIndex(4), nullptr);

    hall()->changeMode(4);  // the camp-post link's way in
    EXPECT_EQ(hall()->currentIndex(), 4);
    EXPECT_NE(hall()->getCurrentLayer(), nullptr);

    // Moving to tab 5 makes the next refusal visible in the index. Page 4 exists by now, so this
    // also shows that a built page does not open the way for a hero without a camp.
    testsupport::tap(tab(5));
    EXPECT_EQ(hall()->currentIndex(), 5);
    testsupport::tap(tab(4));
    EXPECT_EQ(hall()->currentIndex(), 5) << "a touch is still refused";
    hero()->setGuildCamp(2);
    testsupport::tap(tab(4));
    EXPECT_EQ(hall()->currentIndex(), 4);
    EXPECT_EQ(hall()->getLayerByIndex(4), hall()->getCurrentLayer()) << "the page built once is kept";
}

// Walks one boss tab through its states: no answer yet, before the start, during the run, after
// the end, another day's boss, and killed. The text depends on three inputs together: the server
// time, the activity state and the killed flag of the last answer.
TEST_F(KfBossHall, TheBossTabFollowsTheWeekAndTheLastAnswer) {
    // The clock and the activity state are set before the window opens, since the tab picks its
    // first boss from them. 21:00 is 3600 seconds before the 22:00 start, the figure expected
    // further down.
    GameModel::instance().setServerTime(weekAt(1, kStartHour - 1, 0));  // Monday, an hour before the run
    activity18(1);
    UIManager::instance().showWindow(winnames::kfBossHallWin);
    hall()->changeMode(kfBossFubenModel::kBossTab);
    ASSERT_NE(bossTab(), nullptr);
    EXPECT_EQ(bossTab()->currentSelectId(), 1) << "Monday's boss";
    EXPECT_EQ(tabText("nexTargetName"), "混沌巨兽");
    EXPECT_EQ(tabText("tiemText"), "远征结束：BOSS已被击杀") << "before any answer the boss counts as killed";
    auto go = bossTab()->getView() ? engine::seekWidgetByName(bossTab()->getView().get(), "goBtn") : nullptr;
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->isTouchEnabled()) << "a lost answer never locks the entry";

    // The last argument is the killed flag. With 0 the killed text gives way to the countdown, and
    // the two names of the last run fill the labels.
    winInfo("剑无双", "青云宗", 0);
    EXPECT_EQ(tabText("tiemText"), "下次远征倒计时：" + Utils::formatTime(3600, false));
    EXPECT_EQ(tabText("firstGuildNameText"), "仙宗：青云宗");
    EXPECT_EQ(tabText("firstGuildRoleNameText"), "剑无双");

    // Ten minutes into a run of thirty leaves 20 * 60 seconds, and with state 2 the text counts to
    // the end of the run instead of to its start.
    GameModel::instance().setServerTime(weekAt(1, kStartHour, 10));
    activity18(2);
    bossTab()->selectFuben(1);
    EXPECT_EQ(tabText("tiemText"), "远征进行中：" + Utils::formatTime(20 * 60, false));
    GameModel::instance().setServerTime(weekAt(1, kStartHour, 30));
    // The countdown text moves on with the game clock, so the jump to 22:30 shows after the next
    // one-second step; the extra tenth makes sure that step has happened.
    seconds(1.1);
    EXPECT_EQ(tabText("tiemText"), "本次远征结束");

    // Wednesday's boss counts to its own start, also while Monday's run is on.
    GameModel::instance().setServerTime(weekAt(1, kStartHour, 10));
    bossTab()->selectFuben(2);
    EXPECT_EQ(bossTab()->lastSelectId(), 1);
    // From Monday 22:10 to Wednesday 22:00 is two days less ten minutes: 172800 - 600 = 172200
    // seconds. The activity's state 2 belongs to Monday's run and must not turn this into a
    // running text.
    EXPECT_EQ(tabText("tiemText"), "下次远征倒计时：" + Utils::formatTime(2 * 86400 - 10 * 60, false));
    GameModel::instance().setServerTime(weekAt(3, kStartHour, 0));
    seconds(1.1);
    EXPECT_EQ(tabText("tiemText"), "本次远征开启");

    // The killed flag 1 wins over the clock, which stands at the start of Wednesday's run. Empty
    // names are shown as 暂无, and the picture for an empty place appears.
    winInfo("", "", 1);
    EXPECT_EQ(tabText("tiemText"), "远征结束：BOSS已被击杀");
    EXPECT_FALSE(go->isTouchEnabled()) << "dimmed while the answer says the boss is killed";
    EXPECT_EQ(tabText("firstGuildNameText"), "仙宗：暂无");
    EXPECT_EQ(tabText("firstGuildRoleNameText"), "暂无");
    EXPECT_TRUE(engine::seekWidgetByName(bossTab()->getView().get(), "noPeoplePic")->isVisible());
}

// Covers both faces of the boss tab: the labels of the reward rows, read in tree order, and the
// switch that shows one panel and hides the other.
TEST_F(KfBossHall, TheRewardPanelLabelsThePlaceRowsAndTheSwitchTogglesIt) {
    UIManager::instance().showWindow(winnames::kfBossHallWin);
    hall()->changeMode(kfBossFubenModel::kBossTab);
    auto view = bossTab()->getView();
    std::vector<std::string> labels;
    // Collects the labels depth first in child order, so the indices below check the order of the
    // rows as well as their texts. It is a std::function because the lambda has to call itself,
    // which it does through the reference it captures.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (n->getName() == "rankLabel") {
            if (auto t = dynamic_cast<engine::Text*>(n)) labels.push_back(t->getString());
        }
        for (const auto& c : n->getChildren()) walk(c.get());
    };
    walk(engine::seekWidgetByName(view.get(), "rewardScrollView").get());
    // Six rows per camp put the first camp at indices 0 to 5 and the second at 6 to 11. Index 3 is
    // thus the fourth row of the first camp, and index 11 the last row of the second.
    ASSERT_EQ(labels.size(), 12u) << "six rows of each camp";
    EXPECT_EQ(labels[0], "第1名");
    EXPECT_EQ(labels[3], "4~10名");
    EXPECT_EQ(labels[11], "21~50名");

    auto reward = engine::seekWidgetByName(view.get(), "rewardPanel");
    auto boss = engine::seekWidgetByName(view.get(), "bossPanel");
    EXPECT_FALSE(reward->isVisible());
    testsupport::tap(*engine::seekWidgetByName(view.get(), "switchBtn"));
    EXPECT_TRUE(reward->isVisible());
    EXPECT_FALSE(boss->isVisible());
    // The switch is labelled with the panel a tap leads to, not the one showing: "Boss" while the
    // rewards are visible and 奖励 while the boss is.
    EXPECT_EQ(tabText("switchText"), "Boss");
    testsupport::tap(*engine::seekWidgetByName(view.get(), "switchBtn"));
    EXPECT_TRUE(boss->isVisible());
    EXPECT_EQ(tabText("switchText"), "奖励");
}

// The three checks run in a fixed order and the first that fails gives the one notice. The request
// 183/150 goes out when none of them fails.
TEST_F(KfBossHall, TheGoButtonChecksTheActivitySectAndCampInOrder) {
    UIManager::instance().showWindow(winnames::kfBossHallWin);
    hall()->changeMode(kfBossFubenModel::kBossTab);
    winInfo("剑无双", "青云宗", 0);
    auto go = engine::seekWidgetByName(bossTab()->getView().get(), "goBtn");
    // The button is dimmed while the activity is closed; a press that reaches it still checks.
    go->setTouchEnabled(true);
    hero()->setGuildId(0);
    hero()->setGuildCamp(0);
    struct Step {
        int state;
        std::int64_t sect;
        int camp;
        const char* notice;
    };
    // Each step satisfies the condition that stopped the step before it. State 3 fails although
    // sect and camp are missing too, state 2 then fails on sect 0, and sect 1001 fails on camp 0.
    // A different order of checks would show another notice.
    for (const Step& s : {Step{3, 0, 0, "活动没有开启"}, Step{2, 0, 0, "请先加入仙宗"}, Step{2, 1001, 0, "请先选择阵营"}}) {
        // Notices pile up between presses, so they are cleared to let the comparison demand
        // exactly one per step.
        CenterNotice::clearAll();
        activity18(s.state);
        hero()->setGuildId(s.sect);
        hero()->setGuildCamp(s.camp);
        // This comes after activity18 because a change of the activity's state can dim the button
        // again, and the tap would then reach nothing.
        go->setTouchEnabled(true);
        testsupport::tap(*go);
        EXPECT_EQ(notices(), std::vector<std::string>{s.notice});
    }
    // Counted over all three refused presses, before the camp is set, so the single message
    // expected below belongs to the accepted press.
    EXPECT_EQ(sentCount(183, 150), 0u);
    hero()->setGuildCamp(1);
    CenterNotice::clearAll();
    testsupport::tap(*go);
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(sentCount(183, 150), 1u);
}

// The second boss has fewer skills than the view has icons, so one selection covers both cases:
// icon 2 is filled and visible, icon 3 has no skill and is hidden.
TEST_F(KfBossHall, ASkillIconOpensItsTipAndMissingSkillsAreHidden) {
    UIManager::instance().showWindow(winnames::kfBossHallWin);
    hall()->changeMode(kfBossFubenModel::kBossTab);
    bossTab()->selectFuben(2);  // two skills
    auto view = bossTab()->getView();
    EXPECT_TRUE(engine::seekWidgetByName(view.get(), "monsterSkill_2")->isVisible());
    EXPECT_FALSE(engine::seekWidgetByName(view.get(), "monsterSkill_3")->isVisible());
    testsupport::tap(*engine::seekWidgetByName(view.get(), "monsterSkill_1"));
    EXPECT_NE(UIManager::instance().find_window(SkillTips::kWindowName), nullptr);
    auto strip = std::dynamic_pointer_cast<engine::ScrollView>(engine::seekWidgetByName(view.get(), "ScrollView"));
    ASSERT_NE(strip, nullptr);
    // The scrolled content must be at least as wide as the strip itself, also with as few as two
    // skills.
    EXPECT_GE(strip->getInnerContainerSize().width, strip->getContentSize().width);
}

// ---- the stage window ----

class KfBossStages : public CrossBossTest {};

// A stage message opens the window if needed and picks its panel. Stages 1, 7 and 0 cover a known
// stage, an unknown one that is ignored, and the one that hides the panel and leaves the scene
// index at 0.
TEST_F(KfBossStages, TheFirstStageMessageOpensTheWindowOnItsPanel) {
    activity18(3);
    stage(1);
    auto win = stageWin();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(winWidget(win, "panel1")->isVisible());
    EXPECT_FALSE(winWidget(win, "panel2")->isVisible());
    EXPECT_EQ(winText(win, "downCount"), "00:00:00") << "the activity is not running";
    EXPECT_EQ(winText(win, "myJifenText1"), "我的积分:0");
    score(35);
    // This label is numbered for stage 2 while panel 1 is showing: a score message also updates
    // the label of a hidden panel, so a later stage does not start with an old score.
    EXPECT_EQ(winText(win, "myJifenText2"), "我的积分:35");
    stage(7);
    EXPECT_TRUE(winWidget(win, "panel1")->isVisible()) << "an unknown stage changes nothing";
    stage(0);
    EXPECT_FALSE(winWidget(win, "panel1")->isVisible());
    EXPECT_EQ(model().currentSceneIndex(), 0);
}

// The two buffs store their bonus on different scales and each display applies its own factor to
// reach a percentage. Mixing up the factors would be wrong by 10000 times.
TEST_F(KfBossStages, TheStageBuffsScaleTheSameValueApart) {
    stage(1);
    auto win = stageWin();
    // The body is the wave number and then the buff level. Level 2 holds 1000, shown as 10%; level
    // 9 has no entry and has to read 0% rather than fail or keep the old text.
    send(151, Body().u8(5).i8(2));
    EXPECT_EQ(winText(win, "waveNum"), "5");
    EXPECT_EQ(winText(win, "buffAddNum"), "10%") << "1000 / 100";
    send(151, Body().u8(6).i8(9));
    EXPECT_EQ(winText(win, "buffAddNum"), "0%") << "no such level";
    // Stage 2: two own-camp targets beaten give level 2 of the camp buff (0.1 x 100).
    targets({{30, 36, 1, 1, 5103}, {36, 32, 1, 1, 5104}, {42, 28, 2, 1, 5105}});
    EXPECT_EQ(winText(win, "buffAddNum2"), "10%");
    // Level 1 in both scales: buff 302 holds 0.05, times 100 is 5, and buff 301 holds 500, times
    // 0.01 is 5 as well.
    EXPECT_EQ(kfBossFubenSceneWin::buffBonus(302, 1, 100.0), "5%");
    EXPECT_EQ(kfBossFubenSceneWin::buffBonus(301, 1, 0.01), "5%");
}

// The rows of a target list carry no slot number; their position decides. A list of one row
// therefore lands in slot 1 and must leave slots 2 and 3 as they were.
TEST_F(KfBossStages, AOneRowTargetUpdateChangesTheFirstSlotOnly) {
    stage(2);
    auto win = stageWin();
    // A row holds a position, the camp, the beaten flag and the monster id. Camp 2 reads 魔 and
    // camp 0 reads 暂无, so the three rows show a standing, a beaten and an unowned target.
    targets({{30, 36, 1, 0, 5103}, {36, 32, 2, 1, 5104}, {42, 28, 0, 0, 5105}});
    EXPECT_EQ(winText(win, "xainzhongText2"), "阵营：魔");
    EXPECT_EQ(winText(win, "xainzhongText3"), "阵营：暂无");
    EXPECT_TRUE(winWidget(win, "beKillPic2")->isVisible());
    auto go2 = std::dynamic_pointer_cast<engine::Button>(winWidget(win, "goBtn2"));
    EXPECT_EQ(go2->getTitleText(), "镇魔石像");
    // Monster 5104 is the one slot 2 already shows. The row still goes to slot 1, which shows that
    // slots are filled by position and not matched by id.
    targets({{31, 37, 2, 1, 5104}});
    EXPECT_EQ(winText(win, "xainzhongText1"), "阵营：魔");
    EXPECT_TRUE(winWidget(win, "beKillPic1")->isVisible());
    EXPECT_EQ(winText(win, "xainzhongText2"), "阵营：魔") << "kept";
    EXPECT_EQ(winText(win, "xainzhongText3"), "阵营：暂无") << "kept";
    EXPECT_EQ(go2->getTitleText(), "镇魔石像") << "kept";
}

// What the claim button does depends on the owner: without one the hero walks to the boss and
// nothing is sent, with an owner of another camp the claim 183/157 goes out, and with an owner of
// the hero's camp the button gives way to a text.
TEST_F(KfBossStages, TheClaimButtonWalksToTheBossUntilACampOwnsIt) {
    stage(3);
    auto win = stageWin();
    testsupport::tap(*winWidget(win, "getGuishuBtn"));
    EXPECT_EQ(win->thirdBossIndex(), model().getBossIndexByWday()) << "the boss of the current or next run";
    EXPECT_EQ(sentCount(183, 157), 0u);

    boss(80, "云深处", 2);
    EXPECT_EQ(winText(win, "currentBossHpText"), "洪荒巨兽剩余血量：80%");
    EXPECT_EQ(winText(win, "guishuGuildText"), "归属阵营：魔");
    EXPECT_EQ(winText(win, "guishuRoleText"), "当前归属人：云深处");
    EXPECT_FALSE(model().isMyGuishu());
    testsupport::tap(*winWidget(win, "getGuishuBtn"));
    EXPECT_EQ(sentCount(183, 157), 1u) << "the owner is contested";

    boss(60, "青云子", 1);
    EXPECT_TRUE(model().isMyGuishu());
    EXPECT_FALSE(winWidget(win, "getGuishuBtn")->isVisible());
    EXPECT_TRUE(winWidget(win, "myGuishuText")->isVisible());
    // An empty owner with camp 0 takes the ownership back: the button returns and the label falls
    // back to 暂无, while the boss still has 40% of its health.
    boss(40, "", 0);
    EXPECT_FALSE(model().isMyGuishu());
    EXPECT_TRUE(winWidget(win, "getGuishuBtn")->isVisible());
    EXPECT_EQ(winText(win, "guishuRoleText"), "当前归属人：暂无");

    // A hero without a camp never owns the boss, even of camp 0.
    hero()->setGuildCamp(0);
    boss(40, "无名", 0);
    EXPECT_FALSE(model().isMyGuishu());
}

// The player contests another camp's owner, but the ownership went
// meanwhile: the server answers the claim with owner handle 0, no figure.
// Stage 3 then shows the boss with no owner (no camp, 暂无), keeps the claim
// button, and the hero goes for the boss rather than after a figure under
// handle 0.
TEST_F(KfBossStages, AClaimAnsweredWithHandleZeroShowsNoOwnerAndGoesForTheBoss) {
    stage(3);
    auto win = stageWin();
    ASSERT_NE(win, nullptr);
    boss(70, "云深处", 2);
    testsupport::tap(*winWidget(win, "getGuishuBtn"));
    ASSERT_EQ(sentCount(183, 157), 1u) << "the owner is contested";
    // Drops the actions the tap may have left waiting, so that what the hero does next comes from
    // the server's answer.
    hero()->getActionManager().clean_waiting_queue();
    send(157, Body().u16(0).u16(0).u64(0));
    EXPECT_EQ(winText(win, "guishuGuildText"), "归属阵营：暂无");
    EXPECT_EQ(winText(win, "guishuRoleText"), "当前归属人：暂无");
    EXPECT_EQ(winText(win, "currentBossHpText"), "洪荒巨兽剩余血量：70%") << "the boss's health stays";
    EXPECT_TRUE(winWidget(win, "getGuishuBtn")->isVisible());
    EXPECT_FALSE(winWidget(win, "myGuishuText")->isVisible());
    EXPECT_FALSE(model().isMyGuishu());
    EXPECT_EQ(win->thirdBossIndex(), model().getBossIndexByWday()) << "the walk to the boss of the run";
    const auto& actions = hero()->getActionManager();
    // The cast gives null when there is no current action or it is of another kind. The check
    // below thus fails for one case alone: a chase whose target handle is 0. A chase without a
    // handle passes, since an empty optional does not equal one that holds 0.
    const auto* chase = dynamic_cast<const ActionMoveToKillTarget*>(actions.getCurrAction().get());
    EXPECT_FALSE(chase && chase->getTargetHandle() == std::optional<std::int64_t>(0))
        << "the hero chases the figure under handle 0";
    // The next claim walks to the boss again: nobody to contest.
    testsupport::tap(*winWidget(win, "getGuishuBtn"));
    EXPECT_EQ(sentCount(183, 157), 1u);
}

TEST_F(KfBossStages, TheRunsCountdownReadsTheGameClock) {
    // 22:29:50 leaves ten seconds of the run. After 3.05 seconds seven are left, the small extra
    // carrying the clock past the third step.
    GameModel::instance().setServerTime(weekAt(1, kStartHour, 29, 50));
    activity18(2);
    stage(1);
    auto win = stageWin();
    EXPECT_EQ(winText(win, "downCount"), "00:00:10");
    seconds(3.05);
    EXPECT_EQ(winText(win, "downCount"), "00:00:07");
    // 11.05 seconds have now passed, more than the ten that were left. The text must stop at zero
    // instead of going negative, and the countdown must have ended itself.
    seconds(8.0);
    EXPECT_EQ(winText(win, "downCount"), "00:00:00");
    EXPECT_FALSE(win->counting());
}

// Score, owner and target messages do not open the stage window; they update the model. When a
// stage message opens it later, the window draws the stored score 12 without a new message.
TEST_F(KfBossStages, MessagesForClosedWindowsAreDroppedButTheFieldsKept) {
    score(12);
    boss(50, "青云子", 1);
    targets({{1, 1, 1, 1, 5103}});
    EXPECT_EQ(stageWin(), nullptr);
    EXPECT_EQ(model().myJifen(), 12);
    EXPECT_TRUE(model().isMyGuishu());
    stage(2);
    EXPECT_EQ(winText(stageWin(), "myJifenText2"), "我的积分:12");
}

TEST_F(KfBossStages, AMalformedTargetListShowsTheBannerAndPlayGoesOn) {
    stage(2);
    // The list announces 100 rows but carries four bytes, so reading runs off the end of the body.
    // The error must stay within this one message: it is logged, and the score sent next still
    // reaches the window.
    capture->peer.send(183, 152, Body().i8(100).i32(1).bytes());
    settle();
    EXPECT_TRUE(log->contains("PacketDispatcher Error Begin"));
    score(5);
    EXPECT_EQ(winText(stageWin(), "myJifenText2"), "我的积分:5");
}

// ---- rankings and the end ----

class KfBossRanks : public CrossBossTest {
protected:
    static std::shared_ptr<kfBossFubenRankWin> hallRank() { return kfBossFubenRankWin::find(); }
    static std::shared_ptr<kfBossFubenSceneRankWin> sceneRankWin() { return kfBossFubenSceneRankWin::find(); }
    // Searches within one row, because each row repeats the same widget names and a search from
    // the window could not tell them apart. The raw pointer is null for an unknown name and stays
    // valid as long as the row holds the widget.
    static engine::Widget* rowWidget(const engine::WidgetPtr& row, std::string_view name) {
        return engine::seekWidgetByName(row.get(), name).get();
    }
};

// Each tab asks for its list when it is shown: 183/154 on opening and 183/155 on the tap. The
// first three places show a medal in place of a number, hence the checks on index 2 (third) and
// index 3 (fourth).
TEST_F(KfBossRanks, TheHallRankingShowsMedalsAndTheOwnPlaceOnlyOnTheOwnershipTab) {
    UIManager::instance().showWindow(winnames::kfBossFubenRankWin);
    EXPECT_EQ(sentCount(183, 154), 1u);
    auto win = hallRank();
    countRank(154, {{"剑无双", 12}, {"风轻扬", 10}, {"白衣客", 9}, {"青云子", 7}});
    ASSERT_EQ(win->rows().size(), 4u);
    EXPECT_TRUE(rowWidget(win->rows()[2], "rankImage")->isVisible());
    EXPECT_FALSE(rowWidget(win->rows()[2], "rankNum")->isVisible());
    EXPECT_FALSE(rowWidget(win->rows()[3], "rankImage")->isVisible());
    EXPECT_EQ(textOf(win->rows()[3].get(), "rankNum"), "4");
    EXPECT_FALSE(winWidget(win, "Panel_myRank")->isVisible()) << "tab 1 shows no own place";
    EXPECT_FALSE(winWidget(win, "noRankText")->isVisible());

    testsupport::tap(*winWidget(win, "tag_2"));
    EXPECT_EQ(sentCount(183, 155), 1u);
    EXPECT_EQ(winText(win, "title_num_text"), "归属次数");
    // The hero 青云子 stands second with a count of 2, so place and count both read "2".
    countRank(155, {{"剑无双", 3}, {"青云子", 2}});
    EXPECT_TRUE(winWidget(win, "Panel_myRank")->isVisible());
    EXPECT_EQ(winText(win, "Text_my_rank"), "2");
    EXPECT_EQ(winText(win, "Text_my_cengshu"), "2");
    countRank(155, {{"剑无双", 3}, {"青云子", 0}});
    EXPECT_TRUE(winWidget(win, "noRankText")->isVisible()) << "an own count of 0 is no place";
    EXPECT_FALSE(winWidget(win, "Panel_myRank")->isVisible());
}

// The scene list mixes players of several servers, where names can repeat. The own place must come
// from the id, and rows, rewards and own place must agree on the position in the list.
TEST_F(KfBossRanks, TheSceneRankingFindsTheHeroByItsIdAndShowsThePlaceRewards) {
    // The score arrives before the window exists and is read from the model later: with an empty
    // list the hero has no place but still sees 88.
    score(88);
    UIManager::instance().showWindow(winnames::kfBossFubenSceneRankWin);
    ASSERT_EQ(sentCount(183, 158), 1u);
    EXPECT_EQ(capture->sentOf(183, 158).front().body, std::vector<std::uint8_t>{20});
    auto win = sceneRankWin();
    EXPECT_EQ(winText(win, "jifenTips"), "击杀敌对阵营玩家获得：5积分，助攻：1积分");
    sceneRank({});
    EXPECT_EQ(winText(win, "Text_my_rank"), "未上榜");
    EXPECT_EQ(winText(win, "Text_my_cengshu"), "88") << "the score of 183/156";

    const int me = hero()->getID();
    std::vector<ScoreRow> rows;
    for (int i = 1; i <= 52; ++i) rows.push_back({7, 90000 + i, 500 - i, "玩家" + std::to_string(i)});
    rows[1].name = "青云子";  // another server's player of the hero's name, 2nd
    // The score 300 is far below the neighbours' 495 and 493. The place expected is still 6, so it
    // follows the order the server sent and the client does not sort again.
    rows[5] = {1, me, 300, "青云子"};  // the hero, 6th
    sceneRank(rows);
    ASSERT_EQ(win->rows().size(), 52u);
    EXPECT_EQ(winText(win, "Text_my_rank"), "6") << "the record of the hero's id, not of its name";
    // Counts the reward icons in a row. Index 3 is place 4 and index 9 is place 10, the two ends
    // of the row 4 to 10; index 50 is place 51, just past the last row, 21 to 50.
    auto rewardOf = [&](std::size_t row) { return rowWidget(win->rows()[row], "rewardPanel")->getChildren().size(); };
    EXPECT_EQ(rewardOf(3), 1u);
    EXPECT_EQ(rewardOf(9), 1u);
    EXPECT_EQ(rewardOf(50), 0u) << "rank 51 earns nothing";
    EXPECT_EQ(winWidget(win, "myRewardPanel")->getChildren().size(), 1u);
}

TEST_F(KfBossRanks, BothRankingsStackTheirRowsFiveApartInsideTheList) {
    // Shared by both windows. An ASSERT in here leaves the lambda and not the test, so the second
    // window is checked even when the first one fails.
    auto check = [](const std::shared_ptr<GUIWindow>& win, std::size_t count, const char* which) {
        auto list = win->seekWidgetByName<engine::ListView>("listView");
        ASSERT_NE(list, nullptr) << which;
        // Lays the rows out at once; the boxes measured below depend on their final positions.
        list->refreshView();
        const auto& rows = list->getItems();
        ASSERT_EQ(rows.size(), count) << which;
        const engine::Rect listBox = testsupport::screenBox(*list);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const engine::Rect box = testsupport::screenBox(*rows[i]);
            EXPECT_GE(box.getMinX(), listBox.getMinX() - 0.5f) << which << " row " << i + 1;
            EXPECT_LE(box.getMaxX(), listBox.getMaxX() + 0.5f) << which << " row " << i + 1;
            if (i + 1 < rows.size()) {
                // Screen y grows upwards and the rows run downwards, so the gap is the lower edge
                // of a row minus the upper edge of the next. The last row has no neighbour and is
                // left out.
                EXPECT_FLOAT_EQ(box.getMinY() - testsupport::screenBox(*rows[i + 1]).getMaxY(), 5)
                    << which << " rows " << i + 1 << " and " << i + 2;
            }
        }
    };
    UIManager::instance().showWindow(winnames::kfBossFubenRankWin);
    countRank(154, {{"剑无双", 12}, {"风轻扬", 10}, {"白衣客", 9}, {"青云子", 7}});
    check(hallRank(), 4, "hall");
    UIManager::instance().showWindow(winnames::kfBossFubenSceneRankWin);
    std::vector<ScoreRow> rows;
    for (int i = 1; i <= 6; ++i) rows.push_back({7, 90000 + i, 500 - i, "玩家" + std::to_string(i)});
    sceneRank(rows);
    check(sceneRankWin(), 6, "scene");
}

// The end message carries the owning camp and the hero's rank. The result waits a second before it
// opens, so it must be absent right after the message and present after 1.1 seconds.
TEST_F(KfBossRanks, TheEndOfALostRunOpensTheResultASecondLater) {
    send(159, Body().i8(0).u8(0));
    EXPECT_EQ(ResultWin::find(), nullptr);
    seconds(1.1);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->slots().empty()) << "rank 0 earns nothing";
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("title5Text")->getString(),
              "很遗憾,您所在阵营未获得最终归属！获得如下奖励\n（奖励通过邮件发放）");
    // The first result is hidden before the second message, so the slots checked afterwards belong
    // to the second run.
    UIManager::instance().hide_window(ResultWin::kWindowName);

    // Camp 1 is the hero's own, which selects the rewards of the owning camp, and rank 10 is the
    // last place of the row 4 to 10, so its upper end counts as inside.
    send(159, Body().i8(1).u8(10));
    seconds(1.1);
    ASSERT_NE(ResultWin::find(), nullptr);
    ASSERT_EQ(ResultWin::find()->slots().size(), 1u);
    EXPECT_EQ(ResultWin::find()->slots().front()->getAwardData()->id, 8612) << "the owning camp's row 4 to 10";
}

}  // namespace
}  // namespace crossbosstest
