// The guide engine over the real HUD: starting, finishing and interrupting
// guides, the mask with its hole and lock rule, the focus animation a tap on
// the mask plays, and the step kinds.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tap.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/main/view/HudFightModes.h"
#include "gamecore/systems/poem/PoemWin.h"
#include "gamecore/systems/startgame/StartGameDialog.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/TeamModel.h"
#include "tests/guide/GuideTest.h"

namespace {

using guidetest::GuideTest;

// Guide rows shared by several tests, written without outer braces because useGuides takes them
// that way. Guide 30 has two plain steps, 31 asks for an item, 32 has no step at all, and 33 hands
// over to 34. The tests start a guide, move it on by reporting a click with the guide's id or by
// touching the screen, then read the current id and step, the mask and a count of end callbacks.
constexpr const char* kTwoGuides = R"(
  "30": {"pauseAI": false, "custom_action": {"action_id": 7},
         "1": {"x": 100, "y": 100, "width": 80, "height": 40, "msg": "第一步"},
         "2": {"x": 300, "y": 100, "width": 80, "height": 40}},
  "31": {"pauseAI": false, "has_item": 99999, "1": {"x": 1, "y": 1, "width": 1, "height": 1}},
  "32": {"pauseAI": false, "continueTask": true},
  "33": {"pauseAI": false, "1": {"x": 100, "y": 100, "width": 80, "height": 40, "next_id": 34}},
  "34": {"pauseAI": false, "1": {"x": 500, "y": 300, "width": 60, "height": 60}}
)";

TEST_F(GuideTest, AStartWithoutARecordLeavesTheRunningGuideAsItIs) {
    useGuides(kTwoGuides);
    ASSERT_TRUE(guide().start(30));
    // The missing record is noticed before the running guide is touched, so a wrong id costs the
    // player nothing.
    EXPECT_FALSE(guide().start(99));
    EXPECT_EQ(guide().currentId(), 30);
    EXPECT_EQ(guide().currentStep(), 1);
    EXPECT_TRUE(guide().is_locking_screen());
}

TEST_F(GuideTest, StartingAGuideWhoseItemIsMissingFinishesTheRunningOneAndRunsNothing) {
    useGuides(kTwoGuides);
    int ends = 0;
    ASSERT_TRUE(guide().start(30, [&] { ++ends; }));
    // Here the record exists, so guide 30 is finished first and the item is checked after that. A
    // false from start() therefore does not mean that the earlier guide is still running.
    EXPECT_FALSE(guide().start(31));
    EXPECT_EQ(ends, 1) << "the running guide finished normally";
    EXPECT_FALSE(guide().isRunning());
    EXPECT_FALSE(guide().is_locking_screen());
    EXPECT_TRUE(GuideModel::instance().tips().empty());
}

TEST_F(GuideTest, AGuideWithoutStepOneFinishesAtOnceWithItsCallbackAndQuestRun) {
    useGuides(kTwoGuides);
    int ends = 0;
    // The finish happens inside start(), which still returns true. A caller cannot read true as "a
    // guide is now running".
    ASSERT_TRUE(guide().start(32, [&] { ++ends; }));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_FALSE(guide().get_is_instruct());
}

TEST_F(GuideTest, AStepWithANextIdFinishesItsGuideAndStartsTheNamedOne) {
    useGuides(kTwoGuides);
    int ends = 0;
    ASSERT_TRUE(guide().start(33, [&] { ++ends; }));
    // Step 1 is the only step of guide 33, so this one report finishes it, runs its callback and
    // then starts 34, all before the call returns.
    EXPECT_TRUE(guide().handleUIComponentClick(33));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(guide().currentId(), 34);
    ASSERT_NE(mask(), nullptr) << "the named guide shows its first step";
    EXPECT_EQ(mask()->hole()->getPosition(), engine::Vec2(500, 300));
}

TEST_F(GuideTest, AGuideStartedFromTheEndCallbackSurvivesTheFinish) {
    useGuides(kTwoGuides);
    // The callback starts guide 34 while guide 30 is still being finished. Any state of the old
    // guide cleared after the callback would wipe out the new guide's id or mask.
    ASSERT_TRUE(guide().start(30, [] { Instruction::instance().start(34); }));
    EXPECT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_TRUE(guide().handleUIComponentClick(30)) << "step 2 done: guide 30 ends";
    EXPECT_EQ(guide().currentId(), 34);
    EXPECT_TRUE(guide().is_locking_screen()) << "the new guide keeps its mask";
    EXPECT_TRUE(guide().get_is_instruct());
}

TEST_F(GuideTest, TheHoleLosesOnePointOnTheLeftAndBottomEdgesOnly) {
    struct Case {
        double x, y, w, h;
        engine::Size hole;
    };
    const double W = screen().width;
    // The last case touches the right edge of the screen and keeps its full 100 points; the corner
    // case at (0, 0) loses one point both ways, giving 99 by 49.
    for (const Case& c : {Case{0, 100, 100, 50, {99, 50}}, Case{200, 0, 100, 50, {100, 49}},
                          Case{0, 0, 100, 50, {99, 49}}, Case{W - 100, 100, 100, 50, {100, 50}}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        FullScreenPanel panel(c.x, c.y, c.w, c.h, true, InstructionStep{});
        EXPECT_EQ(panel.hole()->getContentSize(), c.hole);
        const auto& left = panel.panel(FullScreenPanel::kLeft);
        EXPECT_EQ(left->getContentSize().width, static_cast<float>(c.x));
        const auto& bottom = panel.panel(FullScreenPanel::kBottom);
        // The bottom panel reaches from the screen's left edge to the hole's right edge, so it
        // must follow the shortened hole: in the first case 0 + 99 = 99, not 100.
        EXPECT_EQ(bottom->getContentSize().width, static_cast<float>(c.x + c.hole.width));
    }
}

TEST_F(GuideTest, ALockScreenFieldOfAnyValueUnlocksUnlessTheStepPressesAWidgetOrRunsARoutine) {
    struct Case {
        const char* step;
        bool locks;
    };
    // The presence of the field counts, not its value, so false unlocks as well. A window name
    // alone does not bring the lock back; it takes the window with its button, or a click routine.
    for (const Case& c : {Case{R"({})", true}, Case{R"({"lock_screen": true})", false},
                          Case{R"({"lock_screen": false})", false},
                          Case{R"({"lock_screen": true, "winName": "mainWin", "btnName": "manualFightBtn"})", true},
                          Case{R"({"lock_screen": true, "winName": "mainWin"})", false},
                          Case{R"({"lock_screen": true, "clickCode": "MainPanel:clickFabaoSkillPanelInstruction"})",
                               true}}) {
        SCOPED_TRACE(c.step);
        std::string step = c.step;
        // Puts the rectangle right behind the opening brace. The comma is needed only when fields
        // follow, and "{}" has a length of 2, so it gets none.
        step.insert(1, R"("x": 100, "y": 100, "width": 80, "height": 40)" + std::string(step.size() > 2 ? ", " : ""));
        useGuides(R"("40": {"pauseAI": false, "1": )" + step + "}");
        ASSERT_TRUE(guide().start(40));
        ASSERT_NE(mask(), nullptr);
        EXPECT_EQ(mask()->locks(), c.locks);
        EXPECT_EQ(mask()->panel(FullScreenPanel::kTop)->isTouchEnabled(), c.locks);
        // Ends the guide so that the next row starts with none running and gets a mask of its own.
        guide().fini(true);
    }
}

// Puts a real button exactly under the hole, x 100 to 180 and y 100 to 140, and counts its taps. A
// touch at (140, 120) thus tests what the hole lets through, and one at (600, 500) hits the
// darkness.
class GuideFocus : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // A button under the hole, the target the step points at.
        target = engine::Button::create();
        target->setContentSize({80, 40});
        target->setPosition({100, 100});
        target->setTouchEnabled(true);
        target->addClickEventListener([this](engine::Widget*) { ++targetTaps; });
        UIManager::instance().get_ui_root()->addChild(target, 500);
        useGuides(R"("30": {"pauseAI": false, "1": {"x": 100, "y": 100, "width": 80, "height": 40, "msg": "点这里"}})");
        ASSERT_TRUE(guide().start(30));
        ASSERT_NE(mask(), nullptr);
    }
    void TearDown() override {
        // The button's listener holds a pointer to this fixture, so the button must not stay on
        // the shared UI root after the test.
        target->removeFromParent();
        GuideTest::TearDown();
    }
    std::shared_ptr<engine::Button> target;
    int targetTaps = 0;
};

TEST_F(GuideFocus, ATapOnTheMaskClosesTheDarknessOntoTheHoleAndItVanishesAfterSevenTicks) {
    touchAt({600, 500});
    EXPECT_TRUE(mask()->isFocusing());
    // The opacity climbs evenly by 25.6 a tick, as if from 64: 64 + 25.6 = 89.6, and 192 is
    // reached on the fifth tick. The sixth tick only holds it.
    const std::vector<float> expected = {89.6f, 115.2f, 140.8f, 166.4f, 192.0f, 192.0f};
    for (float alpha : expected) {
        step(1, 0.1f);
        EXPECT_NEAR(mask()->opacity(), alpha, 0.01f);
    }
    step(1, 0.1f);
    EXPECT_FALSE(mask()->isFocusing()) << "gone on the seventh tick, 0.7 s after the tap";
    EXPECT_EQ(mask()->opacity(), 0.0f);
    // The right panel starts where the hole ends: 100 + 80 = 180.
    EXPECT_EQ(mask()->panel(FullScreenPanel::kRight)->getPosition().x, 180.0f) << "laid round the hole again";
}

TEST_F(GuideFocus, ATapInTheHoleDuringTheAnimationIsSwallowedAndAMaskTapDoesNotRestartIt) {
    touchAt({140, 120});
    EXPECT_EQ(targetTaps, 1) << "the hole passes taps to its target";
    touchAt({600, 500});
    step(3, 0.1f);
    touchAt({140, 120});
    EXPECT_EQ(targetTaps, 1) << "swallowed while the darkness moves";
    // Three ticks in, the opacity is 140.8. Going on gives 166.4 at the next tick, while a restart
    // would drop it to 89.6, so "greater than before" tells the two apart.
    const float before = mask()->opacity();
    touchAt({600, 500});
    step(1, 0.1f);
    EXPECT_GT(mask()->opacity(), before) << "the animation goes on, not from the start";
    // This makes nine ticks since the first mask tap, past the seventh, on which the animation
    // ends.
    step(5, 0.1f);
    touchAt({140, 120});
    EXPECT_EQ(targetTaps, 2) << "after the animation the hole passes taps again";
}

TEST_F(GuideFocus, TwentyTapsOutsideTheHoleKeepTheStep) {
    for (int i = 0; i < 20; ++i) {
        touchAt({static_cast<float>(600 + i), 500});
        // Eight ticks let the animation run out, so each tap meets a mask at rest and starts a new
        // one instead of falling into the last.
        step(8, 0.1f);
    }
    EXPECT_EQ(guide().currentId(), 30);
    EXPECT_EQ(guide().currentStep(), 1);
    EXPECT_EQ(targetTaps, 0);
}

TEST_F(GuideTest, AMaskTapPressesTheNamedWidgetThroughItsGuideCallback) {
    // The row takes id 2 because that is the guide the fight button reports when pressed. Its
    // single step is also its last, so the report ends the guide.
    useGuides(R"("2": {"pauseAI": false, "1": {"x": 100, "y": 100, "width": 80, "height": 40,
                 "winName": "mainWin", "btnName": "manualFightBtn", "msg": "点击任意位置"}})");
    ASSERT_TRUE(guide().start(2));
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);
    ASSERT_NE(GuideModel::instance().tips()[0]->hint(), nullptr) << "the tap-anywhere line";
    EXPECT_EQ(GuideModel::instance().tips()[0]->hint()->getString(), "（点击任意位置继续）");
    touchAt({700, 500});
    static_assert(instruct_index::Auto_fight == 2, "the guide run is the one the fight button reports");
    EXPECT_FALSE(guide().isRunning()) << "the HUD's button reported the auto-fight guide";
}

TEST_F(GuideTest, AMaskTapWhoseWindowIsNotOpenPlaysTheFocusAnimation) {
    useGuides(R"("30": {"pauseAI": false, "1": {"x": 100, "y": 100, "width": 80, "height": 40,
                  "winName": "bagWin", "btnName": "closeBtn"}})");
    ASSERT_TRUE(guide().start(30));
    // The button can be pressed only in an open window. With bagWin closed, the tap falls back to
    // pointing the player at the hole.
    touchAt({700, 500});
    EXPECT_TRUE(mask()->isFocusing());
}

TEST_F(GuideTest, AnUnknownClickRoutineIsIgnoredAndTheGuideGoesOn) {
    // The routine's text is looked up in a fixed list of names and is never run as a command.
    useGuides(R"("30": {"pauseAI": false, "1": {"x": 100, "y": 100, "width": 80, "height": 40,
                  "clickCode": "system rm -rf /"}})");
    ASSERT_TRUE(guide().start(30));
    touchAt({700, 500});
    EXPECT_FALSE(mask()->isFocusing()) << "the tap counts as handled";
    EXPECT_EQ(guide().currentStep(), 1);
    EXPECT_FALSE(Instruction::runClickRoutine("system rm -rf /"));
    // Pins the size of the list: a new routine has to be counted here too.
    EXPECT_EQ(Instruction::clickRoutineNames().size(), 6u);
}

TEST_F(GuideTest, FiniWithASkipTalkRemovesTheTalkAtOnceAndRunsNoCallback) {
    useGuides(R"("30": {"pauseAI": false, "custom_action": {"action_id": 1, "msg": "骑"},
                  "skip": {"npc": 12, "msg": "下回再说"},
                  "1": {"x": 100, "y": 100, "width": 80, "height": 40}})");
    int ends = 0;
    ASSERT_TRUE(guide().start(30, [&] { ++ends; }));
    // Cuts the guide short. Unlike a normal finish it leaves out the end callback and the custom
    // action, yet it still has to take down the mask, the lock and the skip talk.
    guide().fini();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(guide().bubbles().empty()) << "the skip talk was made and removed at once";
    EXPECT_EQ(UIManager::instance().find_window("rideLayer"), nullptr) << "no follow-up action";
    EXPECT_FALSE(guide().is_locking_screen());
    EXPECT_FALSE(guide().isRunning());
    EXPECT_EQ(mask(), nullptr);

    ASSERT_TRUE(guide().start(30)) << "a later start needs no new init";
    guide().onQuit();
    EXPECT_TRUE(guide().bubbles().empty());
}

TEST_F(GuideTest, AClosingStepShowsItsTalkForFiveSecondsAndTheNextStepAtOnce) {
    useGuides(R"("30": {"pauseAI": false,
                  "1": {"close_windows": ["npcDialog"], "talk": {"npc": 1, "msg": "走吧"}},
                  "2": {"x": 100, "y": 100, "width": 80, "height": 40}})");
    ASSERT_TRUE(guide().start(30));
    // A step that only closes windows waits for no tap, so start() already arrives at step 2 while
    // the talk of step 1 is still up.
    EXPECT_EQ(guide().currentStep(), 2);
    EXPECT_TRUE(guide().is_locking_screen());
    ASSERT_EQ(guide().bubbles().size(), 1u);
    EXPECT_EQ(guide().standingTalk("r"), nullptr) << "a timed talk";
    // Four seconds fall within the talk's six; the three after them bring the total to seven, past
    // its end.
    step(4, 1.0f);
    EXPECT_EQ(guide().bubbles().size(), 1u);
    step(3, 1.0f);
    EXPECT_TRUE(guide().bubbles().empty()) << "0.5 + 5 + 0.5 s";
}

TEST_F(GuideTest, ATeamStepIsPassedOverWhileTheHeroHasADungeonTeam) {
    useGuides(R"("30": {"pauseAI": false,
                  "1": {"hasTeam": true, "x": 1, "y": 1, "width": 10, "height": 10},
                  "2": {"x": 300, "y": 100, "width": 80, "height": 40}})");
    TeamModel::instance().setHasTeamFb(true);
    ASSERT_TRUE(guide().start(30));
    // The step was chosen inside start(), so clearing the flag now does not bring step 1 back. The
    // model is shared, and the flag must not reach later tests.
    TeamModel::instance().setHasTeamFb(false);
    EXPECT_EQ(guide().currentStep(), 2);
    EXPECT_EQ(mask()->hole()->getPosition().x, 300.0f);
}

TEST_F(GuideTest, ARectangleStepWithoutACoordinateEndsTheGuideAfterItsTalk) {
    // The row has no y, so the rectangle cannot be placed. The guide then finishes normally, with
    // its callback, rather than standing on a step nobody can complete.
    useGuides(R"("30": {"pauseAI": false, "1": {"x": 100, "width": 80, "height": 40, "talk": {"npc": 1, "msg": "嗯"}}})");
    int ends = 0;
    ASSERT_TRUE(guide().start(30, [&] { ++ends; }));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(guide().isRunning());
}

// The dungeon's own HUD stays too: the auto-fight guide starts at level 2,
// which a newcomer may reach from the kills of a dungeon.
TEST_F(GuideTest, TheGuideCloseAllUiKeepsTheHudAndTheDungeonsHud) {
    useGuides(R"("2": {"close_all_ui": true, "1": {"component_ui": "mainWin", "component_id": 351,
                  "uncertain_menu_pos": true, "width": 75, "height": 75, "anchor": 2, "msg": "点击此处自动打怪模式"}})");
    // An ordinary window has to be open as well: its closing shows that close_all_ui did its work,
    // and that the two HUD windows were really spared.
    UIManager::instance().showWindow("npcDialog");
    ASSERT_NE(UIManager::instance().showWindow(winnames::battleInfoNode), nullptr);
    ASSERT_TRUE(guide().start(2));
    EXPECT_NE(UIManager::instance().find_window("mainWin"), nullptr);
    EXPECT_NE(UIManager::instance().find_window(winnames::battleInfoNode), nullptr);
    EXPECT_EQ(UIManager::instance().find_window("npcDialog"), nullptr);
    ASSERT_NE(mask(), nullptr) << "the step found the HUD's button";
    const auto target = hud()->find_component(instruct_comps::AUTO_FIGHT_BTN);
    ASSERT_TRUE(target);
    // The component's position is its centre and the hole's is its lower left corner, so half of
    // 75, 37.5, comes off both ways.
    EXPECT_EQ(mask()->hole()->getPosition(), engine::Vec2(target->pos.x - 37.5f, target->pos.y - 37.5f));
}

// A window that opened by itself before a guide began would cover the
// guide's target: it closes when the guide begins, and nothing else that
// opens by itself shows while the guide runs. The target takes the tap; once
// the guide has ended the window shows again, before the one offered later.
TEST_F(GuideTest, AWindowThatOpenedByItselfWaitsForTheGuideWhoseTargetTakesTheTap) {
    SelfOpenQueue::clear();
    // Clears the queue in its destructor, so that this also happens when a failed ASSERT leaves
    // the test early. The queue is static and would carry its windows into the next test.
    struct Cleared {
        ~Cleared() { SelfOpenQueue::clear(); }
    } cleared;
    auto& ui = UIManager::instance();
    SelfOpenQueue::offer(StartGameDialog::kWindowName);
    ASSERT_NE(ui.find_window(StartGameDialog::kWindowName), nullptr) << "nothing else waits: at once";

    ASSERT_TRUE(guide().start(instruct_index::Auto_fight)) << "the shipped auto-fight guide";
    ASSERT_NE(mask(), nullptr);
    EXPECT_FALSE(ui.find_window(StartGameDialog::kWindowName)) << "the guide's start closes it";
    SelfOpenQueue::offer(PoemWin::kWindowName);
    // Gives the queue time in which it could open either window while the guide is still running.
    step(4);
    EXPECT_FALSE(ui.find_window(StartGameDialog::kWindowName));
    EXPECT_FALSE(ui.find_window(PoemWin::kWindowName)) << "nothing opens over the guide";

    const auto& target = hud()->fightModes().manualFightButton();
    // Taps at the button's own point and returns the widgets that took the tap, so a mask or
    // window lying over the button would show up as a failure.
    const auto takers = engine::tapAt(engine::tapPoint(*target));
    EXPECT_NE(std::find(takers.begin(), takers.end(), target), takers.end()) << "the guide's target takes the tap";
    step(1);
    EXPECT_FALSE(guide().isRunning());
    EXPECT_NE(ui.find_window(StartGameDialog::kWindowName), nullptr) << "back after the guide";
    EXPECT_FALSE(ui.find_window(PoemWin::kWindowName)) << "the later one waits behind it";
    // The tap pressed the real fight button, so the shared hero may now be fighting by itself;
    // that is stopped before other tests use the hero.
    if (auto hero = EntityManager::instance().get_player_avatar(); hero && hero->isAutoFight()) hero->endAutoFight();
}

}  // namespace
