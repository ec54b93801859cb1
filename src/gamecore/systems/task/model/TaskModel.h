// The quest model. For now it holds only what the client core and the NPCs
// call: the quest requests, the task lists an NPC click searches, the running
// of a task and the NPC's words, and the reset. The lists are filled by the
// quest messages once the feature is written (tests fill them directly).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gamecore/systems/task/model/TaskActionData.h"  // quest actions and auto-run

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

    // The hero reached a level: the quests waiting for it are checked again
    // and the level-up event is posted (the quest steps come with the
    // quests' feature; the level is kept).
    void updateTaskState(int level) { levelStates_.push_back(level); }
    const std::vector<int>& taskStateLevels() const { return levelStates_; }

    // Asks the server to leave the story dungeon: (179, 29), the header alone.
    void requestQuit();


    // ---- the collect panel ----

    // The HUD's collect panel shows the collect monster of the handle, or
    // hides (none). Collecting itself comes with the quests' feature.
    void showCollectMonsterPanel(std::int64_t monsterHandle) { collectPanel_ = monsterHandle; }
    void hideCollectMonsterPanel() { collectPanel_.reset(); }
    const std::optional<std::int64_t>& getCollectPanelMonster() const { return collectPanel_; }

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
    std::vector<int> levelStates_;
    std::function<void()> idleStep_;
    std::optional<std::int64_t> collectPanel_;

    // ---- quest actions and auto-run ----
public:
    // What the hero goes to an NPC for.
    struct TaskNPCState {
        static constexpr int GetTask = 1;
        static constexpr int SubmitTask = 2;
        static constexpr int Goto = 3;
        static constexpr int Talk = 4;
    };
    // The story dungeons with a boss entrance show.
    static bool hasBossEnter(int fbid);
    // The boss entrance show of the dungeon (about 9.5 s, the hero held),
    // then `cb`; `cb` at once for a dungeon without one.
    void doBossEnter(std::optional<std::string> bossName, std::function<void()> cb, int fbid);
    bool isBossEnterPlaying() const;
    // The boss name panel on the UI root (strips sliding in, the dungeon's
    // name image); nothing for a dungeon without a show.
    std::shared_ptr<engine::Node> showBossPanel(const std::string& bossName, int fbid);
    // The kinds of the lines of a conversation.
    struct TalkLine {
        int kind = 0;  // 1 NPC, 2 hero, 3 pet
        std::string text;
        bool operator==(const TalkLine&) const = default;
    };
    // A run waiting for its goal scene: handed to runToDoSomething once the
    // hero stands in `goalSceneId` (or in a scene outside the plan).
    struct PendingRun {
        int goalSceneId = 0;
        std::optional<float> first;   // command kind, or x
        std::optional<float> second;  // command parameter, or y
        std::function<void()> callback;
        bool isTalk = false;
        std::optional<int> param2;
    };

    // Acts on the quest by its state and first target: a run to its NPC or
    // its monsters, its story dungeon, a window, a guide link or a hand-in.
    void doTask(std::optional<int> taskId);
    // The quest the hero works on (the last one done), or none.
    const std::optional<int>& getLastDoneTask() const { return curTaskId_; }
    const std::optional<int>& getCurNpcId() const { return curNpcId_; }
    const std::optional<int>& getCurNpcState() const { return curNpcState_; }
    // The talk of a talk target, then (0, 5) operation 3.
    void talkMission();
    // The take or hand-in dialog "npcDialog" of the current quest at the current NPC.
    void showTaskDetailPanel();
    // Plays the merged conversation line by line, then the callback. Unless
    // `isFuben`, the NPC must stand in the scene (else a log line, no callback).
    // A talk list holds its lines in order, then the order string ("1,3").
    void npcTalking(const std::vector<std::string>& npcTalks, const std::vector<std::string>& selfTalks,
                    std::function<void()> callback, std::optional<int> npcId,
                    std::optional<std::string> npcName = std::nullopt, bool isFuben = false);
    // The conversation by position (1, 2, ...), the hero's line winning a shared position.
    static std::map<int, TalkLine> mergeTalks(const std::vector<std::string>& npcTalks,
                                              const std::vector<std::string>& selfTalks);
    // The NPC's idle words in "talkDialogNpc".
    void showNpcWords(int npcId);
    const std::optional<int>& getLastNpcWords() const { return lastNpcWords_; }
    // Goes on with a main quest (not quest 1) that just entered a list, at
    // low levels, on the hero's next idle moment.
    void doNextTask(const Task& item);
    // Goes on with the current quest, else the first accepted main quest.
    void continueTask();
    int continueTaskCalls() const { return continued_; }
    // After a guide step: the first accepted main quest without a guide "doTask" event.
    void continueTask2();
    // The battlefield quest: (172, 140), the header alone.
    void doXMZCTask(int taskId, int fbid);
    // A guide target: the link router opens the feature's link.
    void doNewerTask(int systemId);
    void doJBPTask();
    void openBranchTaskWin(int taskId);
    // (6, 2) with the quest id.
    void finishBranchTask(int taskId);
    // The activity boss: run there and fight it.
    void gotoKillBoss();
    bool gotoKillBossActivityHall();

    // The hero stops this far short of an NPC it walks up to (4 tiles).
    static constexpr float kAskNpcKeepDistance = 128.0f;
    // The watchdog's period.
    static constexpr float kWatchdogInterval = 0.1f;

    // Runs the hero to the tile (fractions kept) of the current map, over the
    // grid or, when no grid path leads there, over the jump points, and ends
    // with the final move of the command kind; the callback runs on arrival.
    void runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> callback = {},
                   std::optional<int> commandType = std::nullopt, std::optional<int> commandParam = std::nullopt);
    // The walk over the jump points to the tile, then the final move.
    void runToDestOnJumpPoint(float tileX, float tileY, std::function<void()> callback,
                              std::optional<int> commandType, std::optional<int> commandParam);
    // The jump-point targets (map pixel centres) of a route of tiles.
    static std::vector<std::pair<float, float>> jumpTargets(const std::vector<int>& route);
    // A run to a target of any scene with the banner shown: in the scene at
    // once (with the watchdog), else along the teleport chain (or flown).
    // False when the run ended at once: its target is missing from the
    // current scene's table (the banner hidden, the watchdog stopped).
    bool runToDoSomething(int goalSceneId, std::optional<float> commandType, std::optional<float> commandParam,
                          std::function<void()> taskcallback = {}, bool autofly = false, bool isTalk = false,
                          std::optional<int> param2 = std::nullopt);
    bool runToDestNpcAndDialog(int goalSceneId, int npcId);
    bool goAndKillMonster(int sceneId, int monsterId, int count);
    void gotoGuaJi(int sceneId, int monsterId);
    // The shortest teleport chain: scene -> the teleport to take there.
    static std::map<int, SceneTeleport> findPathTeleport(int curSceneId, int targetSceneId);
    void startRunOnTeleport(int curSceneId, int targetSceneId);
    // The world-map teleport to the scene (nothing there already or in dungeon 23).
    void flyToScene(int sceneId);
    // The end of every scene load: the next hop, or the pending run.
    void enterScene();
    // Listens to the end of scene loads (once).
    void listenEnterScene();
    void createAutoEffect();
    void cancelTaskEffect();
    bool isDoingTask() const { return autoMoveShown_; }
    int cancelTaskEffectCalls() const { return taskEffectCancels_; }
    void checkHeroRunTask();
    void stopCheckHeroRunTask();
    bool isWatchdogRunning() const;
    void stopAutoRun();
    int stopAutoRunCalls() const { return autoRunStops_; }
    void stopAutoFight();
    // Ends auto fight and any run, clears the hero's command queue and
    // queues the callback there (when given).
    void stopAI(std::function<void()> callback = {});
    // The quest whose run is pending.
    const std::optional<int>& getCurTaskId() const { return runTodoTaskId_; }
    const std::optional<std::map<int, SceneTeleport>>& getTeleportList() const { return teleportList_; }
    const std::optional<PendingRun>& getPendingRun() const { return findPathTaskData_; }
    // The reset of the runs when the scene state is left.
    void resetRun();

    // Least forms of the model's own steps that the actions call (the ring
    // hand-in, the story dungeon, collecting); the model's sources replace them.
    void requestFinishDailyTasks(int taskId);
    void doNewerFubenTask(int taskId, int fbid);
    void EnterFuben(int fbid);
    void autoCollect(std::optional<int> count = std::nullopt);
    void stopCollect();

private:
    std::optional<int> curTaskId_;
    std::optional<int> runTodoTaskId_;
    std::optional<int> curNpcId_;
    std::optional<int> curNpcState_;
    std::optional<std::map<int, SceneTeleport>> teleportList_;
    std::optional<PendingRun> findPathTaskData_;
    engine::Node* autoMoveEffect_ = nullptr;
    bool autoMoveShown_ = false;
    std::shared_ptr<Timer> checkHeroStateTimer_;
    std::shared_ptr<engine::EventListenerCustom> enterSceneListener_;
    std::optional<int> lastNpcWords_;
    int continued_ = 0;
    int autoRunStops_ = 0;
    int taskEffectCancels_ = 0;
    // ---- end of quest actions and auto-run ----
};
