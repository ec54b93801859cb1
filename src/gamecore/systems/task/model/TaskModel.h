// The quest model: the client's copy of the player's quest book as the server
// reports it. It keeps the accepted quests with their progress, the quests that
// can be taken, the main and fly-up quests waiting for their conditions, the
// sect quest on offer and the daily and weekly ring records; decides when an
// accepted quest is finished; tells the HUD's quest list, the dungeon side
// panel and the guide what changed; hands in ring quests and starts the next
// ring by itself. The same object carries collecting (the HUD's collect panel
// and (26, 24)) and the story dungeons ((179, 28), (179, 29)); the quest
// actions and the auto-run live in their own sources.
//
// Lists are never sorted: a main quest goes to the front, any other quest to
// the end, in message order. Removing takes out the first item with the id.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/systems/task/config/TaskConfig.h"

class MainPanel;
class TaskCollectWin;

// The NPC step of the current quest: why the hero goes to the current NPC.
namespace TaskNPCState {
inline constexpr int GetTask = 1;
inline constexpr int SubmitTask = 2;
inline constexpr int Goto = 3;
inline constexpr int Talk = 4;
}  // namespace TaskNPCState

// Sends the collect request (26, 24): the collectable's handle (0 stops the
// collect in progress) and three zeros; x, y and the facing are not sent.
void requestCollectTask(std::int64_t monsterHandler, int x = 0, int y = 0, int face = 0);

class TaskModel {
public:
    // One quest of the lists: its id, its record (a copy; `hasConfig` false
    // when the quest data has none) and, for accepted quests, one progress
    // value per target of the record.
    struct Task {
        int taskId = 0;
        TaskRecord config;
        std::vector<std::int32_t> progress;
        bool hasConfig = false;
    };
    // The daily ring record: `finishCount` is the number of finished rings.
    struct DailyRecord {
        std::int32_t totalCount = 0;
        std::int32_t finishCount = 0;
        std::int32_t taskId = 0;
        int taskStage = 0;
        int hasAward = 0;
    };
    // The weekly ring record: `finishCount` is the current ring, as sent.
    struct WeeklyRecord {
        std::int32_t totalCount = 0;
        std::int32_t finishCount = 0;
        std::int32_t taskId = 0;
        int taskStage = 0;
    };

    // All daily rings: a record reaching it is dropped.
    static constexpr int kDailyRings = 20;
    // The preference raised when quest 1 is handed in.
    static constexpr const char* kDotCountKey = "doDotCount";

    static TaskModel& instance();

    TaskModel(const TaskModel&) = delete;
    TaskModel& operator=(const TaskModel&) = delete;

    // An item of the quest with its record; `progress` as given.
    static Task makeItem(int taskId, std::vector<std::int32_t> progress = {});

    // ---- start and reset ----

    // Asks for the quest lists (6, 1) and the daily ring record (146, 1).
    void init();
    // Leaving the game scene: stops the run watchdog, empties the lists and
    // records, drops the waiting quests, the offered sect quest, the main
    // quest, the teleport plan and the current quest, hides the auto-run
    // banner and forgets the collect panel. The window quest, the weekly award
    // index, the hand-in flags and the guide-stop flag stay.
    void fini();
    // Sends (6, 1).
    void requestTasks();
    // Sends (146, 1).
    void requestDailyTask();

    // ---- accepted quests ----

    void setAcceptedTasks(std::vector<Task> tasks);
    const std::vector<Task>& getAcceptedTasks() const { return accepted_; }
    void addAcceptedTask(Task item);
    void removeAcceptedTask(int taskId);
    const Task* getTaskItem(int taskId) const;
    // `index` counts from 0 (the first target).
    void setTaskProgress(int taskId, int index, std::int32_t value);
    bool isFinish(int taskId) const;
    bool isTaskMission(int taskId) const;
    void finishTask(int taskId);
    void onQuitTask(int taskId);

    // ---- can-take and waiting quests ----

    void setCanTakeTasks(std::vector<Task> tasks);
    const std::vector<Task>& getCanTakeTasks() const { return canTake_; }
    void addCanTakeTask(std::vector<Task> tasks);
    void removeCanTakeTask(int taskId);
    void setDisableTask(std::optional<Task> task);
    const std::optional<Task>& getDisableTask() const { return disableTask_; }
    void deleteDisableTask();
    void setZhuanShengDisableTask(std::optional<Task> task);
    const std::optional<Task>& getZhuanShengDisableTask() const { return zhuanShengDisableTask_; }
    void deleteZhuanShengDisableTask() { zhuanShengDisableTask_.reset(); }
    // The hero reached `level`: the waiting quests whose conditions now hold
    // become can-take quests; the guide hears "levelUp".
    void updateTaskState(int level);
    void updateTask(const Task& item, int level);
    // The last main quest seen (accepted, can-take or waiting).
    const std::optional<Task>& getMainTask() const { return mainTask_; }

    // ---- sect quest ----

    void setGuildTask(std::optional<Task> task) { guildTask_ = std::move(task); }
    const std::optional<Task>& getGuildTask() const { return guildTask_; }
    void deleteGuildTask() { guildTask_.reset(); }
    const Task* getJBTask() const;
    const std::optional<Task>& getCanAcceptJBTask() const { return guildTask_; }
    // Sends the hero to hand in the accepted sect quest.
    void submitJBTask();

    // ---- queries ----

    std::optional<int> getTaskState(int taskId) const;
    bool isHasTask(int taskId) const;
    // Lists are never sorted: leaves the list as it is.
    static void sortTask(std::vector<Task>& /*list*/) {}

    // ---- daily and weekly rings ----

    void setDailyTask(DailyRecord record);
    const std::optional<DailyRecord>& getDailyTask() const { return daily_; }
    void deleteDailyTask() { daily_.reset(); }
    // Sends (146, 5).
    void autoFinishDailyTask();
    // Sends (146, 6) with the quest id.
    void requestFinishDailyTasks(int taskId);
    // -1 while the daily-quest feature is closed, 2 without a record, else 1.
    int getDailyState() const;
    int getDailyCount() const;
    void openDailyWin(int taskId);
    // Without a daily record the toast "日常任务已经完成" and false.
    bool openDailyWinEx();

    void setWeeklyTask(WeeklyRecord record);
    const std::optional<WeeklyRecord>& getWeeklyTask() const { return weekly_; }
    void deleteWeeklyTask() { weekly_.reset(); }
    void setWeeklyAwardIndex(std::int32_t index) { rewardIndex_ = index; }
    std::int32_t getWeeklyAwardIndex() const { return rewardIndex_; }
    static int getMaxWeeklyCount() { return TaskConfig::getMaxLoop(); }
    // The weekly rings left.
    int getWeeklyCount() const;
    void openWeeklyWin(int taskId);
    bool openWeeklyEx();
    void setWinTaskId(std::optional<int> taskId) { winTaskId_ = taskId; }
    const std::optional<int>& getWinTaskId() const { return winTaskId_; }

    // The hand-in flags (set from a ring hand-in until the next ring record)
    // and the guide-stop flag of the last finish.
    bool isDailyHandInPending() const { return dailyFirst_; }
    bool isWeeklyHandInPending() const { return weeklyFirst_; }
    bool guideStoppedLastFinish() const { return stopAutoR_; }

    // ---- current quest, shared with the quest actions and the auto-run ----

    const std::optional<int>& getCurTaskId() const { return curTaskId_; }
    void setCurTaskId(std::optional<int> taskId) { curTaskId_ = taskId; }
    const std::optional<int>& getRunTodoTaskId() const { return runTodoTaskId_; }
    void setRunTodoTaskId(std::optional<int> taskId) { runTodoTaskId_ = taskId; }
    const std::optional<int>& getCurNpcId() const { return curNpcId_; }
    const std::optional<int>& getCurNpcState() const { return curNpcState_; }
    void setCurNpc(std::optional<int> npcId, std::optional<int> state) {
        curNpcId_ = npcId;
        curNpcState_ = state;
    }

    // ---- refresh ----

    // Tells the HUD's quest list (and, for a relic quest, the dungeon side
    // panel) what changed; without an item everything is redrawn.
    void updateTaskWin(const Task* item = nullptr);

    // ---- collecting ----

    // The hero's collect check found the nearest collectable (by handle), or
    // none is left.
    void showCollectMonsterPanel(std::int64_t monsterHandle);
    void hideCollectMonsterPanel();
    // Starts an automatic series of `count` collects.
    void autoCollect(std::optional<int> count = std::nullopt);
    // Breaks off a collect in progress (the request with handle 0).
    void stopCollect();
    // The server's collect state: 0 refused, 1 started, 2 finished.
    void collectResponse(int state, int time, int monsterid);
    // The registered panel, or nullptr (also once the HUD is gone).
    TaskCollectWin* getCollectPanel() const;
    int getCollectCount() const { return collectCount_.value_or(1); }

    // ---- story dungeons ----

    void doNewerFubenTask(int taskId, int fbid);
    // (179, 28) with the dungeon id as an unsigned 16-bit value.
    void requestEnter(int fbid);
    // (179, 29), the header alone; forgets the wave delay.
    void requestQuit();
    // The step after every scene load, with the current dungeon id.
    void EnterFuben(int fbid);
    const std::optional<int>& getFbWaveDelayTimes() const { return fbWaveDelayTimes_; }
    const std::optional<int>& getCurFbid() const { return curFbid_; }
    void onNewerFubenFinish(int /*fbid*/) {}
    void onNewerFubenDoing() {}

    // ---- quest actions and auto-run ----
    // ---- end of quest actions and auto-run ----

    // ---- called by the handlers, defined with the quest actions ----
    // Least forms of the quest actions and the auto-run that the model calls;
    // their sources replace these (bodies in TaskModelActionsStub.cpp and
    // TaskModelRun.cpp).

    // Carries out a quest. Here it records the quest id (the last one run)
    // and makes it the current quest.
    void doTask(std::optional<int> taskId);
    const std::optional<int>& getLastDoneTask() const { return lastDoneTask_; }
    // After a quest enters a list: goes on with it when it is the main quest.
    // Here it records the quest id.
    void doNextTask(const Task& item);
    const std::vector<int>& nextTaskCalls() const { return nextTasks_; }
    // Plays a conversation, then calls `callback`. Here the callback runs at
    // once.
    void npcTalking(const std::vector<std::string>& npcTalks, const std::vector<std::string>& selfTalks,
                    std::function<void()> callback, std::optional<int> npcId,
                    std::optional<std::string> npcName = std::nullopt, bool isFuben = false);
    // The boss entrance show of the dungeon, then `cb`. Here `cb` runs at
    // once; the dungeon is recorded.
    void doBossEnter(std::optional<std::string> bossName, std::function<void()> cb, int fbid);
    const std::vector<int>& bossEnterCalls() const { return bossEnters_; }
    // Runs to the current NPC in the scene and talks. Here the NPC and the
    // scene are recorded.
    void runToDestNpcAndDialog(std::optional<int> npcId, std::optional<int> sceneId);
    // Stops the auto-run watchdog; nothing runs here.
    void stopCheckHeroRunTask() {}
    // Opens the NPC dialogue "talkDialogNpc" with the NPC's words. Here it
    // records the NPC id (the last one shown).
    void showNpcWords(int npcId) { lastNpcWords_ = npcId; }
    const std::optional<int>& getLastNpcWords() const { return lastNpcWords_; }
    // Lets the hero run its current quest again. Here it counts the calls.
    void continueTask() { ++continued_; }
    int continueTaskCalls() const { return continued_; }
    // Stops the quest auto-run; breaks off a collect while the banner shows.
    void stopAutoRun();
    int stopAutoRunCalls() const { return autoRunStops_; }
    // The hero stops this far short of an NPC it walks up to (4 tiles).
    static constexpr float kAskNpcKeepDistance = 128.0f;
    // Runs the hero to the tile of the current scene with the final move of
    // the command type; the callback runs on arrival.
    void runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> callback = {},
                   std::optional<int> commandType = std::nullopt, std::optional<int> commandParam = std::nullopt);
    // Removes / shows the auto-run banner; a quest run is under way while
    // it shows.
    void cancelTaskEffect() {
        ++taskEffectCancels_;
        taskEffect_ = false;
    }
    void createAutoEffect() { taskEffect_ = true; }
    bool isDoingTask() const { return taskEffect_; }
    int cancelTaskEffectCalls() const { return taskEffectCancels_; }
    // Ends auto fight and any quest run, clears the hero's command queue and
    // queues the callback there (when given).
    void stopAI(std::function<void()> callback = {});
    // Holds a quest step until the hero has nothing to do.
    void runWhenHeroIdle(std::function<void()> step) { idleStep_ = std::move(step); }
    bool hasHeroIdleStep() const { return static_cast<bool>(idleStep_); }
    // Asked by the hero's action queue whenever the hero is idle.
    bool heroIdle();
    // ---- end of called by the handlers ----

private:
    TaskModel() = default;

    // Queues a call of doTask on the hero's command queue (nothing without
    // a hero); `clear` empties the queue first.
    static void queueDoTask(std::optional<int> taskId, bool clear);
    void dropCanTake(int taskId);
    static void removeFirst(std::vector<Task>& list, int taskId);
    void resetActionStandIns();

    std::vector<Task> accepted_;
    std::vector<Task> canTake_;
    std::optional<Task> guildTask_;
    std::optional<Task> disableTask_;
    std::optional<Task> zhuanShengDisableTask_;
    std::optional<Task> mainTask_;
    std::optional<DailyRecord> daily_;
    std::optional<WeeklyRecord> weekly_;
    std::int32_t rewardIndex_ = 0;
    std::optional<int> winTaskId_;
    bool dailyFirst_ = false;
    bool weeklyFirst_ = false;
    bool stopAutoR_ = false;
    std::optional<int> curTaskId_;
    std::optional<int> runTodoTaskId_;
    std::optional<int> curNpcId_;
    std::optional<int> curNpcState_;

    std::weak_ptr<MainPanel> collectHud_;
    TaskCollectWin* collectPanel_ = nullptr;
    std::optional<int> collectCount_;

    std::optional<int> curFbid_;
    std::optional<int> fbWaveDelayTimes_;

    // Stand-in records of the quest actions.
    std::optional<int> lastDoneTask_;
    std::vector<int> nextTasks_;
    std::vector<int> bossEnters_;
    std::optional<int> lastNpcWords_;
    int continued_ = 0;
    int autoRunStops_ = 0;
    int taskEffectCancels_ = 0;
    std::function<void()> idleStep_;
    bool taskEffect_ = false;
};
