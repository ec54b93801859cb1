#include "gamecore/systems/task/model/TaskModel.h"

#include <algorithm>
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineGlobal.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/FbSidePanelWin.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/view/TaskDailyWin.h"
#include "gamecore/systems/task/view/TaskWeeklyWin.h"
#include "native/storage/Preferences.h"

namespace {

constexpr const char* kAcceptSound = "sound/Game/accept.mp3";
constexpr const char* kFinishSound = "sound/Game/finish.mp3";
constexpr int kFinishEffect = 4;
constexpr int kFinishEffectZ = 999;
constexpr int kEnterDungeonTarget = 7;
constexpr const char* kWeeklySheet = "ui/task/0.plist";
constexpr const char* kWeeklyTexture = "ui/task/0.png";

std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

}  // namespace

TaskModel& TaskModel::instance() {
    static TaskModel model;
    return model;
}

TaskModel::Task TaskModel::makeItem(int taskId, std::vector<std::int32_t> progress) {
    Task item;
    item.taskId = taskId;
    item.progress = std::move(progress);
    if (const TaskRecord* record = TaskConfig::getConfigById(taskId)) {
        item.config = *record;
        item.hasConfig = true;
    }
    return item;
}

// ---- start and reset ----

void TaskModel::requestTasks() {
    PacketDispatcher::send_protocol(6, 1);
}

void TaskModel::requestDailyTask() {
    PacketDispatcher::send_protocol(146, 1);
}

void TaskModel::init() {
    // Every scene load ends in enterScene, which also opens the scene title
    // card outside dungeons.
    listenEnterScene();
    PacketDispatcher::send_protocol(6, 1);
    PacketDispatcher::send_protocol(146, 1);
}

void TaskModel::fini() {
    quests_ = Quests{};
    // The runs: watchdog, teleport plan, pending run, current quest and NPC,
    // the banner.
    resetRun();
}

bool TaskModel::heroIdle() {
    if (!quests_.idleStep) return false;
    // The step may hold the next one.
    auto step = std::move(quests_.idleStep);
    quests_.idleStep = nullptr;
    step();
    return true;
}

// ---- lists ----

void TaskModel::removeFirst(std::vector<Task>& list, int taskId) {
    auto it = std::find_if(list.begin(), list.end(), [taskId](const Task& t) { return t.taskId == taskId; });
    if (it != list.end()) list.erase(it);
}

void TaskModel::setAcceptedTasks(std::vector<Task> tasks) {
    quests_.accepted = std::move(tasks);
    if (getJBTask()) quests_.guildTask.reset();
    for (const auto& item : quests_.accepted) {
        if (TaskConfig::isMainTask(item.taskId)) {
            quests_.mainTask = item;
            break;
        }
    }
    updateTaskWin();
    if (quests_.takenTask && getTaskItem(*quests_.takenTask)) doTakenTask(*quests_.takenTask);
}

void TaskModel::addAcceptedTask(Task item) {
    removeFirst(quests_.canTake, item.taskId);
    const int taskId = item.taskId;
    if (TaskConfig::isMainTask(taskId)) {
        quests_.mainTask = item;
        quests_.accepted.insert(quests_.accepted.begin(), std::move(item));
    } else {
        quests_.accepted.push_back(std::move(item));
    }
    if (TaskConfig::isGuildTask(taskId)) quests_.guildTask.reset();
    if (const Task* added = getTaskItem(taskId)) doNextTask(*added);
    updateTaskWin();
    EventSystem::instance().postEvent("acceptQuest", taskId);
    SoundManager::instance().playEffect(kAcceptSound);
    if (quests_.takenTask == taskId) doTakenTask(taskId);
}

void TaskModel::removeAcceptedTask(int taskId) {
    removeFirst(quests_.accepted, taskId);
}

const TaskModel::Task* TaskModel::getTaskItem(int taskId) const {
    for (const auto& item : quests_.accepted) {
        if (item.taskId == taskId) return &item;
    }
    return nullptr;
}

void TaskModel::setTaskProgress(int taskId, int index, std::int32_t value) {
    auto it = std::find_if(quests_.accepted.begin(), quests_.accepted.end(),
                           [taskId](const Task& t) { return t.taskId == taskId; });
    if (it == quests_.accepted.end()) return;
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // Values up to the index that the server never sent count as 0.
    if (it->progress.size() <= at) it->progress.resize(at + 1, 0);
    it->progress[at] = value;
    const Task item = *it;
    updateTaskWin(&item);
    if (!isFinish(taskId)) return;
    const bool enterDungeon = !item.config.target.empty() && item.config.target.front().type == kEnterDungeonTarget;
    if (!enterDungeon && SceneManager::instance().get_cur_fuben() <= 0) MainPanel::stopAutoFight();
    if (item.config.fbid > 0) {
        onNewerFubenFinish(item.config.fbid);
        return;
    }
    if (TaskConfig::isDailyTask(taskId)) {
        requestFinishDailyTasks(taskId);
        dailyFirst_ = true;
        return;
    }
    if (TaskConfig::isWeeklyTask(taskId)) {
        PacketDispatcher::send_protocol(146, 9, {Value(taskId)});
        weeklyFirst_ = true;
        return;
    }
    if (item.hasConfig && item.config.comp.type == 0) {
        if (auto h = hero()) {
            h->addCommandQueue([] {
                auto& model = TaskModel::instance();
                model.doTask(model.getLastDoneTask());
            });
        }
    }
}

bool TaskModel::isFinish(int taskId) const {
    if (TaskConfig::isGuildTask(taskId)) return false;
    const Task* item = getTaskItem(taskId);
    if (!item) return false;
    const auto& targets = item->config.target;
    if (targets.empty() || item->progress.empty()) return true;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i >= item->progress.size() || item->progress[i] < targets[i].count) return false;
    }
    return true;
}

bool TaskModel::isTaskMission(int taskId) const {
    const Task* item = getTaskItem(taskId);
    if (!item || item->config.target.empty() || item->progress.empty()) return false;
    return std::any_of(item->config.target.begin(), item->config.target.end(),
                       [](const TaskTarget& t) { return TaskConfig::isTalkTask(t.type); });
}

void TaskModel::finishTask(int taskId) {
    removeAcceptedTask(taskId);
    updateTaskWin();
    run_.runTodoTaskId.reset();
    stopAutoR_ = EventSystem::instance().postEvent("finishQuest", taskId);
    if (taskId == 1) {
        LoginModel::instance().saveGameDot("dot_do_first_task");
        auto& store = sharedUserDefault();
        const std::int64_t count = store.getIntegerForKey(kDotCountKey, 1);
        store.setIntegerForKey(kDotCountKey, count + 1);
    }
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    EffectManage::playUIEffect(UIManager::instance().get_ui_root(), kFinishEffect, 0.5f * screen.width,
                               0.8f * screen.height, kFinishEffectZ);
    SoundManager::instance().playEffect(kFinishSound);
}

void TaskModel::onQuitTask(int taskId) {
    removeAcceptedTask(taskId);
    updateTaskWin();
}

void TaskModel::setCanTakeTasks(std::vector<Task> tasks) {
    quests_.canTake = std::move(tasks);
    updateTaskWin();
}

void TaskModel::addCanTakeTask(std::vector<Task> tasks) {
    for (auto& item : tasks) {
        if (TaskConfig::isMainTask(item.taskId)) {
            quests_.mainTask = item;
            quests_.canTake.insert(quests_.canTake.begin(), item);
            doNextTask(item);
        } else {
            quests_.canTake.push_back(std::move(item));
        }
    }
    updateTaskWin();
}

void TaskModel::removeCanTakeTask(int taskId) {
    removeFirst(quests_.canTake, taskId);
    updateTaskWin();
}

void TaskModel::setDisableTask(std::optional<Task> task) {
    quests_.disableTask = std::move(task);
    if (quests_.disableTask) quests_.mainTask = quests_.disableTask;
    updateTaskWin();
    activitymodel::instance().checkShowGuildRect();
}

void TaskModel::deleteDisableTask() {
    quests_.disableTask.reset();
    activitymodel::instance().checkShowGuildRect();
}

void TaskModel::setZhuanShengDisableTask(std::optional<Task> task) {
    quests_.zhuanShengDisableTask = std::move(task);
    updateTaskWin();
}

void TaskModel::updateTaskState(int level) {
    if (quests_.disableTask) {
        const Task item = *quests_.disableTask;
        updateTask(item, level);
    }
    if (quests_.zhuanShengDisableTask) {
        const Task item = *quests_.zhuanShengDisableTask;
        updateTask(item, level);
    }
    EventSystem::instance().postEvent("levelUp", level);
}

void TaskModel::updateTask(const Task& item, int level) {
    if (item.config.conds.empty()) return;
    const int levelLimit = item.config.condCount(0, 1);
    const int flyLimit = item.config.condCount(4, 0);
    auto h = hero();
    const int flyLevel = h ? h->getZhuanshengLevel().value_or(0) : 0;
    if (levelLimit > level || flyLevel < flyLimit) return;
    if (TaskConfig::isMainTask(item.taskId)) {
        deleteDisableTask();
    } else if (TaskConfig::isFeiShengTask(item.taskId)) {
        deleteZhuanShengDisableTask();
    }
    addCanTakeTask({item});
}

// ---- sect quest ----

const TaskModel::Task* TaskModel::getJBTask() const {
    for (const auto& item : quests_.accepted) {
        if (TaskConfig::isGuildTask(item.taskId)) return &item;
    }
    return nullptr;
}

void TaskModel::submitJBTask() {
    const Task* item = getJBTask();
    if (!item) return;
    run_.curTaskId = item->taskId;
    setCurNpc(item->config.comp.npcId, TaskNPCState::SubmitTask);
    if (item->config.comp.npcId && item->config.comp.sceneId) {
        runToDestNpcAndDialog(*item->config.comp.sceneId, *item->config.comp.npcId);
    }
}

// ---- queries ----

std::optional<int> TaskModel::getTaskState(int taskId) const {
    if (getTaskItem(taskId)) return isFinish(taskId) ? TaskState::Finished : TaskState::Accepted;
    for (const auto& item : quests_.canTake) {
        if (item.taskId == taskId) return TaskState::CanAccpet;
    }
    if (quests_.guildTask && TaskConfig::isGuildTask(taskId)) return TaskState::CanAccpet;
    if (quests_.disableTask && quests_.disableTask->taskId == taskId) return TaskState::CanNotAccpet;
    if (quests_.zhuanShengDisableTask && quests_.zhuanShengDisableTask->taskId == taskId)
        return TaskState::CanNotAccpet;
    return std::nullopt;
}

bool TaskModel::isHasTask(int taskId) const {
    if (getTaskItem(taskId)) return true;
    for (const auto& item : quests_.canTake) {
        if (item.taskId == taskId) return true;
    }
    return (quests_.disableTask && quests_.disableTask->taskId == taskId) ||
           (quests_.zhuanShengDisableTask && quests_.zhuanShengDisableTask->taskId == taskId);
}

// ---- rings ----

void TaskModel::queueDoTask(std::optional<int> taskId, bool clear) {
    auto h = hero();
    if (!h) return;
    if (clear) h->clearCommand();
    h->addCommandQueue([taskId] { TaskModel::instance().doTask(taskId); });
}

void TaskModel::setDailyTask(DailyRecord record) {
    quests_.daily = record;
    auto& ui = UIManager::instance();
    bool dropped = false;
    if (record.finishCount >= kDailyRings) {
        quests_.daily.reset();
        dropped = true;
        if (ui.find_window(TaskDailyWin::kWindowName)) ui.hideWindow(TaskDailyWin::kWindowName);
    } else if (auto win = std::dynamic_pointer_cast<TaskDailyWin>(ui.find_window(TaskDailyWin::kWindowName))) {
        win->clearUI();
        win->setData(getTaskItem(record.taskId), record.finishCount);
    }
    updateTaskWin();
    if (!dailyFirst_) return;
    dailyFirst_ = false;
    if (winTaskId_ && TaskConfig::isWeeklyTask(*winTaskId_)) {
        queueDoTask(winTaskId_, true);
        return;
    }
    if (dropped) return;
    const TaskRecord* quest = TaskConfig::getConfigById(record.taskId);
    if (!quest) {
        Log::logWarn("TaskModel:setDailyTask: no quest record for ring quest", record.taskId);
        return;
    }
    winTaskId_ = record.taskId;
    ChatModel::instance().showText("执行第" + std::to_string(record.finishCount + 1) + "环日常任务：" + quest->name);
    queueDoTask(record.taskId, true);
}

void TaskModel::autoFinishDailyTask() {
    PacketDispatcher::send_protocol(146, 5);
}

void TaskModel::requestFinishDailyTasks(int taskId) {
    PacketDispatcher::send_protocol(146, 6, {Value(taskId)});
}

int TaskModel::getDailyState() const {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siRouine)) return -1;
    return quests_.daily ? 1 : 2;
}

int TaskModel::getDailyCount() const {
    return quests_.daily ? kDailyRings - quests_.daily->finishCount : 0;
}

void TaskModel::openDailyWin(int taskId) {
    auto win = UIManager::instance().showWindowAs<TaskDailyWin>(TaskDailyWin::kWindowName);
    if (win) win->setData(getTaskItem(taskId), quests_.daily ? quests_.daily->finishCount : 0);
}

bool TaskModel::openDailyWinEx() {
    if (!quests_.daily) {
        Toast::show("日常任务已经完成");
        return false;
    }
    openDailyWin(quests_.daily->taskId);
    return true;
}

void TaskModel::setWeeklyTask(WeeklyRecord record) {
    quests_.weekly = record;
    updateTaskWin();
    if (!weeklyFirst_) return;
    weeklyFirst_ = false;
    if (winTaskId_ && TaskConfig::isDailyTask(*winTaskId_)) {
        queueDoTask(winTaskId_, true);
        return;
    }
    const TaskRecord* quest = TaskConfig::getConfigById(record.taskId);
    if (!quest) {
        Log::logWarn("TaskModel:setWeeklyTask: no quest record for ring quest", record.taskId);
        return;
    }
    winTaskId_ = record.taskId;
    ChatModel::instance().showText("执行第" + std::to_string(record.finishCount) + "环周环任务：" + quest->name);
    queueDoTask(record.taskId, true);
}

int TaskModel::getWeeklyCount() const {
    const int max = TaskConfig::getMaxLoop();
    return quests_.weekly ? max - (quests_.weekly->finishCount - 1) : max;
}

void TaskModel::openWeeklyWin(int taskId) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kWeeklySheet)) frames.addSpriteFramesWithFile(kWeeklySheet, kWeeklyTexture);
    auto win = UIManager::instance().showWindowAs<TaskWeeklyWin>(TaskWeeklyWin::kWindowName);
    if (win) win->setData(getTaskItem(taskId), quests_.weekly ? quests_.weekly->finishCount : 0);
}

bool TaskModel::openWeeklyEx() {
    if (!quests_.weekly) {
        Toast::show("周环任务已经完成");
        return false;
    }
    openWeeklyWin(quests_.weekly->taskId);
    return true;
}

// ---- refresh ----

void TaskModel::updateTaskWin(const Task* item) {
    if (MainPanel::find()) {
        if (item) {
            MainPanel::updateTaskMiniWin(TaskMiniWin::TaskItem{item->taskId});
        } else {
            MainPanel::updateTaskMiniWin();
        }
    }
    if (item && item->config.type == TaskConfig::TYPE_RELIC) {
        if (auto panel = FbSidePanelWin::find()) panel->flushXmTaskData(std::nullopt, item->taskId);
    }
}
