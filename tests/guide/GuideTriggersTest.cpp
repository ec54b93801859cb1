// The guide's triggers: click reports, repeated component ids, waits after
// a report, steps parked until the hero leaves a dungeon, the fixed points
// of the item tips and the player head, the start conditions and the
// callback slot.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/main/view/HudFightModes.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/PetModel.h"
#include "tests/guide/GuideTest.h"
#include "tests/support/WireBody.h"
#include "tests/support/BagItems.h"

namespace {

using guidetest::GuideTest;

// The members of a step without the braces around them and without a comma at the end, so whatever
// follows has to bring its own comma.
constexpr const char* kRect = R"("x": 100, "y": 100, "width": 80, "height": 40)";

// Writes one guide with two steps, so that a report on step 1 is seen as a move to step 2 and not
// as the guide's end. firstStep and fields must begin with a comma when not empty: ",
// \"wait_time\": 2" lands behind the height of step 1, and fields lands behind pauseAI. The result
// has no outer braces, because useGuides() adds them.
std::string rectGuide(int id, const std::string& firstStep = "", const std::string& fields = "") {
    return "\"" + std::to_string(id) + "\": {\"pauseAI\": false" + fields + ", \"1\": {" + kRect + firstStep +
           "}, \"2\": {\"x\": 300, \"y\": 100, \"width\": 80, \"height\": 40}}";
}

// Of the three reports only the middle one names the running guide. The step count of 2 proves
// that it moved exactly once and that the reports around it had no effect.
TEST_F(GuideTest, OnlyTheReportOfTheRunningGuideMovesItOn) {
    useGuides(rectGuide(7));
    ASSERT_TRUE(guide().start(7));
    // The system menu's close reports guides 5, 7 and 19 in a row.
    EXPECT_FALSE(guide().handleUIComponentClick(instruct_index::Ride_UpStep));
    EXPECT_TRUE(guide().handleUIComponentClick(instruct_index::FaBao));
    EXPECT_FALSE(guide().handleUIComponentClick(instruct_index::SKILL_UP));
    EXPECT_EQ(guide().currentStep(), 2);
}

// The first report with component id 4 moves the guide to step 2. The second names the running
// guide as well and is dropped only for its repeated id; had it counted, the guide would have
// ended, since there is no step 3.
TEST_F(GuideTest, ARepeatedComponentIdIsDroppedWhateverGuideItNames) {
    useGuides(rectGuide(19));
    ASSERT_TRUE(guide().start(19));
    EXPECT_TRUE(guide().handleUIComponentClick(19, 4));
    EXPECT_FALSE(guide().handleUIComponentClick(19, 4));
    EXPECT_FALSE(guide().handleUIComponentClick(7, 4));
    EXPECT_EQ(guide().currentStep(), 2);
}

// The report is accepted at once, but the step number changes only after the wait: still 1 after
// 1.9 s, and 2 after 2.1 s.
TEST_F(GuideTest, AWaitTimeShowsTheNextStepThatManySecondsAfterTheReport) {
    useGuides(rectGuide(30, ", \"wait_time\": 2, \"msg\": \"等一下\""));
    ASSERT_TRUE(guide().start(30));
    // Makes sure there is a tip to begin with, otherwise the later check for none would prove
    // nothing.
    ASSERT_FALSE(GuideModel::instance().tips().empty());
    ASSERT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_FALSE(guide().is_locking_screen()) << "mask and tip go at the report";
    EXPECT_TRUE(GuideModel::instance().tips().empty());
    step(19, 0.1f);
    EXPECT_EQ(guide().currentStep(), 1);
    step(2, 0.1f);
    EXPECT_EQ(guide().currentStep(), 2);
    EXPECT_TRUE(guide().is_locking_screen());
}

// gotoFuben parks the guide at the report and nextWin names the window the next step needs. Each
// gotoNextInstruction() here stands for one dungeon exit. The first finds no window and leaves the
// step parked, so that a later exit can try again; the second finds it and goes on.
TEST_F(GuideTest, AParkedStepGoesOnAfterADungeonExitOnlyWithItsWindowOpen) {
    useGuides(rectGuide(instruct_index::WDXM, ", \"gotoFuben\": true, \"nextWin\": \"rideLayer\""));
    ASSERT_TRUE(guide().start(instruct_index::WDXM));
    ASSERT_TRUE(guide().handleUIComponentClick(instruct_index::WDXM));
    EXPECT_TRUE(guide().isParked());
    guide().gotoNextInstruction();
    // 0.2 s is longer than the delay after an exit, so the step stays parked for want of the
    // window and not for want of time.
    step(2, 0.1f);
    EXPECT_TRUE(guide().isParked()) << "its window is not open";
    EXPECT_EQ(guide().currentStep(), 1);
    // The query is already false here, although the step itself is still parked.
    EXPECT_FALSE(guide().isWDXMInstruction());

    // The ride prompt serves only as a handy way to open the window called "rideLayer".
    GuideModel::instance().showGuideRide("骑", 0, {});
    ASSERT_NE(UIManager::instance().find_window("rideLayer"), nullptr);
    guide().gotoNextInstruction();
    step(1, 0.05f);
    EXPECT_EQ(guide().currentStep(), 1) << "0.1 s after the exit";
    // 0.15 s since the exit, past the 0.1 s delay that the check at 0.05 s was still inside.
    step(2, 0.05f);
    EXPECT_FALSE(guide().isParked());
    EXPECT_EQ(guide().currentStep(), 2);
}

// Dungeon 47 is the counter-example: leaving it keeps the mask. Leaving 48 takes the mask away but
// does not end the guide, so currentId() still answers 30.
TEST_F(GuideTest, LeavingDungeon48ClearsTheDisplayAndTheGuideStays) {
    useGuides(rectGuide(30));
    ASSERT_TRUE(guide().start(30));
    guide().onExitFuBen(47);
    EXPECT_TRUE(guide().is_locking_screen());
    guide().onExitFuBen(48);
    EXPECT_FALSE(guide().is_locking_screen());
    EXPECT_EQ(guide().currentId(), 30);
}

// A guide without steps is started and finished within start(), which still returns true. The
// queries go by the last started guide and not by isRunning(), so they keep answering until exit()
// clears them.
TEST_F(GuideTest, TheQueriesAnswerForTheLastStartedGuideUntilExit) {
    useGuides(R"("16": {"pauseAI": false})");
    ASSERT_TRUE(guide().start(instruct_index::MAIL));
    EXPECT_FALSE(guide().isRunning()) << "no steps: finished at once";
    EXPECT_TRUE(guide().isMAILInstruction());
    EXPECT_FALSE(guide().isYMLSInstruction());
    guide().exit();
    EXPECT_FALSE(guide().isMAILInstruction());
}

TEST_F(GuideTest, TheItemTipsStepPointsAtItsFixedPoint) {
    useGuides(R"("17": {"pauseAI": false, "1": {"component_ui": "tipsWin", "component_id": 401, "width": 120, "height": 50}})");
    // A worn piece of the first bag item's type would move the point, so the bag has to be empty
    // for the plain position to hold.
    ASSERT_TRUE(ItemModel::instance().getAllBagItem().empty()) << "an empty bag answers the type test as no match";
    ASSERT_TRUE(guide().start(instruct_index::IDENTIFY));
    ASSERT_NE(mask(), nullptr);
    // The point belongs to a layout 640 high and moves up by half of the extra height: on a screen
    // 720 high, y is 215 + 40 = 255.
    EXPECT_EQ(mask()->hole()->getPosition(), engine::Vec2(743, 215 + (screen().height - 640) / 2));
}

// Uses component 400, whose fixed point differs from that of 401 in the test before, so the two x
// values are not to be compared directly.
TEST_F(GuideTest, TheItemTipsStepMovesRightWhenAPieceOfTheFirstItemsTypeIsWorn) {
    useGuides(R"("17": {"pauseAI": false, "1": {"component_ui": "tipsWin", "component_id": 400, "width": 120, "height": 50}})");
    // A sword in the bag and another sword worn: the tips show both side by side.
    testsupport::holdItems(100, 1);
    // Items 100 and 110 differ in id and share only their type, which is what the step compares.
    auto worn = std::make_shared<UserItem>();
    worn->itemId = 110;
    worn->series = 4242;
    EquipModel::instance().getEquiInfo().push_back(worn);
    ASSERT_TRUE(guide().start(instruct_index::IDENTIFY));
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->hole()->getPosition(), engine::Vec2(903, 202 + (screen().height - 640) / 2));
    // The worn and carried items sit in singletons, and GuideTest::TearDown() does not empty them
    // itself, so the test does it here.
    EquipModel::instance().getEquiInfo().clear();
    ItemModel::instance().clear();
}

// The three guides are started one after another without an exit between them; each start takes
// over from the guide before it.
TEST_F(GuideTest, ThePlayerHeadStepFallsBackToTheLowerLeftPoint) {
    useGuides(R"("5": {"pauseAI": false, "1": {"component_ui": "mainWin", "component_id": 200, "uncertain_menu_pos": true,
                 "width": 90, "height": 90}},
                 "6": {"pauseAI": false, "1": {"component_ui": "mainWin", "component_id": 200, "uncertain_menu_pos": true,
                 "x": 30, "y": 500, "width": 90, "height": 90}},
                 "8": {"pauseAI": false, "1": {"component_ui": "mainWin", "component_id": 351, "width": 90, "height": 90}})");
    ASSERT_TRUE(guide().start(5));
    ASSERT_NE(mask(), nullptr);
    // Without x and y the step uses its built-in point. This one keeps its distance from the top
    // edge, so the whole extra height is added, not half: 626 on a screen 720 high.
    EXPECT_EQ(mask()->hole()->getPosition(), engine::Vec2(14, screen().height - 640 + 546));
    ASSERT_TRUE(guide().start(6));
    // x and y from the data replace the built-in point, but the same shift for the screen height
    // still applies.
    EXPECT_EQ(mask()->hole()->getPosition(), engine::Vec2(30, screen().height - 640 + 500));
    ASSERT_TRUE(guide().start(8));
    EXPECT_FALSE(guide().is_locking_screen()) << "without uncertain_menu_pos the step only waits";
    // A waiting step still takes its report, and as this guide has one step only, the report ends
    // it.
    EXPECT_TRUE(guide().handleUIComponentClick(8));
    EXPECT_FALSE(guide().isRunning());
}

// A component step whose target no tap can reach puts up no mask (it would
// lock the screen with nothing to tap) and no tip; it waits, and once the
// target can be touched the step shows within the wait period. Its report
// moves it on while it waits, too.
TEST_F(GuideTest, AStepAtATargetNoTapCanReachShowsNothingUntilTheTargetCanBeTouched) {
    useGuides(R"("2": {"pauseAI": false, "1": {"component_ui": "mainWin", "component_id": 351,
                  "uncertain_menu_pos": true, "width": 75, "height": 75, "msg": "点击此处自动打怪模式"}})");
    // The tests change the HUD's real button, so every change has to be undone before the next
    // case.
    auto button = hud()->fightModes().manualFightButton();
    ASSERT_TRUE(button && button->getParent());
    struct Case {
        const char* what;
        // Called with true it puts the button out of reach, and with false it restores exactly
        // what it changed.
        std::function<void(bool)> unreachable;
    };
    const Case cases[] = {
        {"hidden", [&](bool on) { button->setVisible(!on); }},
        {"its panel hidden", [&](bool on) { button->getParent()->setVisible(!on); }},
        {"disabled", [&](bool on) { button->setEnabled(!on); }},
        {"taking no touches", [&](bool on) { button->setTouchEnabled(!on); }},
    };
    const float wait = Instruction::kTargetWaitSeconds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.unreachable(true);
        ASSERT_TRUE(guide().start(2));
        EXPECT_EQ(mask(), nullptr);
        EXPECT_TRUE(GuideModel::instance().tips().empty());
        EXPECT_TRUE(guide().isWaitingForTarget());
        // Several wait periods in a row show that the step neither gives up nor shows itself while
        // the target stays out of reach.
        step(4, wait);
        EXPECT_EQ(mask(), nullptr) << "still unreachable: still waiting";
        c.unreachable(false);
        // Two periods leave room for at least one new look at the target, wherever in the period
        // the button came back.
        step(2, wait);
        ASSERT_NE(mask(), nullptr) << "the target can be touched: the step shows";
        EXPECT_TRUE(mask()->locks());
        EXPECT_EQ(GuideModel::instance().tips().size(), 1u);
        EXPECT_FALSE(guide().isWaitingForTarget());
        // Takes the mask down again, because the next case begins by expecting none.
        guide().interrupt(true);
    }

    // The report arrives while the step is still waiting. Making the button reachable afterwards
    // and letting four periods pass shows that no late mask appears for the finished step.
    button->setVisible(false);
    ASSERT_TRUE(guide().start(2));
    EXPECT_TRUE(guide().handleUIComponentClick(instruct_index::Auto_fight));
    EXPECT_FALSE(guide().isRunning());
    EXPECT_FALSE(guide().isWaitingForTarget()) << "the wait ends with the step";
    button->setVisible(true);
    step(4, wait);
    EXPECT_EQ(mask(), nullptr);
}

// The first check needs a VIP level that has not been set yet, so it comes before the loop; the
// fixture's TearDown() clears the level again through fini(). For the range 3 to 5, levels 2 and 6
// fail and 3 and 5 pass.
TEST_F(GuideTest, TheVipRangeIncludesBothEndsAndAnUnknownLevelPasses) {
    useGuides(R"("30": {"pauseAI": false, "vip": [3, 5]})");
    const auto record = InstructionConfig::instance().get_instruction_by_id(30);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(guide().checkCondition(record.get())) << "no VIP level known";
    for (auto [level, passes] : {std::pair{2, false}, {3, true}, {5, true}, {6, false}}) {
        VIPModel::instance().setVIPLevel(level);
        EXPECT_EQ(guide().checkCondition(record.get()), passes) << level;
    }
}

// Guide 30 asks only that quest 1 is accepted, guide 31 also that it is finished. With no accepted
// quest even the weaker condition fails.
TEST_F(GuideTest, AQuestConditionNeedsTheQuestAcceptedAndItsFinishedFlag) {
    useGuides(R"("30": {"pauseAI": false, "has_quest": {"id": 1}}, "31": {"pauseAI": false, "has_quest": {"id": 1, "state": true}})");
    auto& cfg = InstructionConfig::instance();
    EXPECT_FALSE(guide().checkCondition(cfg.get_instruction_by_id(30).get()));
    TaskModel::Task quest;
    quest.taskId = 1;
    quest.progress = {0};
    TaskModel::instance().setAcceptedTasks({quest});
    EXPECT_TRUE(guide().checkCondition(cfg.get_instruction_by_id(30).get()));
    // Whether a progress of 0 counts as finished is TaskModel's decision, so the expected value is
    // taken from there and not written down as true or false.
    EXPECT_EQ(guide().checkCondition(cfg.get_instruction_by_id(31).get()), TaskModel::instance().isFinish(1));
    TaskModel::instance().setAcceptedTasks({});
}

// Using the egg sends a request that cannot be taken back, so it must not go out when another
// condition refuses the guide. The first start lacks item 8888 and the second has everything.
TEST_F(GuideTest, ThePetEggRequestWaitsForTheOtherStartConditions) {
    useGuides(R"("30": {"pauseAI": false, "has_item": 8888, "use_pet_egg": {"item_id": 30001}, "1": {"x": 1, "y": 1, "width": 9, "height": 9}})");
    testsupport::holdStack(30001, 1, 777);
    PetModel::instance().setPetInfo({4, 1});
    // Reads the sent frames afresh on every call and keeps only the egg requests, 8/7, so other
    // traffic does not disturb the count.
    auto eggUses = [this] {
        std::vector<testsupport::SentFrame> out;
        for (auto& f : capture->sent()) {
            if (f.sys == 8 && f.sub == 7) out.push_back(f);
        }
        return out;
    };
    capture->clearSent();
    EXPECT_FALSE(guide().start(30)) << "the item 8888 is missing";
    EXPECT_TRUE(eggUses().empty()) << "no egg used for a refused guide";
    testsupport::holdItems(8888, 1);
    // Confirms that adding item 8888 has left the egg in the bag, since the second start needs
    // both.
    ASSERT_EQ(ItemModel::instance().getItemCountById(8888), 1);
    ASSERT_EQ(ItemModel::instance().getItemCountById(30001), 1);
    EXPECT_TRUE(guide().checkCondition(InstructionConfig::instance().get_instruction_by_id(30).get()));
    EXPECT_TRUE(guide().start(30));
    const auto uses = eggUses();
    // One request in total, although the conditions were also asked through checkCondition() just
    // before the start.
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses.back().body, testsupport::Body().i64(777).i16(0).bytes()) << "the egg's series, count 0";
    PetModel::instance().setPetInfo({});
    ItemModel::instance().clear();
}

// The callback is set before the start and survives the first report, because it is not armed.
// Once armed, the second report runs it and empties the slot; that report also ends the two-step
// guide.
TEST_F(GuideTest, TheCallbackSlotRunsOnceOnTheNextMatchingReportWhenArmed) {
    useGuides(rectGuide(30));
    int runs = 0;
    guide().setCallBack([&] { ++runs; });
    ASSERT_TRUE(guide().start(30));
    EXPECT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_EQ(runs, 0) << "not armed";
    guide().setFinishToDoCallback(true);
    EXPECT_TRUE(guide().handleUIComponentClick(30));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(guide().getCallBack());
}

}  // namespace
