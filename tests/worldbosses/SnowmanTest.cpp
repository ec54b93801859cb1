// The new-year beast against the loopback game-server peer: the round's
// progress and the challenge rule, the event window, the damage panel with
// the hero's own line and the trip to the beast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"
#include "gamecore/systems/snowman/view/SnowmanActivityWin.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/activity/ActivityTest.h"
#include "tests/support/DungeonEntry.h"

namespace {

using activitytest::Body;
using testsupport::SentFrame;

// Sends the model the messages a server would send, under 191, and reads the results from the
// model, the windows and the captured requests.
class Snowman : public activitytest::Activity {
protected:
    void SetUp() override {
        Activity::SetUp();
        // The model is a singleton, so whatever an earlier test left is dropped before the
        // protocol is set up again.
        model().fini();
        model().init_protocol();
        // The tests count sent frames exactly, so anything sent during the set-up must not be
        // among them.
        capture->clearSent();
    }
    void TearDown() override {
        // The windows, the auto run and the model belong to singletons that outlive the fixture;
        // what is not undone here would reach the next test.
        testsupport::leaveToNoScene();
        UIManager::instance().hide_window(winnames::SnowmanActivityWin);
        UIManager::instance().hide_window(KillSnowBossWin::kWindowName);
        TaskModel::instance().stopAutoRun();
        model().fini();
        Activity::TearDown();
    }
    static SnowmanActivityModel& model() { return SnowmanActivityModel::instance(); }
    // The last three values are what the tests vary: the count reached so far, the round and the
    // hero's own contribution. Everything before them stays fixed.
    void winData(std::int32_t exp, int round, std::int32_t mine) {
        // One contribution tier: ranks 1 to 3 get 5 of item 39203.
        send(191, 70, Body().u8(1).i32(1).i32(3).i8(1).u8(1).i32(5).i32(39203).u8(0).i32(exp).i32(round).i32(mine));
    }
    struct Hurt {
        std::int32_t roleId;
        int rank;
        std::string name;
        std::int32_t hurt;
    };
    void hurts(const std::vector<Hurt>& rows) {
        Body b;
        // The row count travels in one byte, so a list may have at most 255 rows; a longer one
        // would announce a wrong number.
        b.u8(static_cast<std::uint8_t>(rows.size()));
        for (const auto& r : rows) b.i32(r.roleId).u8(static_cast<std::uint8_t>(r.rank)).str(r.name).i32(r.hurt);
        send(191, 71, b);
    }
};

TEST_F(Snowman, TheTargetDecidesTheChallengeAndThePercent) {
    // The target is read from the table, so the test follows a change there. A missing value
    // becomes 0 and stops at the next line.
    const int target = SnowmanActivityModel::getSnowmanProConf(1).contributeVal.value_or(0);
    ASSERT_GT(target, 0);
    UIManager::instance().showWindow(winnames::SnowmanActivityWin);
    auto win = SnowmanActivityWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(191, 70).size(), 1u);
    EXPECT_EQ(capture->sentOf(191, 72).size(), 1u) << "shown: the data, then the ranking";
    EXPECT_EQ(win->text("rate_txt"), "0%");
    winData(target, 1, 7);
    EXPECT_TRUE(model().canChallenge()) << "equal counts";
    EXPECT_TRUE(win->challengeMark());
    EXPECT_EQ(win->text("my_contribute"), "我的贡献：7");
    EXPECT_EQ(win->text("rate_txt"), "100%");
    // One below the target, the other side of the limit: the target itself is enough, target - 1
    // is not.
    winData(target - 1, 1, 0);
    EXPECT_FALSE(model().canChallenge());
    EXPECT_FALSE(win->challengeMark());
    win->clickChallenge();
    EXPECT_FALSE(TaskModel::instance().getPendingRun().has_value()) << "below the target: only the toast";
}

TEST_F(Snowman, PercentRoundsUpAndIsNotCapped) {
    UIManager::instance().showWindow(winnames::SnowmanActivityWin);
    auto win = SnowmanActivityWin::find();
    ASSERT_EQ(model().getTotalExpNum(), 100);
    winData(150, 1, 0);
    // 150 of 100 reads 150% in the text, while the bar stops at 100.
    EXPECT_EQ(win->text("rate_txt"), "150%");
    EXPECT_FLOAT_EQ(win->barPercent(), 100.0f);
    // The table has no round 99. The target then falls back to 1 instead of 0, so a single
    // contribution already allows the challenge.
    winData(0, 99, 0);
    EXPECT_EQ(model().getTotalExpNum(), 1) << "a round without a row counts with the target 1";
    winData(1, 99, 0);
    EXPECT_TRUE(model().canChallenge());
}

TEST_F(Snowman, OneOfThreeReadsThirtyFourPercent) {
    UIManager::instance().showWindow(winnames::SnowmanActivityWin);
    auto win = SnowmanActivityWin::find();
    winData(1, 3, 0);
    ASSERT_EQ(model().getTotalExpNum(), 3) << "the third round's target";
    // 1 of 3 is 33.3 percent, shown as 34. Rounding to the nearest would give 33, so this pins the
    // rounding up.
    EXPECT_EQ(win->text("rate_txt"), "34%");
}

TEST_F(Snowman, TheDamagePanelFindsTheHerosOwnLine) {
    const std::int32_t me = EntityManager::instance().get_player_avatar()->getID();
    hurts({{501, 1, "青云子", 12345}, {me, 2, "我", 9999}, {502, 3, "白露", 800}});
    auto win = std::dynamic_pointer_cast<KillSnowBossWin>(UIManager::instance().find_window(KillSnowBossWin::kWindowName));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->text("name_1"), "青云子");
    // From 10000 on the damage is shown in units of 万 with one decimal: 12345 becomes 1.2万, while
    // 9999 stays as it is.
    EXPECT_EQ(win->text("hurt_1"), "1.2万");
    EXPECT_EQ(win->text("hurt_2"), "9999");
    EXPECT_EQ(win->text("my_hurt"), "9999") << "the hero second on the list";
    EXPECT_EQ(win->text("my_rank"), "2");
    hurts({{501, 1, "青云子", 12345}, {502, 2, "白露", 800}, {503, 3, "寒川", 700}});
    EXPECT_EQ(win->text("my_hurt"), "0");
    EXPECT_EQ(win->text("my_rank"), "未上榜");
    // The hero is in the fourth row but carries rank 9. The line is found by role id, and the rank
    // comes from the message, not from the row's position.
    hurts({{501, 1, "青云子", 12345}, {502, 2, "白露", 800}, {503, 3, "寒川", 700}, {me, 9, "我", 50}});
    EXPECT_EQ(win->text("my_rank"), "9") << "row 4 is the hero's own";
    // A shorter list after a longer one: rows without data must be blanked, or the names of the
    // last list would stay.
    hurts({{501, 1, "青云子", 12345}});
    EXPECT_EQ(win->text("name_2"), "") << "missing rows are empty";
}

TEST_F(Snowman, AMonsterLeavingClosesThePanelAndTheNextListReopensIt) {
    hurts({{501, 1, "青云子", 100}});
    auto win = std::dynamic_pointer_cast<KillSnowBossWin>(UIManager::instance().find_window(KillSnowBossWin::kWindowName));
    ASSERT_NE(win, nullptr);
    Entity monster(9001, EntityConfig::TYPE_MONSTER);
    win->onEntityOut(monster);
    // Checks only that the panel is out of sight, which holds whether it was hidden or closed.
    EXPECT_FALSE(UIManager::instance().findVisibleView(KillSnowBossWin::kWindowName)) << "the panel gave way";
    hurts({{501, 1, "青云子", 200}});
    EXPECT_TRUE(UIManager::instance().findVisibleView(KillSnowBossWin::kWindowName)) << "the next list reopens it";
}

TEST_F(Snowman, TheTripTeleportsAndWalksOnAfterTheEntry) {
    const auto row = SnowmanActivityModel::getSnowmanProConf(1);
    winData(row.contributeVal.value_or(1), 1, 0);
    // Enters a scene other than the beast's, 1002 when the goal is 1001, so that the trip has to
    // change scenes and leaves a pending run to look at.
    testsupport::enterWorldScene(row.sceneId + 1);
    model().gotoKillSnowBoss();
    const auto& pending = TaskModel::instance().getPendingRun();
    ASSERT_TRUE(pending.has_value());
    // Round 1 of the table: the boss 5708 at (44, 28) of scene 1001.
    EXPECT_EQ(pending->goalSceneId, 1001);
    EXPECT_EQ(pending->first, 44.0f);
    EXPECT_EQ(pending->param2, 5708);
}

TEST_F(Snowman, TheLevelCheckAddsTheHudButtonWhileTheEventRuns) {
    auto* hud = MainPanel::find().get();
    ASSERT_NE(hud, nullptr);
    hero()->setLevel(140);
    ASSERT_TRUE(GameSysModel::instance().isSysEnabled(SystemIDS::siSnowMan));
    model().checkIsOpen();
    EXPECT_FALSE(model().buttonHeld()) << "no record of the event";
    YunyingRecord r;
    r.id = SnowmanActivityModel::id;
    // The event began a minute ago and ends in an hour, so the present moment lies well inside it.
    r.startTime = now() - 60;
    r.endTime = now() + 3600;
    yunyingtimemodel::instance().setRecord(r);
    model().checkIsOpen();
    EXPECT_TRUE(model().buttonHeld());
    EXPECT_TRUE(hud->findSecondRowBtn(OperationalActivitiesConfig::SNOWMAN));
    // A second check while the button is already held must leave it held.
    model().checkIsOpen();
    EXPECT_TRUE(model().buttonHeld()) << "one button";
    yunyingtimemodel::instance().reset();
}

TEST_F(Snowman, TheResetForgetsTheRound) {
    winData(50, 2, 9);
    model().fini();
    EXPECT_EQ(model().getCurExpNum(), 0);
    // The round goes back to 1, not to 0 like the counts. TearDown calls fini once more, so a
    // repeated call has to be harmless.
    EXPECT_EQ(model().getCurRound(), 1);
    EXPECT_EQ(model().getMyContribute(), 0);
    EXPECT_TRUE(model().getRankData().empty());
}

TEST_F(Snowman, AnItemTapUsesAnOwnedItem) {
    UIManager::instance().showWindow(winnames::SnowmanActivityWin);
    auto win = SnowmanActivityWin::find();
    EXPECT_FALSE(win->itemMark(1));
    EXPECT_EQ(win->text("rate_txt"), "0%");
    // The hero owns none of the first item, so the tap must not send the 191, 73 request.
    win->clickItem(1);
    EXPECT_TRUE(capture->sentOf(191, 73).empty()) << "none owned: no use";
}

}  // namespace
