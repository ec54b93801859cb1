// The quest model as the hero's actions ask it.
#include <utility>

#include "application/ports/PortImpls.h"
#include "gamecore/action/QuestRun.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/model/taskcc.h"

namespace assembly {

namespace {

// The optional is tested before its config is read, so a missing task matches no NPC. The match is
// on the giver (prom), not on the NPC that completes the quest (comp).
bool givenBy(const std::optional<TaskModel::Task>& task, int npcId) {
    return task && task->config.prom.npcId == npcId;
}

// Commands and questions go straight to the TaskModel singleton, except talkToNpc, which goes
// through taskcc. The quest lookups are worked out here from the model's task lists.
class TaskModelRun final : public QuestRun {
public:
    bool heroIdle() override { return TaskModel::instance().heroIdle(); }
    void runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> onArrive,
                   std::optional<int> commandType) override {
        TaskModel::instance().runToDest(tileX, tileY, std::move(onArrive), commandType);
    }
    void cancelTaskEffect() override { TaskModel::instance().cancelTaskEffect(); }
    void stopAutoRun() override { TaskModel::instance().stopAutoRun(); }
    bool isDoingTask() const override { return TaskModel::instance().isDoingTask(); }
    void stopAI() override { TaskModel::instance().stopAI(); }
    void talkToNpc(std::int64_t handle) override { taskcc::instance().req_talk_to_npc(handle, ""); }
    void showCollectPanel(std::int64_t monsterHandle) override {
        TaskModel::instance().showCollectMonsterPanel(monsterHandle);
    }
    void hideCollectPanel() override { TaskModel::instance().hideCollectMonsterPanel(); }

    // The first match in the list of takeable tasks wins, and the guild task is only a fallback.
    // If NPC 7 gives listed task 101 and guild task 900, the answer is 101; with no listed task
    // from NPC 7 it is 900.
    std::optional<int> questToTake(int npcId) const override {
        const auto& tasks = TaskModel::instance();
        for (const auto& task : tasks.getCanTakeTasks()) {
            if (task.config.prom.npcId == npcId) return task.taskId;
        }
        // givenBy is true only when the guild task exists, which is what makes the -> access
        // valid.
        if (givenBy(tasks.getGuildTask(), npcId)) return tasks.getGuildTask()->taskId;
        return std::nullopt;
    }
    // Compares the completing NPC, so a quest taken from NPC 3 and completed at NPC 8 is found
    // under 8, not 3. With several matches the earliest in the list is returned.
    std::optional<int> questToHandIn(int npcId) const override {
        for (const auto& task : TaskModel::instance().getAcceptedTasks()) {
            if (task.config.comp.npcId == npcId) return task.taskId;
        }
        return std::nullopt;
    }
    // Two separate tasks can hold an NPC's quest back, and one match is enough. An absent task
    // counts as no match.
    bool questHeldBack(int npcId) const override {
        const auto& tasks = TaskModel::instance();
        return givenBy(tasks.getDisableTask(), npcId) || givenBy(tasks.getZhuanShengDisableTask(), npcId);
    }
    void showNpcWords(int npcId) override { TaskModel::instance().showNpcWords(npcId); }
    void doQuest(int questId) override { TaskModel::instance().doTask(questId); }
};

}  // namespace

void installQuestRun() {
    static TaskModelRun run;
    QuestRun::port.install(run);
}

}  // namespace assembly
