// The quest model. For now it holds only what the client core and the NPCs
// call: the quest requests, the task lists an NPC click searches, the running
// of a task and the NPC's words, and the reset. The lists are filled by the
// quest messages once the feature is written (tests fill them directly).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TaskModel {
public:
    // Where a task is taken (prom) or handed in (comp).
    struct TaskNpc {
        std::optional<int> npcId;
        std::optional<int> sceneId;
    };
    struct TaskConfig {
        TaskNpc prom;
        TaskNpc comp;
    };
    struct Task {
        int taskId = 0;
        TaskConfig config;
    };

    static TaskModel& instance();

    TaskModel(const TaskModel&) = delete;
    TaskModel& operator=(const TaskModel&) = delete;

    // Sends (6, 1), the quest list request.
    void requestTasks();
    // Requests the quest list (6, 1), then the daily quests (146, 1).
    void init();
    // Reset: stops the hero-state check, forgets every quest list, the step
    // held for the hero's idleness and the
    // teleport list and removes the auto-run effect.
    void fini();

    // ---- the task lists ----

    // The tasks that can be taken, in order.
    const std::vector<Task>& getCanTakeTasks() const { return canTake_; }
    void setCanTakeTasks(std::vector<Task> tasks) { canTake_ = std::move(tasks); }
    // The sect task, or none.
    const std::optional<Task>& getGuildTask() const { return guildTask_; }
    void setGuildTask(std::optional<Task> task) { guildTask_ = std::move(task); }
    const std::vector<Task>& getAcceptedTasks() const { return accepted_; }
    void setAcceptedTasks(std::vector<Task> tasks) { accepted_ = std::move(tasks); }
    // The main task and the rebirth task that cannot be taken yet, or none.
    const std::optional<Task>& getDisableTask() const { return disableTask_; }
    void setDisableTask(std::optional<Task> task) { disableTask_ = std::move(task); }
    const std::optional<Task>& getZhuanShengDisableTask() const { return zhuanShengDisableTask_; }
    void setZhuanShengDisableTask(std::optional<Task> task) { zhuanShengDisableTask_ = std::move(task); }

    // ---- running ----

    // Carries out an accepted task or sends the hero to the NPC that gives
    // one. For now it records the task id (the last one run).
    void doTask(int taskId) { lastDoneTask_ = taskId; }
    const std::optional<int>& getLastDoneTask() const { return lastDoneTask_; }
    // Opens the NPC dialogue "talkDialogNpc" with the NPC's words. For now it
    // records the NPC id (the last one shown).
    void showNpcWords(int npcId) { lastNpcWords_ = npcId; }
    const std::optional<int>& getLastNpcWords() const { return lastNpcWords_; }
    // Lets the hero run its current quest again (after the welcome dialog).
    // For now it counts the calls.
    void continueTask() { ++continued_; }
    int continueTaskCalls() const { return continued_; }
    // The hero reached a level: the quests waiting for it are checked again
    // and the level-up event is posted (the quest steps come with the
    // quests' feature; the level is kept).
    void updateTaskState(int level) { levelStates_.push_back(level); }
    const std::vector<int>& taskStateLevels() const { return levelStates_; }
    // Stops the quest auto-run (a tap on the map, for one). No auto-run is
    // held yet: for now it counts the calls.
    void stopAutoRun() { ++autoRunStops_; }
    int stopAutoRunCalls() const { return autoRunStops_; }

    // Asks the server to leave the story dungeon: (179, 29), the header alone.
    void requestQuit();

    // ---- the auto-run ----

    // The hero stops this far short of an NPC it walks up to (4 tiles).
    static constexpr float kAskNpcKeepDistance = 128.0f;

    // Runs the hero (always the hero, whoever asks) to the tile of the
    // current scene: the point (32 x tile x, 32 x tile y) in map pixels, with
    // the final move of the command type (CommandType; a plain walk without
    // one): to a fight with the nearest monster of the id `commandParam`
    // (any without one), up to an NPC, or a walk. The callback runs on
    // arrival. Nothing happens (and the callback never runs) without both
    // coordinates, without a hero or when no grid path leads there: the walk
    // over the scene's jump points comes with the auto-run's feature.
    void runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> callback = {},
                   std::optional<int> commandType = std::nullopt, std::optional<int> commandParam = std::nullopt);
    // Removes the auto-run banner. No banner is shown yet: for now it counts
    // the calls.
    void cancelTaskEffect() {
        ++taskEffectCancels_;
        taskEffect_ = false;
    }
    // Shows the auto-run banner; a quest run is in progress while it shows.
    void createAutoEffect() { taskEffect_ = true; }
    bool isDoingTask() const { return taskEffect_; }
    // Ends auto fight and any quest run, clears the hero's command queue and
    // queues the callback there (when given).
    void stopAI(std::function<void()> callback = {});

    // ---- the collect panel ----

    // The HUD's collect panel shows the collect monster of the handle, or
    // hides (none). Collecting itself comes with the quests' feature.
    void showCollectMonsterPanel(std::int64_t monsterHandle) { collectPanel_ = monsterHandle; }
    void hideCollectMonsterPanel() { collectPanel_.reset(); }
    const std::optional<std::int64_t>& getCollectPanelMonster() const { return collectPanel_; }
    int cancelTaskEffectCalls() const { return taskEffectCancels_; }

    // ---- the hero's idle hook ----

    // Holds a quest step until the hero has nothing to do (a later step
    // replaces it).
    void runWhenHeroIdle(std::function<void()> step) { idleStep_ = std::move(step); }
    bool hasHeroIdleStep() const { return static_cast<bool>(idleStep_); }
    // Asked by the hero's action queue whenever the hero is idle, before its
    // AI: runs the held step, if any, and answers whether one ran.
    bool heroIdle();

    // Opens the daily quest window on the current daily quest; true when it
    // went. No daily record is held yet: the toast "日常任务已经完成" and false.
    bool openDailyWinEx();

private:
    TaskModel() = default;

    std::vector<Task> canTake_;
    std::optional<Task> guildTask_;
    std::vector<Task> accepted_;
    std::optional<Task> disableTask_;
    std::optional<Task> zhuanShengDisableTask_;
    std::optional<int> lastDoneTask_;
    std::optional<int> lastNpcWords_;
    int continued_ = 0;
    int autoRunStops_ = 0;
    int taskEffectCancels_ = 0;
    std::vector<int> levelStates_;
    std::function<void()> idleStep_;
    bool taskEffect_ = false;
    std::optional<std::int64_t> collectPanel_;
};
