// The personal boss's side panel: opened by the server's data, its countdown
// on the game clock set once, the health text and the boss's award slot.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/Tap.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/personal_boss/view/PersonalBossWin.h"
#include "tests/solodungeons/SoloFixture.h"

namespace {

// Feeds the panel its two server messages, 20/55 with time, key and boss number and 20/56 with a
// health percentage, and reads the widgets that result. The first opens the window and starts the
// count, while the second only updates a window that is already there. The window is looked up
// anew through find() at each use, because a scene change can remove it in the middle of a test.
class PersonalBoss : public solo::SoloDungeons {
protected:
    void TearDown() override {
        UIManager::instance().hide_window(PersonalBossModel::kWindowName);
        SoloDungeons::TearDown();
    }
    void info(int time, int key, int boss) {
        deliver(20, 55, solo::Body().i32(time).i32(key).u8(static_cast<std::uint8_t>(boss)));
    }
    void hp(int percent) { deliver(20, 56, solo::Body().u8(static_cast<std::uint8_t>(percent))); }
    static std::shared_ptr<PersonalBossWin> win() { return PersonalBossWin::find(); }
};

TEST_F(PersonalBoss, HealthBeforeTheDataDoesNothing) {
    hp(40);
    EXPECT_EQ(win(), nullptr);
}

TEST_F(PersonalBoss, TheCountdownStartsOnceAndStopsAtZero) {
    info(1800, 42527, 3);
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(textIn(win(), "text_cur_time"), "29:59") << "one second below at once";
    EXPECT_EQ(textIn(win(), "text_hp"), "100%");
    wait(1.0f);
    EXPECT_EQ(textIn(win(), "text_cur_time"), "29:58");
    info(600, 42527, 3);
    EXPECT_EQ(textIn(win(), "text_cur_time"), "29:58") << "a running count is kept";
    // Had the 3 s been taken over, the text a second later would read 00:01; 29:57 shows that the
    // first count still runs.
    info(3, 42527, 3);
    wait(1.0f);
    EXPECT_EQ(textIn(win(), "text_cur_time"), "29:57");
}

TEST_F(PersonalBoss, AShortTimeEndsAtZero) {
    info(2, 42527, 1);
    EXPECT_EQ(textIn(win(), "text_cur_time"), "00:01");
    // With one second left on display, three seconds overrun the end: the text must stop at 00:00
    // and not go below it. Once the count is over, the next message may start another, 90 s
    // showing as 01:29.
    wait(3.0f);
    EXPECT_EQ(textIn(win(), "text_cur_time"), "00:00");
    EXPECT_FALSE(win()->countdownRunning());
    // After the end a new count starts.
    info(90, 42527, 1);
    EXPECT_EQ(textIn(win(), "text_cur_time"), "01:29");
}

TEST_F(PersonalBoss, HealthAndTheAwardOfTheBoss) {
    info(1800, 42527, 3);
    // Zero is a real value here and must show as 0%, not pass for missing data.
    hp(0);
    EXPECT_EQ(textIn(win(), "text_hp"), "0%");
    hp(57);
    EXPECT_EQ(textIn(win(), "text_hp"), "57%");
    ASSERT_NE(win()->awardSlot(), nullptr);
    const auto& award = win()->awardSlot()->getAwardData();
    ASSERT_TRUE(award);
    EXPECT_EQ(award->id, 44201);
    EXPECT_FLOAT_EQ(win()->awardSlot()->view->getScale(), 0.8f);
    // Boss 13 has award 44701 under this key, so 44201 after this message shows that the placed
    // slot is not filled again.
    info(1700, 42527, 13);
    EXPECT_EQ(win()->awardSlot()->getAwardData()->id, 44201) << "the slot, once placed, stays";
}

TEST_F(PersonalBoss, AwardsByKeyAndBoss) {
    EXPECT_EQ(PersonalBossModel::getAwards(42527, 1)->id, 44101);
    EXPECT_EQ(PersonalBossModel::getAwards(42527, 13)->id, 44701);
    // 14 and 0 lie just outside the tested ends 13 and 1. An unknown key gives no award either,
    // and the panel must then open without a slot.
    EXPECT_EQ(PersonalBossModel::getAwards(42527, 14), std::nullopt);
    EXPECT_EQ(PersonalBossModel::getAwards(42527, 0), std::nullopt);
    EXPECT_EQ(PersonalBossModel::getAwards(1, 1), std::nullopt);
    info(1800, 1, 1);
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(win()->awardSlot(), nullptr) << "no row, no slot";
}

TEST_F(PersonalBoss, ThePanelLeavesTheHudAroundItToThePlayer) {
    arrive(53, 1002);
    info(1800, 42527, 2);
    ASSERT_NE(win(), nullptr);
    auto hud = BattleInfoNode::find();
    ASSERT_NE(hud, nullptr) << "the dungeon's exit corner";
    auto exit = hud->seekWidgetByName("exitBtn");
    ASSERT_NE(exit, nullptr);
    // The tap is aimed at a screen point, not handed to the button, so a part of the panel lying
    // over the exit corner would come first among the takers and fail the test.
    const auto takers = engine::tapAt(engine::tapPoint(*exit));
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.front().get(), exit.get()) << "the first to take the tap is " << takers.front()->getName();
    ASSERT_TRUE(UIManager::instance().find_window(winnames::skillResetTips)) << "the leave question";
}

TEST_F(PersonalBoss, TheFieldHidesThePanel) {
    serverEnters(53, 1002);
    info(1800, 42527, 2);
    ASSERT_NE(win(), nullptr);
    // The server's move is enough to remove the panel; the loading steps that arrive() adds are
    // not run here.
    serverEnters(0, 1001);
    settle();
    EXPECT_EQ(win(), nullptr);
}

}  // namespace
