// The guide data and its lookups, over the shipped file and over small
// tables of the tests' own.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/guide/GuideTest.h"
#include "tests/support/ResourceOverlay.h"

namespace {

using guidetest::GuideTest;

// Runs the guide table's lookups either over the shipped file or over a JSON text laid over it.
// The table is one shared instance that keeps what it has loaded, so a test calls reset() or
// useText() before its first lookup, and TearDown resets again so that the next test gets no
// answers from this one's text.
class GuideConfig : public ::testing::Test {
protected:
    void TearDown() override { InstructionConfig::instance().reset(); }
    static InstructionConfig& config() { return InstructionConfig::instance(); }
    // The guide file holds this text (the client reads it at the next lookup).
    void useText(const std::string& json) {
        resources.write(InstructionConfig::kFile, json);
        resources.use();
        config().reset();
    }
    testsupport::ResourceOverlay resources;
};

TEST_F(GuideConfig, TheShippedAutoFightGuideIsTheOneStepOfItsRecord) {
    config().reset();
    auto guide = config().get_instruction_by_id(instruct_index::Auto_fight);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->close_all_ui);
    ASSERT_EQ(guide->steps.size(), 1u);
    // Steps are keyed by their number in the file, so at(1) is step "1" and not a second element.
    const InstructionStep& step = guide->steps.at(1);
    EXPECT_EQ(step.component_ui, "mainWin");
    EXPECT_EQ(step.component_id, instruct_comps::AUTO_FIGHT_BTN);
    EXPECT_TRUE(step.uncertain_menu_pos);
    EXPECT_EQ(step.width, 75);
    EXPECT_EQ(step.height, 75);
    EXPECT_EQ(step.anchor, 2);
    EXPECT_EQ(step.msg, "点击此处自动打怪模式");
    EXPECT_EQ(config().get_auto_quest_time(), 5);
    EXPECT_EQ(config().get_auto_quest_level(), 32);
    EXPECT_EQ(config().dungeonsWithoutPageChange(), (std::vector<int>{4, 11, 63}));
    // An id without a record gives null, not an empty guide; the loop of the next test relies on
    // that to skip gaps.
    EXPECT_EQ(config().get_instruction_by_id(99), nullptr);
}

TEST_F(GuideConfig, EveryClickRoutineTheShippedGuidesNameIsKnown) {
    config().reset();
    const auto& known = Instruction::clickRoutineNames();
    // Probes ids 1 to 99. A shipped guide numbered 100 or higher would need a higher bound to be
    // checked.
    for (int id = 1; id < 100; ++id) {
        auto guide = config().get_instruction_by_id(id);
        if (!guide) continue;
        for (const auto& [number, step] : guide->steps) {
            // Both names are optional. A misspelt one has to be caught here, since at run time an
            // unknown routine is ignored and the guide simply goes on.
            for (const auto& name : {step.clickCode, step.timeoutClick}) {
                if (!name) continue;
                EXPECT_NE(std::find(known.begin(), known.end(), *name), known.end()) << id << ": " << *name;
            }
        }
    }
}

TEST_F(GuideConfig, TheAutoQuestSettingsFallBackWhenMissing) {
    useText(R"({"instructions_config": {}})");
    // The shipped file says 5, so 10 shows that the default is used and not a value left over from
    // that file.
    EXPECT_EQ(config().get_auto_quest_time(), 10);
    EXPECT_EQ(config().get_auto_quest_level(), 32);
}

TEST_F(GuideConfig, TheHigherIdWinsUnderOneQuestAndState) {
    // Guide 40 stands before 12, so if the last one read won, the answer would be 12. Guide 14
    // names no state: were it taken for state 2, it would beat 13 by its higher id.
    useText(R"({"instructions_config": {
        "40": {"quest_id": 7, "quest_state": 1}, "12": {"quest_id": 7, "quest_state": 1},
        "13": {"quest_id": 7, "quest_state": 2}, "14": {"quest_id": 7}}})");
    EXPECT_EQ(config().get_instruction_by_quest(7, 1), 40);
    EXPECT_EQ(config().get_instruction_by_quest(7, 2), 13);
    EXPECT_EQ(config().get_instruction_by_quest(8, 1), std::nullopt);
}

TEST_F(GuideConfig, TheLandingPointIsTheFirstGuideWhoseFirstStepPresentsTheFeature) {
    // Guide 3 presents feature 6 but has no point, guide 4 presents it in step 2, and guide 6 fits
    // but comes after 5; that leaves (100, 80).
    useText(R"({"instructions_config": {
        "3": {"1": {"new_system": 6}}, "4": {"2": {"new_system": 6, "mbx": 1, "mby": 2}},
        "5": {"1": {"new_system": 6, "mbx": 100, "mby": 80}}, "6": {"1": {"new_system": 6, "mbx": 9, "mby": 9}}}})");
    EXPECT_EQ(config().get_terminal_position_by_sys_id(6), (std::pair<double, double>{100, 80}));
    EXPECT_EQ(config().get_terminal_position_by_sys_id(7), std::nullopt);
}

TEST_F(GuideConfig, TheLookupsOfTablesThatAreMissingGiveNothing) {
    useText(R"({"instructions_config": {},
        "first_fuben_instruct": [{"fuben_id": 11, "instruct_id": 13}]})");
    EXPECT_EQ(config().get_first_fuben_instruct(11), 13);
    EXPECT_EQ(config().get_first_fuben_instruct(12), std::nullopt);
    // Id 11 has a row in the one table given, so a lookup that fell through to that table would
    // answer 13 here.
    EXPECT_EQ(config().get_bisha_instruct(11), std::nullopt);
    EXPECT_EQ(config().get_item_use_instruct(11), std::nullopt);
}

TEST_F(GuideTest, TheQuestFollowRowAppliesWhileTheQuestsFinishedFlagMatches) {
    useGuideFile(R"({"instructions_config": {}, "mini_task_instruction": {"acceptQuest": {
        "1": {"is_finish": false, "uncertain_menu_pos": true, "msg": "跟着任务走",
              "talk": {"npc": 12, "pos": "r", "msg": "点这里"}},
        "2": {"msg": "一直都在"}}}})");
    auto& cfg = InstructionConfig::instance();
    auto& tasks = TaskModel::instance();
    EXPECT_FALSE(cfg.get_mini_task_instruction_by_task_id(1)) << "not accepted";
    const TaskRecord* record = TaskConfig::getConfigById(1);
    ASSERT_NE(record, nullptr);
    // A quest without targets counts as finished, which would spoil the unfinished half of this
    // test, and target[0] is read further down.
    ASSERT_FALSE(record->target.empty());
    TaskModel::Task quest;
    quest.taskId = 1;
    quest.config = *record;
    quest.hasConfig = true;
    quest.progress = {0};
    TaskModel::Task other = quest;
    other.taskId = 2;
    tasks.setAcceptedTasks({quest, other});
    ASSERT_FALSE(tasks.is_task_finished(1));
    EXPECT_TRUE(cfg.get_mini_task_instruction_by_task_id(1));
    EXPECT_TRUE(cfg.get_mini_task_instruction_by_task_id(2));

    // Shown at the tracker entry: the talk with the first showing only.
    auto entry = engine::Widget::create();
    entry->setContentSize({200, 40});
    // On the screen and taking taps, as a tracker entry does.
    entry->setTouchEnabled(true);
    UIManager::instance().get_ui_root()->addChild(entry);
    guide().onMiniTaskCreateTask({entry, {300, 300}}, 1);
    ASSERT_NE(mask(), nullptr);
    // The hole is placed by its lower left corner: 300 - 200 / 2 = 200 and 300 - 40 / 2 = 280.
    EXPECT_EQ(mask()->hole()->getPosition(), engine::Vec2(200, 280)) << "the entry's size, centred on its point";
    EXPECT_EQ(guide().bubbles().size(), 1u);
    guide().onMiniTaskCreateTask({entry, {300, 300}}, 1);
    EXPECT_EQ(guide().bubbles().size(), 1u) << "no second talk";

    tasks.setTaskProgress(1, 0, record->target[0].count);
    ASSERT_TRUE(tasks.is_task_finished(1));
    EXPECT_FALSE(cfg.get_mini_task_instruction_by_task_id(1));
    EXPECT_TRUE(cfg.get_mini_task_instruction_by_task_id(2)) << "a row without is_finish applies in both states";
    // The task model and the UI root are shared between tests, so the quests and the entry are
    // taken out again.
    tasks.setAcceptedTasks({});
    entry->removeFromParent();
}

TEST_F(GuideConfig, TheShippedQuestFollowRowCarriesNoPointer) {
    config().reset();
    TaskModel::Task quest;
    quest.taskId = 144;
    TaskModel::instance().setAcceptedTasks({quest});
    // An accepted quest 144 without targets counts as finished: the row (is_finish false) does not apply.
    EXPECT_FALSE(config().get_mini_task_instruction_by_task_id(144));
    TaskModel::instance().setAcceptedTasks({});
}

}  // namespace
