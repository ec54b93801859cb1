// The development world's quest chain played through the client's quest
// model: the server side is the development server's quest book, its frames
// carried by the loopback peer. The lists come on the first request, the
// first quest is taken and its wolves counted, the hand-in offers the next
// quest, which is collected and handed in, and the story dungeon's quest
// asks for its dungeon. The HUD's quest list shows each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"
#include "common/ui/UIManager.h"
#include "outside/RichTextHelper.h"
#include "tests/quest/QuestTest.h"
#include "tests/support/StandInNotes.h"
#include "tools/devserver/DevQuests.h"

namespace {

using questtest::Quest;

class QuestChain : public Quest {
protected:
    // Hands the client's latest request of the pair to the development
    // server's quest book and sends its answer back.
    void serve(int sys, int sub) {
        auto sent = capture->sentOf(sys, sub);
        ASSERT_FALSE(sent.empty()) << sys << "," << sub;
        const auto& last = sent.back();
        auto answer = dev.onRequest(native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                  last.body});
        ASSERT_TRUE(answer) << sys << "," << sub;
        play(*answer);
    }
    void play(const devserver::DevQuests::Answer& answer) {
        for (const auto& f : answer.frames) capture->peer.send(f.systemId, f.subId, f.body);
        settle();
    }
    // The plain text of the HUD's quest row of the quest.
    std::string hudLine(int taskId) {
        auto hud = MainPanel::find();
        if (!hud) return {};
        for (const auto& row : hud->taskPanel().questList()->rows()) {
            if (row.taskId == taskId) return RichTextHelper::plainText(row.markup);
        }
        return {};
    }

    devserver::DevQuests dev;
};

TEST_F(QuestChain, TakeCountHandInCollectAndEnterTheStoryDungeon) {
    model().init();
    serve(6, 1);
    serve(146, 1);
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{devserver::kQuestKillWolves}));
    EXPECT_EQ(model().getDailyCount(), 20);
    EXPECT_EQ(hudLine(devserver::kQuestKillWolves), "【主】 初入江湖(可接)\n   与村长交谈");

    // Taken at the village head.
    play(*dev.accept(devserver::kQuestKillWolves));
    EXPECT_EQ(ids(model().getAcceptedTasks()), (std::vector<int>{devserver::kQuestKillWolves}));
    EXPECT_TRUE(model().getCanTakeTasks().empty());
    EXPECT_EQ(hudLine(devserver::kQuestKillWolves), "【主】 初入江湖(进行中)\n   初入江湖(0/3)");

    for (int i = 0; i < 3; ++i) play(*dev.kill(10001));
    EXPECT_EQ(model().getTaskState(devserver::kQuestKillWolves), TaskState::Finished);
    EXPECT_EQ(hudLine(devserver::kQuestKillWolves), "【主】 初入江湖(已完成)\n   回复村长");
    EXPECT_FALSE(dev.kill(10001)) << "a finished quest counts no more";

    play(dev.handIn(devserver::kQuestKillWolves, 1)->answer);
    EXPECT_TRUE(model().getAcceptedTasks().empty());
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{devserver::kQuestCollect}));
    EXPECT_EQ(goesOnWith(), devserver::kQuestCollect) << "the next main quest goes on";

    // The collect quest: the panel of the nearest collectable, two collects.
    play(*dev.accept(devserver::kQuestCollect));
    testsupport::StandInNotes notes;
    model().showCollectMonsterPanel(0x901);
    model().autoCollect(2);
    serve(26, 24);
    serve(26, 24);
    EXPECT_EQ(notes.calls("TaskCollectWin::finishCollect"), 2u);
    EXPECT_TRUE(model().isFinish(devserver::kQuestCollect));
    play(dev.handIn(devserver::kQuestCollect, 2)->answer);
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{devserver::kQuestStoryDungeon}));

    // The story dungeon's quest: the client asks to enter its dungeon; the
    // boss's fall there counts it.
    play(*dev.accept(devserver::kQuestStoryDungeon));
    model().setLastDoneTask(devserver::kQuestStoryDungeon);
    model().doNewerFubenTask(devserver::kQuestStoryDungeon, devserver::kStoryDungeonId);
    ASSERT_FALSE(capture->sentOf(179, 28).empty());
    EXPECT_FALSE(model().isFinish(devserver::kQuestStoryDungeon));
    play(*dev.kill(6051));
    EXPECT_TRUE(model().isFinish(devserver::kQuestStoryDungeon));
    play(dev.handIn(devserver::kQuestStoryDungeon, 3)->answer);
    EXPECT_TRUE(model().getAcceptedTasks().empty());
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{19})) << "the line goes on into the wolf wood";
    EXPECT_EQ(hudLine(19), "【主】 林中来信(可接)\n   与村长交谈");
}

// The branch quest of the treasure waves: a tap on its row opens the treasure
// dungeon's window, the entry counts, the branch window hands it in.
TEST_F(QuestChain, TheTreasureQuestOpensTheTreasureDungeonsWindow) {
    model().init();
    serve(6, 1);
    // The village head's branch quests come at level 10; the treasure's at 40.
    play(*dev.levelReached(devserver::kTreasureQuestLevel - 1));
    EXPECT_EQ(ids(model().getCanTakeTasks()), (std::vector<int>{devserver::kQuestKillWolves, 30, 31, 32}));
    play(*dev.levelReached(devserver::kTreasureQuestLevel));
    EXPECT_EQ(ids(model().getCanTakeTasks()),
              (std::vector<int>{devserver::kQuestKillWolves, 30, 31, 32, devserver::kQuestTreasureDungeon}));
    EXPECT_FALSE(dev.levelReached(devserver::kTreasureQuestLevel + 1)) << "offered once";
    play(*dev.accept(devserver::kQuestTreasureDungeon));
    EXPECT_EQ(hudLine(devserver::kQuestTreasureDungeon), "【支】 法宝秘境(进行中)\n   法宝秘境(0/1)");

    model().doTask(devserver::kQuestTreasureDungeon);
    EXPECT_TRUE(UIManager::instance().find_window("fabaoFbWin")) << "the quest's dungeon window";

    EXPECT_FALSE(dev.enteredDungeon(devserver::kStoryDungeonId)) << "another dungeon counts nothing";
    play(*dev.enteredDungeon(devserver::kTreasureDungeonId));
    EXPECT_TRUE(model().isFinish(devserver::kQuestTreasureDungeon));

    // Done, a branch quest goes back through its own window.
    model().doTask(devserver::kQuestTreasureDungeon);
    auto branch = std::dynamic_pointer_cast<TaskBranchWin>(UIManager::instance().find_window("taskBranchWin"));
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->nameText(), "法宝秘境");
    model().finishBranchTask(devserver::kQuestTreasureDungeon);
    serve(6, 2);
    EXPECT_TRUE(model().getAcceptedTasks().empty());
}

}  // namespace
