// The guide's NPC talk bubbles and the anger-skill lesson of a finished
// guide's follow-up action.
#include <gtest/gtest.h>

#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/guide/GuideTest.h"

namespace {

using guidetest::GuideTest;

// Builds a talk directly, without the guide file. Only npc, pos, delay and msg are set, so a test
// that needs keep or final_talk writes the guide as JSON instead. A delay of 3 gives a timed
// bubble, while no delay and a delay of 0 both give a standing one.
InstructionTalk talk(int npc, std::string pos, std::optional<double> delay, std::string msg = "少侠") {
    InstructionTalk t;
    t.npc = npc;
    t.pos = std::move(pos);
    t.delay = delay;
    t.msg = std::move(msg);
    return t;
}

// The two checks near the end bracket the removal: 0.5 s plus 34 steps of 0.1 s is 3.9 s, when the
// bubble must still be listed, and two more steps make 4.1 s, when it must be gone.
TEST_F(GuideTest, ATimedTalkOnTheLeftIsGoneFourSecondsAfterItStarts) {
    guide().npc_talk(talk(12, "l", 3));
    ASSERT_EQ(guide().bubbles().size(), 1u);
    auto* bubble = guide().bubbles()[0];
    EXPECT_EQ(bubble->xMoveout(), -400.0f);
    // Read before the first step, because the slide-in moves the view; the 400 points are measured
    // from here.
    const float startY = bubble->view()->getPositionY();
    step(5, 0.1f);
    EXPECT_NEAR(bubble->view()->getPositionY(), startY + 400.0f, 0.5f) << "slid up in 0.5 s";
    step(34, 0.1f);
    EXPECT_EQ(guide().bubbles().size(), 1u);
    step(2, 0.1f);
    EXPECT_TRUE(guide().bubbles().empty());
}

TEST_F(GuideTest, ATouchSendsATimedTalkOffAtOnce) {
    guide().npc_talk(talk(12, "l", 3));
    auto* bubble = guide().bubbles()[0];
    // One second is past the 0.5 s slide-in and well short of the 3 s delay, so only the touch can
    // send the bubble off here.
    step(10, 0.1f);
    // The point is local to the bubble and converted after the slide, so the touch lands on it
    // wherever it has come to rest.
    const engine::Vec2 at = bubble->view()->convertToWorldSpace({125, 160});
    touchAt(at);
    EXPECT_TRUE(bubble->isSlidingOut());
    step(6, 0.1f);
    EXPECT_TRUE(guide().bubbles().empty()) << "0.25 s out, removed 0.25 s later";
}

// Three talks on the right follow each other with different speakers and with both forms of a
// standing delay, none and 0. The last one wins: the speaker goes from 27 to 12 and the text is
// the third.
TEST_F(GuideTest, StandingTalksOfOneSideUpdateOneBubble) {
    guide().npc_talk(talk(27, "r", std::nullopt, "第一句"));
    guide().npc_talk(talk(12, "r", 0, "第二句"));
    guide().npc_talk(talk(12, "r", std::nullopt, "第三句#cffff00黄字<30>"));
    ASSERT_EQ(guide().bubbles().size(), 1u);
    auto* bubble = guide().standingTalk("r");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->npcId(), 12);
    // The short form <30> is expanded to image markup for face 30, while the colour code before it
    // stays as written.
    EXPECT_EQ(bubble->message(), "第三句#cffff00黄字{t=image,src=ui/face/30.png}");
    ASSERT_NE(bubble->dialogNode(), nullptr);
    EXPECT_NE(bubble->dialogNode()->getChildByName("dialogText"), nullptr);
}

// Step 1 talks on the left with keep, step 2 has no pos and so talks on the right, and step 3 says
// nothing. Each report moves one step on, and the third one ends the guide.
TEST_F(GuideTest, TheNextStepSendsOffTalksWithoutKeepAndTheEndSendsOffAll) {
    useGuides(R"("30": {"pauseAI": false,
        "1": {"x": 100, "y": 100, "width": 80, "height": 40,
              "talk": {"npc": 1, "pos": "l", "msg": "留下", "keep": true}},
        "2": {"x": 100, "y": 100, "width": 80, "height": 40, "talk": {"npc": 2, "msg": "右边"}},
        "3": {"x": 100, "y": 100, "width": 80, "height": 40}})");
    ASSERT_TRUE(guide().start(30));
    ASSERT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_NE(guide().standingTalk("l"), nullptr);
    EXPECT_NE(guide().standingTalk("r"), nullptr);
    ASSERT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_NE(guide().standingTalk("l"), nullptr) << "kept";
    EXPECT_EQ(guide().standingTalk("r"), nullptr);
    ASSERT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_EQ(guide().standingTalk("l"), nullptr);
    // standingTalk() forgets a dismissed bubble at once, but the list of bubbles is only checked
    // after 0.6 s, which leaves time for the slide-out.
    step(6, 0.1f);
    EXPECT_TRUE(guide().bubbles().empty());
}

// Both talks have the same 3 s delay and no time passes between the reports, so only final_talk
// can explain why one bubble is left when the guide ends.
TEST_F(GuideTest, AFinalTalkOutlivesTheGuideAndOthersGoAtItsEnd) {
    useGuides(R"("30": {"pauseAI": false,
        "1": {"x": 100, "y": 100, "width": 80, "height": 40,
              "talk": {"npc": 1, "pos": "l", "msg": "再见", "delay": 3, "final_talk": true}},
        "2": {"x": 100, "y": 100, "width": 80, "height": 40,
              "talk": {"npc": 1, "pos": "r", "msg": "马上走", "delay": 3}}})");
    ASSERT_TRUE(guide().start(30));
    ASSERT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_EQ(guide().bubbles().size(), 2u);
    ASSERT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_EQ(guide().bubbles().size(), 1u) << "the timed talk went with the guide";
    // 4.1 s in all, just past the four seconds a talk with delay 3 lasts.
    step(41, 0.1f);
    EXPECT_TRUE(guide().bubbles().empty()) << "the final talk ended on its own timer";
}

// Starts the lesson directly, without a guide or a walk before it. With click_count 3 the button
// shows once at the start and again after releases 1 and 2, but not after release 3, which makes
// three showings.
TEST_F(GuideTest, TheAngerLessonShowsTheButtonClickCountTimes) {
    InstructionStep lesson;
    lesson.action_id = 2;
    lesson.click_count = 3;
    lesson.component_ui = "mainWin";
    lesson.component_id = instruct_comps::SKILL_ANGER_BTN;
    lesson.uncertain_menu_pos = true;
    lesson.width = 80;
    lesson.height = 80;
    lesson.msg = "释放法宝技能";
    ASSERT_TRUE(hud()->find_component(instruct_comps::SKILL_ANGER_BTN)) << "the HUD has the treasure button";
    guide().beginAngerLesson(lesson);
    // The first showing happens inside beginAngerLesson(), so it is counted before the loop.
    int shown = guide().is_locking_screen() ? 1 : 0;
    EXPECT_TRUE(mask()->locks()) << "the first showing locks";
    for (int release = 1; release <= 3; ++release) {
        guide().doAngerSkill();
        EXPECT_FALSE(guide().is_locking_screen()) << "cleared at the release";
        // The button does not come back within the release itself; the 0.6 s gives it time to do
        // so.
        step(6, 0.1f);
        if (guide().is_locking_screen()) {
            ++shown;
            EXPECT_FALSE(mask()->locks()) << "shown again without a lock";
        }
    }
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(guide().angerLessonRunning()) << "the third release ends the lesson";
}

// The guide has no steps, so start() succeeds and finishes it at once, and the follow-up action
// begins. That is why the input is blocked while isRunning() is already false.
TEST_F(GuideTest, AFollowUpWalkBlocksTheInputUntilItEnds) {
    useGuides(R"("30": {"pauseAI": false, "custom_action": {"action_id": 2, "tx": 33, "ty": 24, "click_count": 3,
                  "component_ui": "mainWin", "component_id": 350, "uncertain_menu_pos": true,
                  "width": 80, "height": 80, "msg": "释放法宝技能"}})");
    ASSERT_TRUE(guide().start(30));
    EXPECT_FALSE(guide().isRunning());
    EXPECT_TRUE(guide().isInputBlocked()) << "the walk blocks the input";
    guide().fini();
    EXPECT_FALSE(guide().isInputBlocked());
}

TEST_F(GuideTest, TheWalksInputBlockLiftsWhenTheRunStops) {
    useGuides(R"("30": {"pauseAI": false, "custom_action": {"action_id": 2, "tx": 33, "ty": 24, "click_count": 3,
                  "component_ui": "mainWin", "component_id": 350, "uncertain_menu_pos": true,
                  "width": 80, "height": 80}})");
    ASSERT_TRUE(guide().start(30));
    ASSERT_TRUE(guide().isInputBlocked());
    TaskModel::instance().stopAI();
    EXPECT_FALSE(guide().isInputBlocked());
    // A second start sets up a new block, this time left to run into its time limit: 31 steps of 1
    // s go just past the 30 s.
    ASSERT_TRUE(guide().start(30));
    ASSERT_TRUE(guide().isInputBlocked());
    step(31, 1.0f);
    EXPECT_FALSE(guide().isInputBlocked()) << "30 s at the latest";
}

}  // namespace
