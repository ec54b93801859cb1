// The daily half of the activity model: the daily rows, the hall's HUD dot,
// the guide highlight on the HUD's activity button, the chat strip's icon,
// the activeness targets, the claimed boxes and the dungeon counts.
#include <gtest/gtest.h>

#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/TeamFbModel.h"
#include "outside/xiuluoshilianmodel.h"
#include "tests/activity/ActivityTest.h"

namespace {

using activitytest::Activity;
using activitytest::Body;

// Fixture for the daily rows. Tests feed the model through fake server messages or by setting
// neighbouring singletons directly, then read back the dot, the icon or the sent requests.
class Daily : public Activity {
protected:
    // The base fixture must be up before Init, which works on the model it provides.
    void SetUp() override {
        Activity::SetUp();
        model().Init();
    }
    // These singletons outlive a test, so entries, a clearable trial or a waiting quest left here
    // would light the dot or the highlight in the next one. The base teardown runs last.
    void TearDown() override {
        TeamFbModel::instance().setLeftCount(0);
        xiuluoshilianmodel::instance().setCanGetReward(false);
        TaskModel::instance().deleteDisableTask();
        Activity::TearDown();
    }
    // Packs the rows as the server does: a u8 length, then an i8 id, i16 entries left and i16
    // maximum for each row. The casts narrow silently, so ids must stay within 127.
    void counts(const std::vector<activitymodel::FubenCount>& list) {
        Body b;
        b.u8(static_cast<std::uint8_t>(list.size()));
        for (const auto& c : list) b.i8(static_cast<std::int8_t>(c.id)).i16(static_cast<std::int16_t>(c.cishu)).i16(static_cast<std::int16_t>(c.maxCishu));
        send(26, 115, b);
    }
};

TEST_F(Daily, TheDailyTableHoldsFourteenRowsWithTheirFirstThreeAsGiven) {
    const auto& rows = model().GetDailyCfg();
    ASSERT_EQ(rows.size(), 14u);
    // Ids start at 1 and follow the table order, so rows[1] is row 2.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(rows[0].name, "进阶副本");
    EXPECT_EQ(rows[0].act_type, 2);
    EXPECT_EQ(rows[1].max_cishu(), 3) << "the team dungeons' daily allowance";
    // The maximum is a callable, and -1 stands for no limit, which the hall shows as text instead
    // of a count.
    EXPECT_EQ(rows[2].max_cishu(), -1);
    EXPECT_EQ(rows[2].act_type, 1);
    EXPECT_EQ(rows[2].dot, "03");
    for (int id : {6, 7, 10, 12}) EXPECT_FALSE(model().GetIsCanShowRedPoint(id)) << id;
    EXPECT_TRUE(model().GetIsCanShowRedPoint(2));
}

TEST_F(Daily, EntriesLeftLightTheHallDotExceptOnTheQuietRows) {
    EXPECT_FALSE(model().checkRedPoint());
    // Rows 6, 7, 10 and 12 never light it.
    counts({{6, 3, 3}, {7, 2, 3}, {10, 5, 20}, {12, 1, 2}});
    EXPECT_FALSE(model().checkRedPoint());
    EXPECT_FALSE(hallDot());
    // The team dungeon (feature 33, bit 1 of the hero's high open word) with entries left does.
    TeamFbModel::instance().setLeftCount(2);
    // Two entries left are not enough while the feature is still closed.
    EXPECT_FALSE(model().checkRedPoint());
    hero()->openWords().setSystemOpenH(1 << 1);
    EXPECT_TRUE(model().checkRedPoint());
    EXPECT_TRUE(hallDot());
    // The feature stays open here, so the dot can only go dark because of the count.
    TeamFbModel::instance().setLeftCount(0);
    EXPECT_FALSE(model().checkRedPoint());
    // A row before its open day stays dark (row 4 opens on server day 2).
    FuliModel::instance().setServerOpenDay(1);
    counts({{4, 1, 2}});
    EXPECT_FALSE(model().checkRedPoint());
    // The counts are not sent again: the same single entry in row 4 starts to count once the day
    // reaches 2.
    FuliModel::instance().setServerOpenDay(2);
    EXPECT_TRUE(model().checkRedPoint());
}

TEST_F(Daily, TheOneStepTrialLightsTheDotWhileItCanBeCleared) {
    EXPECT_FALSE(model().checkRedPoint());
    xiuluoshilianmodel::instance().setCanGetReward(true);
    EXPECT_TRUE(model().checkRedPoint());
}

TEST_F(Daily, TheTargetRedDotComesHalfASecondAfterItsMessageAndStays) {
    send(26, 114, Body());
    EXPECT_FALSE(hallDot());
    // 0.75 seconds passes the half-second delay with a margin.
    pass(0.75f);
    EXPECT_TRUE(hallDot());
    EXPECT_TRUE(model().checkRedPoint());
    // It survives the reset of the scene state.
    model().fini();
    EXPECT_TRUE(model().getHasTargetRedPoint());
    // Since fini keeps the flag, clearing it takes this explicit call.
    model().SetHasTargetRedPoint(false);
    EXPECT_FALSE(model().checkRedPoint());
}

TEST_F(Daily, TheGuideHighlightWantsLevel48To90AWaitingQuestAndSomethingToDo) {
    TaskModel::instance().setDisableTask(TaskModel::Task{});
    // Row 4 supplies the something to do. The server day is not set here, so the base fixture must
    // already have it at 2 or later.
    counts({{4, 1, 2}});
    // Both ends of the range are inclusive; each is paired with the level just outside it.
    struct Case {
        int level;
        bool on;
    } cases[] = {{47, false}, {48, true}, {90, true}, {91, false}};
    for (const auto& c : cases) {
        hero()->setLevel(c.level);
        EXPECT_EQ(model().checkShowGuildRect(), c.on) << c.level;
    }
    hero()->setLevel(48);
    // With row 4 used up nothing is left to do, so a valid level and a waiting quest do not
    // suffice.
    counts({{4, 0, 2}});
    EXPECT_FALSE(model().checkShowGuildRect());
    clockAt(2, 11, 5);
    // A running timed activity (state 2) replaces the daily entries as the thing to do.
    stateList({{8, 2, now() + 600}});
    EXPECT_TRUE(model().checkShowGuildRect());
    // Activity 8 still runs, so the missing quest alone turns the highlight off.
    TaskModel::instance().deleteDisableTask();
    EXPECT_FALSE(model().checkShowGuildRect());
}

TEST_F(Daily, TargetsBoxesAndProgress) {
    // A box claimed before any target list starts the claimed list.
    send(26, 113, Body().u8(2));
    EXPECT_EQ(model().getWangchengData(), std::vector<int>({2}));
    // Two targets, 5 with count 1 and 6 with count 0, then one claimed box, 1. The claimed list is
    // replaced, not merged: the earlier box 2 is gone.
    send(26, 111, Body().u16(2).i32(5).i32(1).i32(6).i32(0).u8(1).i16(1));
    ASSERT_EQ(model().getTargetData().size(), 2u);
    EXPECT_EQ(model().getTargetData()[0].cishu, 1);
    EXPECT_EQ(model().getWangchengData(), std::vector<int>({1}));
    send(26, 112, Body().u16(6).u16(3));
    // No target has id 99, so this update leaves the existing counts alone.
    send(26, 112, Body().u16(99).u16(3));
    EXPECT_EQ(model().getTargetData()[1].cishu, 3);
    EXPECT_EQ(model().getTargetData()[0].cishu, 1);
    // The same box twice is kept twice.
    send(26, 113, Body().u8(3));
    send(26, 113, Body().u8(3));
    EXPECT_EQ(model().getWangchengData(), std::vector<int>({1, 3, 3}));
    model().fini();
    EXPECT_TRUE(model().getTargetData().empty());
    EXPECT_TRUE(model().getWangchengData().empty());
}

TEST_F(Daily, TheChatStripIconShowsWhatCanBeJoinedOutsideDungeons) {
    model().updateActivityState();
    EXPECT_FALSE(model().isActivityIconShown());
    clockAt(2, 11, 5);
    // The state message refreshes the icon by itself, with no call to updateActivityState.
    stateList({{8, 2, now() + 600}});
    EXPECT_TRUE(model().isActivityIconShown());
    stateList({{8, 3, 0}});
    EXPECT_FALSE(model().getneedNotice());
    EXPECT_FALSE(model().isActivityIconShown());
    // Setting the flag directly notifies nobody, so the icon needs the explicit update that
    // follows.
    yaoshoulieshamodel::instance().fengMoNotice = true;
    model().updateActivityState();
    EXPECT_TRUE(model().isActivityIconShown());
    // The fixture's teardown does not reset this shared flag, so the test must.
    yaoshoulieshamodel::instance().fengMoNotice = false;
}

TEST_F(Daily, TheRequestsOfTheHall) {
    model().getActivityProgresData();
    model().getActivityReward(4);
    model().getFubenData();
    EXPECT_EQ(capture->sentOf(26, 111).size(), 1u);
    ASSERT_EQ(capture->sentOf(26, 113).size(), 1u);
    // The claim goes out as an i32 index, although the server's answer under the same number
    // carries a u8.
    EXPECT_EQ(capture->sentOf(26, 113)[0].body, Body().i32(4).bytes());
    EXPECT_EQ(capture->sentOf(20, 10).size(), 1u);
    ASSERT_EQ(capture->sentOf(172, 125).size(), 1u);
    EXPECT_EQ(capture->sentOf(172, 125)[0].body, Body().i8(1).bytes());
}

}  // namespace
