// The game clock: syncs, the 0.5 s advance between them, the date record of
// the last sync, the pass time and the reset that makes the next sync a
// first one. Frames are virtual: the headless backend steps them.
#include <gtest/gtest.h>

#include "common/helpers/EngineHelper.h"
#include "common/helpers/Timer.h"
#include "common/utils/Utils.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "tests/engine/EngineTest.h"

namespace {

class Clock : public enginetest::EngineTest {
protected:
    void TearDown() override {
        GameModel::instance().fini();
        EXPECT_EQ(Timer::runningCount(), 0u);
        EngineTest::TearDown();
    }
    // Runs frames of 0.1 s for the given number of seconds.
    void pass(double seconds) { step(static_cast<int>(seconds * 10 + 0.5), 0.1f); }

    GameModel& clock = GameModel::instance();
};

TEST_F(Clock, BeforeAnySyncNothingRuns) {
    EXPECT_EQ(clock.getServerTimeStamp(), 0.0);
    EXPECT_FALSE(clock.isClockRunning());
    pass(2.0);
    EXPECT_EQ(clock.getServerTimeStamp(), 0.0);
    EXPECT_EQ(clock.getGamePassTime(), 0.0);
}

TEST_F(Clock, TheClockAdvancesBetweenSyncsAndTheDateRecordStays) {
    clock.setServerTime(1000);
    ASSERT_TRUE(clock.getServerTime().has_value());
    const DateRecord synced = *clock.getServerTime();
    EXPECT_EQ(synced, Utils::format_time_to_info(1000));
    EXPECT_DOUBLE_EQ(activitymodel::instance().getCurServerTime(), 1000.0) << "the activity model hears of the sync";

    pass(0.4);
    EXPECT_DOUBLE_EQ(clock.getServerTimeStamp(), 1000.0) << "the first tick comes after 0.5 s";
    pass(3.6);
    EXPECT_NEAR(clock.getServerTimeStamp(), 1004.0, 0.11);
    EXPECT_EQ(*clock.getServerTime(), synced) << "the date record does not move between syncs";
}

TEST_F(Clock, TheSecondSyncSetsTheTimeAndThePassTimeCountsFromTheFirst) {
    clock.setServerTime(1000);
    pass(7.3);  // the local advance overshoots; the sync corrects it
    clock.setServerTime(1005);
    EXPECT_DOUBLE_EQ(clock.getServerTimeStamp(), 1005.0);
    EXPECT_DOUBLE_EQ(clock.getGamePassTime(), 5.0);
    EXPECT_EQ(*clock.getServerTime(), Utils::format_time_to_info(1005));
}

TEST_F(Clock, EverySyncRestartsTheTickPhase) {
    clock.setServerTime(2000);
    pass(0.4);
    clock.setServerTime(2000);
    pass(0.4);
    EXPECT_DOUBLE_EQ(clock.getServerTimeStamp(), 2000.0) << "0.8 s passed, but only 0.4 since the last sync";
    pass(0.1);
    EXPECT_GT(clock.getServerTimeStamp(), 2000.0);
}

TEST_F(Clock, AfterTheResetTheNextSyncIsTheFirst) {
    clock.setServerTime(1000);
    clock.SetIsFirstLoadSceneFinish(true);
    clock.setFirstEnterGame(true);
    const DateRecord synced = *clock.getServerTime();
    pass(1.0);
    clock.fini();
    EXPECT_FALSE(clock.isClockRunning());
    EXPECT_EQ(clock.getServerTimeStamp(), 0.0);
    EXPECT_EQ(clock.getFirstServerTimeStamp(), 0.0);
    EXPECT_FALSE(clock.isFirstEnterGame());
    // Kept by the reset.
    EXPECT_EQ(*clock.getServerTime(), synced);
    EXPECT_TRUE(clock.GetIsFirstLoadSceneFinish());
    pass(1.0);
    EXPECT_EQ(clock.getServerTimeStamp(), 0.0);

    clock.setServerTime(3000);
    EXPECT_DOUBLE_EQ(clock.getFirstServerTimeStamp(), 3000.0);
    EXPECT_DOUBLE_EQ(clock.getGamePassTime(), 0.0);
    clock.SetIsFirstLoadSceneFinish(false);
}

}  // namespace
