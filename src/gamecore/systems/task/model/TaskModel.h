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

#include <map>

#include "common/helpers/CustomEventHelper.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/systems/task/config/TaskConfig.h"

class MainPanel;
class TaskCollectWin;
class Timer;
namespace engine {
class Node;
class EventListenerCustom;
}  // namespace engine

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
    const std::vector<Task>& getAcceptedTasks() const { return quests_.accepted; }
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
    const std::vector<Task>& getCanTakeTasks() const { return quests_.canTake; }
    void addCanTakeTask(std::vector<Task> tasks);
    void removeCanTakeTask(int taskId);
    void setDisableTask(std::optional<Task> task);
    const std::optional<Task>& getDisableTask() const { return quests_.disableTask; }
    void deleteDisableTask();
    void setZhuanShengDisableTask(std::optional<Task> task);
    const std::optional<Task>& getZhuanShengDisableTask() const { return quests_.zhuanShengDisableTask; }
    void deleteZhuanShengDisableTask() { quests_.zhuanShengDisableTask.reset(); }
    // The hero reached `level`: the waiting quests whose conditions now hold
    // become can-take quests; the guide hears "levelUp".
    void updateTaskState(int level);
    void updateTask(const Task& item, int level);
    // The last main quest seen (accepted, can-take or waiting).
    const std::optional<Task>& getMainTask() const { return quests_.mainTask; }

    // ---- sect quest ----

    void setGuildTask(std::optional<Task> task) { quests_.guildTask = std::move(task); }
    const std::optional<Task>& getGuildTask() const { return quests_.guildTask; }
    void deleteGuildTask() { quests_.guildTask.reset(); }
    const Task* getJBTask() const;
    const std::optional<Task>& getCanAcceptJBTask() const { return quests_.guildTask; }
    // Sends the hero to hand in the accepted sect quest.
    void submitJBTask();

    // ---- queries ----

    std::optional<int> getTaskState(int taskId) const;
    bool isHasTask(int taskId) const;
    // Whether the quest is among the accepted ones (accepted or finished),
    // and whether that accepted quest's objectives are complete.
    bool if_task_accpet(int taskId) const {
        const auto state = getTaskState(taskId);
        return state == TaskState::Accepted || state == TaskState::Finished;
    }
    bool is_task_finished(int taskId) const { return getTaskState(taskId) == TaskState::Finished; }
    // Lists are never sorted: leaves the list as it is.
    static void sortTask(std::vector<Task>& /*list*/) {}
    // The upgrade tips show once the main quest's id is above 40.
    bool isShowUpstepTips() const { return quests_.mainTask && quests_.mainTask->taskId > kUpstepTipsQuest; }
    static constexpr int kUpstepTipsQuest = 40;

    // ---- daily and weekly rings ----

    void setDailyTask(DailyRecord record);
    const std::optional<DailyRecord>& getDailyTask() const { return quests_.daily; }
    void deleteDailyTask() { quests_.daily.reset(); }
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
    const std::optional<WeeklyRecord>& getWeeklyTask() const { return quests_.weekly; }
    void deleteWeeklyTask() { quests_.weekly.reset(); }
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

    // ---- current quest, pending run and current NPC ----

    // The current quest: the one of the last doTask (the watchdog redoes it).
    const std::optional<int>& getLastDoneTask() const { return run_.curTaskId; }
    void setLastDoneTask(std::optional<int> taskId) { run_.curTaskId = taskId; }
    // The quest whose run is pending.
    const std::optional<int>& getCurTaskId() const { return run_.runTodoTaskId; }
    void setRunTodoTaskId(std::optional<int> taskId) { run_.runTodoTaskId = taskId; }
    // The NPC the hero goes to and why (a TaskNPCState value).
    const std::optional<int>& getCurNpcId() const { return run_.curNpcId; }
    const std::optional<int>& getCurNpcState() const { return run_.curNpcState; }
    void setCurNpc(std::optional<int> npcId, std::optional<int> state) {
        run_.curNpcId = npcId;
        run_.curNpcState = state;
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
    // A quest the server took at an NPC: done at once when its accept is
    // here, else as soon as the accept arrives (a result may come first; doing
    // it before would offer the quest again).
    void doTakenTask(int taskId);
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
    const std::optional<int>& getLastNpcWords() const { return run_.lastNpcWords; }
    // After a quest enters a list: unless the guide took over at the last
    // finish, goes on with a main quest (not quest 1) at low levels, on the
    // hero's next idle moment.
    void doNextTask(const Task& item);
    // Goes on with the current quest, else the first accepted main quest.
    void continueTask();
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
    // A monster to fight: its scene, its tile and its monster id.
    struct KillTarget {
        int scene = 0;
        int tileX = 0;
        int tileY = 0;
        int monsterId = 0;
    };
    // Leads the hero to the monster and starts auto fight on arrival: in its
    // scene a walk to the tile that attacks the monster; elsewhere the
    // teleport chain with the walk pending (a tile target on the monster,
    // taken up on entering the scene) and the world-map teleport at once.
    void gotoKillTarget(const KillTarget& target);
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
    // The end of every scene load: the next hop, or the pending run; the
    // story dungeon step and, outside dungeons, the scene title card.
    void enterScene();
    // Listens to the end of scene loads (once).
    void listenEnterScene();
    // Shows / removes the auto-run banner; a quest run is under way while
    // it shows.
    void createAutoEffect();
    void cancelTaskEffect();
    bool isDoingTask() const { return autoMoveShown_; }
    void checkHeroRunTask();
    void stopCheckHeroRunTask();
    bool isWatchdogRunning() const;
    // Stops the quest run; breaks off a collect while the banner shows.
    void stopAutoRun();
    void stopAutoFight();
    // Ends auto fight and any run, clears the hero's command queue and
    // queues the callback there (when given).
    void stopAI(std::function<void()> callback = {});
    const std::optional<std::map<int, SceneTeleport>>& getTeleportList() const { return run_.teleportList; }
    const std::optional<PendingRun>& getPendingRun() const { return run_.findPathTaskData; }
    // The reset of the runs when the scene state is left.
    void resetRun();

    // ---- the hero's idle hook ----

    // Holds a quest step until the hero has nothing to do (a later step
    // replaces it).
    void runWhenHeroIdle(std::function<void()> step) { quests_.idleStep = std::move(step); }
    bool hasHeroIdleStep() const { return static_cast<bool>(quests_.idleStep); }
    // Asked by the hero's action queue whenever the hero is idle, before its
    // AI: runs the held step, if any, and answers whether one ran.
    bool heroIdle();

private:
    TaskModel() = default;

    // Queues a call of doTask on the hero's command queue (nothing without
    // a hero); `clear` empties the queue first.
    static void queueDoTask(std::optional<int> taskId, bool clear);
    static void removeFirst(std::vector<Task>& list, int taskId);

    std::int32_t rewardIndex_ = 0;
    std::optional<int> winTaskId_;
    bool dailyFirst_ = false;
    bool weeklyFirst_ = false;
    bool stopAutoR_ = false;

    std::optional<int> collectCount_;

    std::optional<int> curFbid_;
    std::optional<int> fbWaveDelayTimes_;

    // The quest lists and what goes with them: fini forgets them.
    struct Quests {
        std::vector<Task> accepted;
        std::vector<Task> canTake;
        std::optional<Task> guildTask;
        std::optional<Task> disableTask;
        std::optional<Task> zhuanShengDisableTask;
        std::optional<Task> mainTask;
        std::optional<DailyRecord> daily;
        std::optional<WeeklyRecord> weekly;
        std::weak_ptr<MainPanel> collectHud;
        TaskCollectWin* collectPanel = nullptr;
        std::function<void()> idleStep;
        // The quest whose take result came ahead of its accept message.
        std::optional<int> takenTask;
    };
    Quests quests_;
    // The quest being run: resetRun forgets it.
    struct Run {
        std::optional<int> curTaskId;
        std::optional<int> runTodoTaskId;
        std::optional<int> curNpcId;
        std::optional<int> curNpcState;
        std::optional<std::map<int, SceneTeleport>> teleportList;
        std::optional<PendingRun> findPathTaskData;
        std::optional<int> lastNpcWords;
    };
    Run run_;
    engine::Node* autoMoveEffect_ = nullptr;
    bool autoMoveShown_ = false;
    std::shared_ptr<Timer> checkHeroStateTimer_;
    EventListenerHandle enterSceneListener_;
};
