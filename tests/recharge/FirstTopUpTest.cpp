// The daily first top-up: the state message with its stage and statuses,
// the HUD button rebuilt at the end of the row with its red dot and taken
// off once both rewards are claimed, the window's tabs, showcase and actions
// by day and status, the claim, and the bubble that greets a hero at the
// feature's level once per hero on the device.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "tests/recharge/RechargeTest.h"
#include "tests/support/StandInWindows.h"

namespace rechargetest {
namespace {

// Plays the server's side of the daily first top-up and checks the model, the HUD button, the
// window and the greeting bubble against it. A state message (138, 39) is the main input: the
// model keeps it, the button is rebuilt or taken off, and an open window redraws on its cumulative
// tab. Tab 1 is the first top-up and tab 2 the cumulative one; a status of 0 is not reached, 1
// claimable, 2 claimed. Model, popups, queue and device storage are shared singletons, so tests
// clear or reset what they rely on.
class FirstTopUp : public RechargeTest {
protected:
    // The bubble tests depend on this matching the feature's level in the game's table; one of
    // them asserts the match before using it. Other tests use level 30 to be well past it.
    static constexpr int kOpenLevel = 12;

    // A state message: red dot, day, recharge, stage, statuses.
    void state(int getWin, int day, int stage, const std::vector<int>& statuses, int recharge = 0) {
        // The recharge comes last among the parameters so that it can default to 0, but on the
        // wire it stands third, as the one 32-bit field between day and stage.
        Body b;
        b.i8(static_cast<std::int8_t>(getWin)).i8(static_cast<std::int8_t>(day)).i32(recharge);
        b.i8(static_cast<std::int8_t>(stage)).i8(static_cast<std::int8_t>(statuses.size()));
        for (int s : statuses) b.i8(static_cast<std::int8_t>(s));
        deliver(138, 39, b.bytes());
        // This waits for a first state. Later ones find data already held, and the three frames
        // after the wait give them their turn.
        testsupport::pumpUntil([&] { return FirstTopUpModel::instance().getData().has_value(); });
        pumpFrames(3);
    }
    void pumpFrames(int n) { testsupport::pumpFrames(n); }
    std::shared_ptr<FirstTopUpWin> openWin() {
        UIManager::instance().showWindow(FirstTopUpModel::kWindowName);
        return windowOf<FirstTopUpWin>(FirstTopUpModel::kWindowName);
    }
    static std::string label(const FirstTopUpWin& w) { return w.seekWidgetByName<engine::Text>("textCharge")->getString(); }
    static bool shown(const FirstTopUpWin& w, const char* name) { return w.seekWidgetByName(name)->isVisible(); }
};

TEST_F(FirstTopUp, AStageOfNoneOrLessReadsStageOneAndTheStatusesAreKept) {
    heroLevel(30);
    // Stages below 1 are raised to 1, so 0, -3 and 1 all end up the same, while the 3 sent further
    // down passes unchanged.
    for (int stage : {0, -3, 1}) {
        state(1, 2, stage, {0, 1});
        ASSERT_TRUE(FirstTopUpModel::instance().getData());
        EXPECT_EQ(FirstTopUpModel::instance().getData()->jinjieCount, 1) << stage;
    }
    state(0, 3, 3, {1, 2}, 980);
    const auto& d = *FirstTopUpModel::instance().getData();
    EXPECT_EQ(d.jinjieCount, 3);
    EXPECT_EQ(d.getDay, 3);
    EXPECT_EQ(d.getRechange, 980);
    EXPECT_EQ(FirstTopUpModel::instance().statuses(), (std::vector<int>{1, 2}));
    // Two statuses are held, so 3 lies past the end and gives 2 instead of failing.
    EXPECT_EQ(FirstTopUpModel::instance().status(3), 2) << "a missing status counts as claimed";
}

TEST_F(FirstTopUp, EachStateRebuildsTheButtonAtTheRowsEndAndBothClaimedTakeItOff) {
    hudUp();
    heroLevel(30);
    auto& m = FirstTopUpModel::instance();
    state(1, 1, 1, {1, 0});
    ASSERT_TRUE(m.button().held()) << "any state shows the button while the feature is open";
    EXPECT_TRUE(m.button().widget()->getNoticeVisibleState());
    const auto first = m.button().widget();
    // One reward claimed and one claimable is not enough to remove the button. The dot follows
    // getWin alone: with 2 it stays dark although a status is 1.
    state(2, 1, 1, {2, 1});
    ASSERT_TRUE(m.button().held());
    EXPECT_NE(m.button().widget(), first) << "the button is made again";
    EXPECT_FALSE(m.button().widget()->getNoticeVisibleState()) << "only getWin 1 shows the dot";
    // The dot is asked for here too, but two claimed statuses outrank it.
    state(1, 1, 1, {2, 2});
    EXPECT_FALSE(m.button().held()) << "both rewards claimed";
    EXPECT_FALSE(MainPanel::find()->findSecondRowBtn(OperationalActivitiesConfig::MEIRISHOUCHONG));
    // This differs from status(), which would read the absent second entry as claimed. Removal
    // needs two statuses that were really sent, so a short list cannot hide the button.
    state(1, 1, 1, {2});
    EXPECT_TRUE(m.button().held()) << "a missing status does not take the button off";
    // The HUD button opens the window.
    testsupport::tap(*m.button().widget());
    EXPECT_NE(windowOf<FirstTopUpWin>(FirstTopUpModel::kWindowName), nullptr);
}

TEST_F(FirstTopUp, TheLevelHookAsksWhileTheActivityRuns) {
    hudUp();
    heroLevel(20);
    forget();
    heroLevel(21);
    EXPECT_TRUE(sentSettled(138).empty()) << "no activity 14";
    running(FirstTopUpModel::kActivityId);
    // Starting the activity may send frames of its own. Clearing them leaves those that the
    // level-up to 22 causes.
    forget();
    heroLevel(22);
    const auto sent = sentSettled(138);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (SentFrame{138, 40, {}}));
    // No state has been delivered in this test, so the running activity and the open feature are
    // enough for the button.
    EXPECT_TRUE(FirstTopUpModel::instance().button().held());
}

TEST_F(FirstTopUp, TheWindowShowsDayOnePlaceholdersUntilTheStateArrives) {
    heroLevel(30);
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentSettled(138).back(), (SentFrame{138, 40, {}})) << "the window asks for the state";
    EXPECT_FALSE(shown(*win, "panelFirst"));
    EXPECT_TRUE(shown(*win, "panelAdd"));
    EXPECT_FALSE(shown(*win, "Panel_man"));
    // The slots of the first top-up are filled from day 1 even though its panel is hidden, so they
    // do not wait for a tab to be picked.
    EXPECT_EQ(win->slots(1).size(), 7u) << "day 1's first top-up gives seven items";
    EXPECT_EQ(win->tab(1), nullptr) << "no tabs before the state";
    // Each tab has its own action button, and both stay hidden while no status is known.
    EXPECT_FALSE(shown(*win, "btnCharge"));
    EXPECT_FALSE(shown(*win, "btnTopUp"));
    EXPECT_EQ(win->seekWidgetByName("Image_Fight")->getChildren().size(), 1u);
}

// The window plays its loop: the glow behind the reward's picture breathes.
TEST_F(FirstTopUp, TheGlowBehindTheRewardBreathesWhileTheWindowIsOpen) {
    heroLevel(30);
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    auto glow = win->seekWidgetByName("Sprite_2");
    ASSERT_NE(glow, nullptr);
    std::set<int> seen;
    // Eight steps of a quarter second cover two seconds of the loop. More than two different
    // opacities rule out a glow that stands still or merely flips between two values.
    for (int i = 0; i < 8; ++i) {
        step(1, 0.25f);
        seen.insert(glow->getOpacity());
    }
    EXPECT_GT(seen.size(), 2u) << "the glow's opacity moves through the loop";
}

TEST_F(FirstTopUp, AStateDuringTheFirstTabBringsTheWindowBackToTheCumulativeTab) {
    heroLevel(30);
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    state(1, 1, 1, {1, 0});
    // The state brings the tabs and selects tab 2, although tab 1 is the one with something to
    // claim; that shows as a notice on its tab.
    EXPECT_EQ(win->selectedTab(), 2);
    EXPECT_EQ(label(*win), "充点小钱");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_2")->getString(), "今日累充300元宝，战力暴增");
    EXPECT_TRUE(shown(*win, "AddAwardleft")) << "day 1's cumulative tab shows the left showcase";
    EXPECT_TRUE(win->tab(1)->getNoticeVisibleState());
    testsupport::tap(*win->tab(1));
    EXPECT_EQ(win->selectedTab(), 1);
    EXPECT_TRUE(shown(*win, "panelFirst"));
    EXPECT_FALSE(shown(*win, "panelAdd"));
    // Picking a tab swaps the action button as well as the panel. The label textCharge serves
    // both, so its text has to be set again on every switch: status 1 reads as claim, status 0 as
    // an invitation to top up.
    EXPECT_TRUE(shown(*win, "btnCharge"));
    EXPECT_FALSE(shown(*win, "btnTopUp"));
    EXPECT_EQ(label(*win), "领取");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_2")->getString(), "今日首充10元宝，战力暴增");
    EXPECT_FALSE(shown(*win, "AddAwardleft"));
    EXPECT_TRUE(shown(*win, "Panel_man"));
    forget();
    testsupport::tap(*win->seekWidgetByName("btnCharge"));
    // The button is not locked after a press and the window does not mark the reward as claimed by
    // itself. It leaves that to the server's next state.
    testsupport::tap(*win->seekWidgetByName("btnCharge"));
    const auto claims = sentSettled(138);
    ASSERT_EQ(claims.size(), 2u) << "two presses send two claims";
    // The claim goes out under the same 138, 39 that brings the state in, with the reward's number
    // as its one byte.
    EXPECT_EQ(claims[0], (SentFrame{138, 39, {1}}));
    EXPECT_EQ(win->selectedTab(), 1) << "nothing changes before the next state";
    state(1, 1, 1, {2, 0});
    EXPECT_EQ(win->selectedTab(), 2) << "back to the cumulative tab";
    EXPECT_TRUE(shown(*win, "panelAdd"));
    EXPECT_FALSE(shown(*win, "panelFirst"));
    EXPECT_TRUE(shown(*win, "btnTopUp"));
    EXPECT_FALSE(shown(*win, "btnCharge"));
    EXPECT_EQ(label(*win), "充点小钱");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_2")->getString(), "今日累充300元宝，战力暴增");
}

TEST_F(FirstTopUp, BothClaimedReadClaimedOnEitherTabAndTakeTheButtonOff) {
    hudUp();
    heroLevel(30);
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    state(0, 2, 2, {2, 2});
    // The window outlives its HUD button: it stays open, and its tabs can still be picked below.
    EXPECT_FALSE(FirstTopUpModel::instance().button().held());
    for (int mode : {2, 1}) {
        testsupport::tap(*win->tab(mode));
        EXPECT_EQ(label(*win), "已领取") << mode;
        auto btn = win->seekWidgetByName<engine::Button>(mode == 1 ? "btnCharge" : "btnTopUp");
        EXPECT_FALSE(btn->isEnabled()) << mode;
    }
}

TEST_F(FirstTopUp, TheShowcaseFollowsTheDayAndTheTab) {
    heroLevel(30);
    auto win = openWin();
    ASSERT_NE(win, nullptr);
    // Day 3 is a daily day: its first top-up tab hides the category caption.
    state(0, 3, 1, {0, 0});
    // Day 3 opens on the cumulative tab, where the category caption shows. The tap on tab 1 then
    // hides it.
    EXPECT_TRUE(win->seekWidgetByName("Image_zhuangbei")->isVisible());
    testsupport::tap(*win->tab(1));
    EXPECT_FALSE(win->seekWidgetByName("Image_zhuangbei")->isVisible());
    // Day 5's showcase is a category 8 item: the animation in place of the picture, on both tabs.
    state(0, 5, 1, {0, 0});
    EXPECT_EQ(FirstTopUpWin::categoryOf(50000), 8);
    // The glow and the picture give way to the animation, so all three are checked together. A
    // switch of tab must not bring the still picture back.
    EXPECT_TRUE(win->animationShown());
    EXPECT_FALSE(win->seekWidgetByName("Sprite_2")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("Image_rightIcon")->isVisible());
    testsupport::tap(*win->tab(1));
    EXPECT_TRUE(win->animationShown());
    // Day 3's showcase is of category 1: the animation goes.
    state(0, 3, 1, {0, 0});
    // Day 5 has to come before this state, or there would be no animation to remove. The glow and
    // the picture must return with the same state, else the showcase would stay empty.
    EXPECT_FALSE(win->animationShown()) << "a showcase of another category removes the animation";
    EXPECT_TRUE(win->seekWidgetByName("Sprite_2")->isVisible());
    EXPECT_TRUE(win->seekWidgetByName("Image_rightIcon")->isVisible());
}

TEST_F(FirstTopUp, CategoriesAndFightFollowTheItemTemplate) {
    // An item without a template, 999999, falls back to category 1, the same as the real item
    // 10100. Category 1 alone therefore does not prove that a template exists.
    struct Case {
        int item, category;
    } cases[] = {{10100, 1}, {11500, 6}, {13000, 4}, {50000, 8}, {50030, 9}, {999999, 1}};
    for (const auto& c : cases) EXPECT_EQ(FirstTopUpWin::categoryOf(c.item), c.category) << c.item;
    EXPECT_EQ(FirstTopUpWin::fightOf(50000), 0) << "no static attributes";
    EXPECT_EQ(FirstTopUpWin::fightOf(999999), 0) << "no template";
    EXPECT_GT(FirstTopUpWin::fightOf(13000), 0);
}

// The bubble takes its turn with the windows the client opens by itself: at
// a level-up it waits while a greeting (a new skill's, say) shows.
TEST_F(FirstTopUp, TheBubbleWaitsForTheGreetingThatShows) {
    // The queue is static and outlives a test. An entry left from elsewhere would hold the turn
    // here, and one left from here would hold it later, so it is cleared at both ends.
    SelfOpenQueue::clear();
    hudUp();
    heroLevel(kOpenLevel, 12);
    registry().get_player_avatar()->setID(31);
    sharedUserDefault().setStringForKey(FirstTopUpModel::kShownKey, "");
    // With the queue empty the offer is taken up at once, and the callback reports whether the
    // window really opened.
    SelfOpenQueue::offer("greetWin", [] { return testsupport::showStandIn("greetWin") != nullptr; });
    ASSERT_NE(UIManager::instance().find_window("greetWin"), nullptr);
    auto& bubbles = tanchaung_win::instance();
    state(1, 1, 1, {0, 0});
    // The same 0.6 seconds are enough for the bubble in the next test, where nothing stands in its
    // way, so a count of 0 here is due to the greeting.
    run(0.6f);
    EXPECT_EQ(bubbles.bubbleCount(), 0u) << "not over the greeting";
    UIManager::instance().closeWindow("greetWin");
    run(0.1f);
    EXPECT_EQ(bubbles.bubbleCount(), 1u) << "its turn once the greeting has gone";
    SelfOpenQueue::clear();
}

TEST_F(FirstTopUp, TheBubbleGreetsEachHeroAtTheOpenLevelOnce) {
    hudUp();
    ASSERT_EQ(GameSysModel::instance().getSysOpenLevel(SystemIDS::siShouchong), std::optional<int>(kOpenLevel));
    heroLevel(kOpenLevel, 12);
    registry().get_player_avatar()->setID(12);
    // Heroes are stored one after another as xx and the id. The record xx123 contains the text
    // xx12, so a plain search would take hero 12 for greeted; ids have to be compared whole.
    sharedUserDefault().setStringForKey(FirstTopUpModel::kShownKey, "xx123");
    auto& bubbles = tanchaung_win::instance();
    state(1, 1, 1, {0, 0});
    run(0.6f);
    EXPECT_EQ(bubbles.bubbleCount(), 1u) << "hero 12 is not found inside xx123";
    EXPECT_EQ(sharedUserDefault().getStringForKey(FirstTopUpModel::kShownKey), "xx123xx12");
    // The bubble belongs to the button, and this state replaces the button, so the count falls
    // from 1 to 0.
    state(1, 1, 1, {0, 0});
    run(0.6f);
    EXPECT_EQ(bubbles.bubbleCount(), 0u) << "the bubble went with its rebuilt button, and none comes again before a reset";
    // The reset clears what the model remembers but not the device's record. From here on it is
    // the stored xx12 that keeps the bubble away.
    FirstTopUpModel::instance().fini();
    hudUp();
    state(1, 1, 1, {0, 0});
    run(0.6f);
    EXPECT_EQ(bubbles.bubbleCount(), 0u) << "the same hero never again, also after a reset";
    // A second hero at the open level gets it once.
    FirstTopUpModel::instance().fini();
    // The reset before this matters: the model gives one bubble between resets, so hero 77 would
    // otherwise get none whatever the record says.
    registry().get_player_avatar()->setID(77);
    state(1, 1, 1, {0, 0});
    run(0.6f);
    EXPECT_EQ(bubbles.bubbleCount(), 1u);
    // A hero past the open level never gets it.
    FirstTopUpModel::instance().fini();
    registry().get_player_avatar()->setID(78);
    // Level 13 is past the open level of 12. The hero is not written to the record either, which
    // the last check tells by the absence of xx78.
    heroLevel(kOpenLevel + 1);
    state(1, 1, 1, {0, 0});
    run(0.6f);
    EXPECT_NE(sharedUserDefault().getStringForKey(FirstTopUpModel::kShownKey).find("xx77"), std::string::npos);
    EXPECT_EQ(sharedUserDefault().getStringForKey(FirstTopUpModel::kShownKey).find("xx78"), std::string::npos);
}

TEST_F(FirstTopUp, AShortOrForgedStateChangesNothingAndPlayGoesOn) {
    heroLevel(30);
    state(1, 2, 2, {1, 0});
    // The count says 100 statuses but one follows, so reading runs out of data. Day 3 was read
    // before that point, yet the model still holds day 2: nothing is stored until the whole
    // message has been read.
    deliver(138, 39, Body().i8(1).i8(3).i32(5).i8(1).i8(100).i8(1).bytes());
    testsupport::pumpUntil([] { return errorBanners(138) > 0; });
    EXPECT_EQ(errorBanners(138), 1u);
    EXPECT_EQ(FirstTopUpModel::instance().getData()->getDay, 2) << "the forged count fails the whole message";
    // A sound state after the failed one is taken as usual, so the failure leaves no half-read
    // bytes behind to upset the next message.
    state(0, 4, 1, {0, 0});
    EXPECT_EQ(FirstTopUpModel::instance().getData()->getDay, 4);
}

}  // namespace
}  // namespace rechargetest
