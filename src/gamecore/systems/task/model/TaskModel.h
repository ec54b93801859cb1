// The quest model: the client's copy of the player's quest book as the server
// reports it, and what the client does with it: it tells the HUD's quest
// list, the dungeon side panel and the guide what changed, hands in ring
// quests and starts the next ring, acts on a quest (doTask, TaskAction.cpp)
// and runs the hero to its targets (TaskModelRun.cpp, TaskModelFuben.cpp).
// It holds its parts, each with its state and operations, and keeps the
// names its callers use, forwarding into the parts, which document them: the
// book (QuestBook.h), the ring flags (QuestRings.h), the held steps
// (QuestWaits.h), collecting (QuestCollecting.h), the story dungeon
// (QuestDungeon.h), the current quest and NPC (QuestFocus.h), the run
// (QuestAutoRun.h), the talks (QuestTalk.h) and the boss show (BossEnterShow.h).
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/systems/task/config/TaskConfig.h"
#include "gamecore/systems/task/model/BossEnterShow.h"
#include "gamecore/systems/task/model/QuestAutoRun.h"
#include "gamecore/systems/task/model/QuestBook.h"
#include "gamecore/systems/task/model/QuestCollecting.h"
#include "gamecore/systems/task/model/QuestDungeon.h"
#include "gamecore/systems/task/model/QuestFocus.h"
#include "gamecore/systems/task/model/QuestRings.h"
#include "gamecore/systems/task/model/QuestTalk.h"
#include "gamecore/systems/task/model/QuestWaits.h"

class CsbFileEffect;

class TaskModel {
public:
    using Task = QuestBook::Item;
    using DailyRecord = QuestBook::DailyRecord;
    using WeeklyRecord = QuestBook::WeeklyRecord;
    using TaskNPCState = QuestFocus::NpcStep;
    using PendingRun = QuestAutoRun::PendingRun;
    using KillTarget = QuestAutoRun::KillTarget;
    using TalkLine = QuestTalk::Line;
    static constexpr int kDailyRings = QuestBook::kDailyRings;
    // The preference raised when quest 1 is handed in.
    static constexpr const char* kDotCountKey = "doDotCount";
    // The upgrade tips show once the main quest's id is above 40.
    static constexpr int kUpstepTipsQuest = 40;
    static constexpr float kAskNpcKeepDistance = QuestAutoRun::kAskNpcKeepDistance;
    // The run watchdog's period.
    static constexpr float kWatchdogInterval = 0.1f;

    static TaskModel& instance();
    TaskModel(const TaskModel&) = delete;
    TaskModel& operator=(const TaskModel&) = delete;
    static Task makeItem(int taskId, std::vector<std::int32_t> progress = {}) {
        return QuestBook::makeItem(taskId, std::move(progress));
    }

    // ---- start and reset ----

    // Asks for the quest lists (6, 1) and the daily ring record (146, 1).
    void init();
    // Leaving the game scene: the book, the held steps, the collect panel and
    // the run (watchdog, plan, current quest and NPC, banner) are forgotten;
    // the ring flags, the collect series' count and the story dungeon stay.
    void fini();
    static void requestTasks();       // (6, 1)
    static void requestDailyTask();   // (146, 1)

    // ---- the book: each change refreshes the HUD and acts on what it means ----

    void setAcceptedTasks(std::vector<Task> tasks);
    const std::vector<Task>& getAcceptedTasks() const { return book_.accepted(); }
    void addAcceptedTask(Task item);
    const Task* getTaskItem(int taskId) const { return book_.item(taskId); }
    // A finished quest stops the field's auto fight, hands in a ring quest or
    // goes on with a quest handed in without an NPC.
    void setTaskProgress(int taskId, int index, std::int32_t value);
    bool isFinish(int taskId) const { return book_.isFinish(taskId); }
    bool isTaskMission(int taskId) const { return book_.isTaskMission(taskId); }
    void finishTask(int taskId);
    // The quest-complete effect a hand-in plays on the UI root (its effect
    // object, or nothing).
    static std::shared_ptr<CsbFileEffect> playFinishEffect();
    void onQuitTask(int taskId);
    void setCanTakeTasks(std::vector<Task> tasks);
    const std::vector<Task>& getCanTakeTasks() const { return book_.canTake(); }
    void addCanTakeTask(std::vector<Task> tasks);
    void removeCanTakeTask(int taskId);
    void setDisableTask(std::optional<Task> task);
    const std::optional<Task>& getDisableTask() const { return book_.disableTask(); }
    void deleteDisableTask();
    void setZhuanShengDisableTask(std::optional<Task> task);
    const std::optional<Task>& getZhuanShengDisableTask() const { return book_.flyUpDisableTask(); }
    // The hero reached `level`: the waiting quests whose conditions now hold
    // become can-take quests; the guide hears "levelUp".
    void updateTaskState(int level);
    const std::optional<Task>& getMainTask() const { return book_.mainTask(); }
    void setGuildTask(std::optional<Task> task) { book_.setGuildTask(std::move(task)); }
    const std::optional<Task>& getGuildTask() const { return book_.guildTask(); }
    void deleteGuildTask() { book_.clearGuildTask(); }
    // Sends the hero to hand in the accepted sect quest.
    void submitJBTask();
    std::optional<int> getTaskState(int taskId) const { return book_.state(taskId); }
    // Whether the quest is accepted (finished or not), and whether its objectives are complete.
    bool if_task_accpet(int taskId) const {
        const auto state = getTaskState(taskId);
        return state == TaskState::Accepted || state == TaskState::Finished;
    }
    bool is_task_finished(int taskId) const { return getTaskState(taskId) == TaskState::Finished; }
    bool isShowUpstepTips() const { return getMainTask() && getMainTask()->taskId > kUpstepTipsQuest; }

    // ---- daily and weekly rings ----

    void setDailyTask(DailyRecord record);
    const std::optional<DailyRecord>& getDailyTask() const { return book_.daily(); }
    static void autoFinishDailyTask();                // (146, 5)
    static void requestFinishDailyTasks(int taskId);  // (146, 6) with the quest id
    // -1 while the daily-quest feature is closed, 2 without a record, else 1.
    int getDailyState() const;
    int getDailyCount() const { return book_.dailyRingsLeft(); }
    // Without a daily record the toast "日常任务已经完成" and false.
    bool openDailyWinEx();
    void setWeeklyTask(WeeklyRecord record);
    const std::optional<WeeklyRecord>& getWeeklyTask() const { return book_.weekly(); }
    void setWeeklyAwardIndex(std::int32_t index) { rings_.setAwardIndex(index); }
    std::int32_t getWeeklyAwardIndex() const { return rings_.awardIndex(); }
    static int getMaxWeeklyCount() { return TaskConfig::getMaxLoop(); }
    int getWeeklyCount() const { return book_.weeklyRingsLeft(); }
    bool openWeeklyEx();
    void setWinTaskId(std::optional<int> taskId) { rings_.setWindowQuest(taskId); }
    const std::optional<int>& getWinTaskId() const { return rings_.windowQuest(); }
    bool isDailyHandInPending() const { return rings_.isDailyHandInPending(); }

    // ---- current quest, pending run and current NPC ----

    const std::optional<int>& getLastDoneTask() const { return focus_.quest(); }
    void setLastDoneTask(std::optional<int> taskId) { focus_.setQuest(taskId); }
    const std::optional<int>& getCurTaskId() const { return run_.pendingQuest(); }
    void setRunTodoTaskId(std::optional<int> taskId) { run_.setPendingQuest(taskId); }
    const std::optional<int>& getCurNpcId() const { return focus_.npc(); }
    const std::optional<int>& getCurNpcState() const { return focus_.npcStep(); }

    // Tells the HUD's quest list (and, for a relic quest, the dungeon side
    // panel) what changed; without an item everything is redrawn.
    void updateTaskWin(const Task* item = nullptr);

    // ---- collecting ----

    void showCollectMonsterPanel(std::int64_t monsterHandle) { collect_.showPanel(monsterHandle); }
    void hideCollectMonsterPanel() { collect_.hidePanel(); }
    void autoCollect(std::optional<int> count = std::nullopt) { collect_.autoCollect(count); }
    void stopCollect() { collect_.stop(); }
    void collectResponse(int state, int time, int monsterid) { collect_.response(state, time, monsterid); }
    TaskCollectWin* getCollectPanel() const { return collect_.panel(); }
    int getCollectCount() const { return collect_.count(); }

    // ---- story dungeons ----

    void doNewerFubenTask(int /*taskId*/, int fbid) { dungeon_.enter(fbid); }
    static void requestEnter(int fbid) { QuestDungeon::requestEnter(fbid); }
    void requestQuit() { dungeon_.requestQuit(); }
    // After every scene load, with the dungeon id: the asked dungeon's show, talk, run and fight, or going on.
    void EnterFuben(int fbid);
    const std::optional<int>& getFbWaveDelayTimes() const { return dungeon_.waveDelay(); }
    const std::optional<int>& getCurFbid() const { return dungeon_.current(); }
    void doBossEnter(std::optional<std::string> bossName, std::function<void()> cb, int fbid) {
        bossShow_.play(std::move(bossName), std::move(cb), fbid);
    }
    bool isBossEnterPlaying() const { return bossShow_.isPlaying(); }

    // ---- quest actions (TaskAction.cpp) ----

    // Acts on the quest by its state and first target: a run to its NPC or
    // its monsters, its story dungeon, a window, a guide link or a hand-in.
    void doTask(std::optional<int> taskId);
    // A quest the server took at an NPC: done at once when its accept is
    // here, else as soon as the accept arrives.
    void doTakenTask(int taskId);
    // The take or hand-in dialog "npcDialog" of the current quest at the current NPC.
    void showTaskDetailPanel();
    static void npcTalking(const std::vector<std::string>& npcTalks, const std::vector<std::string>& selfTalks,
                           std::function<void()> callback, std::optional<int> npcId,
                           std::optional<std::string> npcName = std::nullopt, bool isFuben = false) {
        QuestTalk::play(npcTalks, selfTalks, std::move(callback), npcId, std::move(npcName), isFuben);
    }
    static std::map<int, TalkLine> mergeTalks(const std::vector<std::string>& npcTalks,
                                              const std::vector<std::string>& selfTalks) {
        return QuestTalk::merge(npcTalks, selfTalks);
    }
    // The NPC's idle words in "talkDialogNpc".
    void showNpcWords(int npcId);
    const std::optional<int>& getLastNpcWords() const { return focus_.lastNpcWords(); }
    // After a quest enters a list: unless the guide took over at the last finish, goes on with a main
    // quest (not quest 1) at low levels, on the hero's next idle moment.
    void doNextTask(const Task& item);
    // Goes on with the current quest, else the first accepted main quest.
    void continueTask();
    // After a guide step: the first accepted main quest without a guide "doTask" event.
    void continueTask2();
    static void finishBranchTask(int taskId);  // (6, 2) with the quest id
    // Leads the hero to the monster and starts auto fight on arrival: in its
    // scene a walk to the tile; elsewhere the teleport chain with the walk
    // pending and the world-map teleport at once.
    void gotoKillTarget(const KillTarget& target);
    void gotoKillBoss();  // the activity boss: run there and fight it
    bool gotoKillBossActivityHall();

    // ---- runs (TaskModelRun.cpp; the walks and chains are QuestAutoRun's) ----

    static void runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> callback = {},
                          std::optional<int> commandType = {}, std::optional<int> commandParam = {}) {
        QuestAutoRun::runToDest(tileX, tileY, std::move(callback), commandType, commandParam);
    }
    static std::vector<std::pair<float, float>> jumpTargets(const std::vector<int>& route) {
        return QuestAutoRun::jumpTargets(route);
    }
    // A run to a target of any scene with the banner shown: in the scene at once (with the watchdog), else
    // along the teleport chain (or flown). False when the run ended at once: the current scene's table has
    // no such target (the banner hidden, the watchdog stopped).
    bool runToDoSomething(int goalSceneId, std::optional<float> commandType, std::optional<float> commandParam,
                          std::function<void()> taskcallback = {}, bool autofly = false, bool isTalk = false,
                          std::optional<int> param2 = std::nullopt);
    void gotoGuaJi(int sceneId, int monsterId);
    static std::map<int, SceneTeleport> findPathTeleport(int curSceneId, int targetSceneId) {
        return QuestAutoRun::findPathTeleport(curSceneId, targetSceneId);
    }
    static void flyToScene(int sceneId) { QuestAutoRun::flyToScene(sceneId); }
    // The end of every scene load: the next hop, or the pending run; the
    // story dungeon step and, outside dungeons, the scene title card.
    void enterScene();
    // Listens to the end of scene loads (once).
    void listenEnterScene();
    void createAutoEffect() { run_.showBanner(); }
    void cancelTaskEffect() { run_.hideBanner(); }
    bool isDoingTask() const { return run_.bannerShown(); }
    bool isWatchdogRunning() const { return run_.watchdogRunning(); }
    // Stops the quest run; breaks off a collect while the banner shows.
    void stopAutoRun();
    static void stopAutoFight();
    // Ends auto fight and any run, clears the hero's command queue and
    // queues the callback there (when given).
    void stopAI(std::function<void()> callback = {});
    const std::optional<std::map<int, SceneTeleport>>& getTeleportList() const { return run_.teleportPlan(); }
    const std::optional<PendingRun>& getPendingRun() const { return run_.pendingRun(); }

    // ---- the hero's idle hook ----

    void runWhenHeroIdle(std::function<void()> step) { waits_.holdIdleStep(std::move(step)); }
    // Asked by the hero's action queue whenever the hero is idle, before its
    // AI: runs the held step, if any, and answers whether one ran.
    bool heroIdle() { return waits_.runIdleStep(); }

    // The nearest collectable of the id within reach is collected `count`
    // times; one out of reach is walked to first (when `mayWalkOn`). With
    // none of the id known, the panel shown collects.
    void collectNear(int collectableId, int count, bool mayWalkOn);

private:
    TaskModel() = default;

    // Queues a call of doTask on the hero's command queue (nothing without
    // a hero); `clear` empties the queue first.
    static void queueDoTask(std::optional<int> taskId, bool clear);
    void updateTask(const Task& item, int level);
    void openDailyWin(int taskId);
    void openWeeklyWin(int taskId);
    void openBranchTaskWin(int taskId);
    // The talk of a talk target, then (0, 5) operation 3.
    void talkMission();
    bool runToDestNpcAndDialog(int goalSceneId, int npcId);
    // The quest's first target in the scene: a run to its monster area (or,
    // for a collect target, to the nearest known collectable of its id), then
    // the fight or the collects.
    bool goAndKillMonster(int sceneId, int monsterId, int count);
    void checkHeroRunTask();  // the watchdog of a run in the scene
    void resetRun();

    QuestBook book_;
    QuestRings rings_;
    QuestWaits waits_;
    QuestCollecting collect_;
    QuestDungeon dungeon_;
    QuestFocus focus_;
    QuestAutoRun run_;
    BossEnterShow bossShow_;
    EventListenerHandle enterSceneListener_;
};
