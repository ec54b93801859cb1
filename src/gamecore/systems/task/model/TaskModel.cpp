/*
 * Turns quest updates into changes of the quest book, then into what follows from them: a redrawn
 * quest list, events for the guide, sounds, hand-ins and the hero's next quest step. Each update
 * reaches the book first and the display afterwards, so a redraw reads the new state. Ring quests
 * go round a loop: a finished one is handed in and flagged, and the next ring record finds the
 * flag and queues the next quest. Steps for the hero mostly pass through the hero's command queue,
 * and they are dropped when there is no hero.
 */
#include "gamecore/systems/task/model/TaskModel.h"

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
// The quest-complete flourish plays over the HUD and the scene, under the
// windows: a hand-in while the player reads a window (a daily ring run by
// itself) leaves the window's lines and buttons to be read.
constexpr int kFinishEffectZ = EffectManage::EFFECT_ZORDER;
constexpr int kEnterDungeonTarget = 7;
constexpr const char* kWeeklySheet = "ui/task/0.plist";
constexpr const char* kWeeklyTexture = "ui/task/0.png";

// Can be empty, so callers test the pointer before use.
std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

}  // namespace

TaskModel& TaskModel::instance() {
    static TaskModel model;
    return model;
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
    book_.clear();
    waits_.clear();
    collect_.forgetPanel();
    // The runs: watchdog, teleport plan, pending run, current quest and NPC,
    // the banner.
    resetRun();
}

// ---- the book ----

void TaskModel::setAcceptedTasks(std::vector<Task> tasks) {
    book_.setAccepted(std::move(tasks));
    updateTaskWin();
    const auto& taken = waits_.takenQuest();
    // A quest taken at an NPC may be waiting for its accept. The full list can bring that accept
    // just as addAcceptedTask can, so both look for it; here the book must really hold the quest
    // first.
    if (taken && getTaskItem(*taken)) doTakenTask(*taken);
}

void TaskModel::addAcceptedTask(Task item) {
    // The id is read before the item is moved into the book, because the moved-from item can no
    // longer be relied on.
    const int taskId = item.taskId;
    // When the book returns no item, only the step to the next quest is skipped; the redraw, the
    // event and the sound still follow.
    if (const Task* added = book_.addAccepted(std::move(item))) doNextTask(*added);
    updateTaskWin();
    EventSystem::instance().postEvent("acceptQuest", taskId);
    SoundManager::instance().playEffect(kAcceptSound);
    if (waits_.takenQuest() == taskId) doTakenTask(taskId);
}

void TaskModel::setTaskProgress(int taskId, int index, std::int32_t value) {
    const Task* changed = book_.setProgress(taskId, index, value);
    if (!changed) return;
    // A copy, because the pointer leads into the book and the calls below may change the book
    // while the quest is still being read.
    const Task item = *changed;
    updateTaskWin(&item);
    if (!isFinish(taskId)) return;
    // The target list is tested for empty before front() is read. A finished quest whose first
    // target has type 7 leaves auto fight running, and so does any quest finished inside a
    // dungeon, where the dungeon id is above 0.
    const bool enterDungeon = !item.config.target.empty() && item.config.target.front().type == kEnterDungeonTarget;
    if (!enterDungeon && SceneManager::instance().get_cur_fuben() <= 0) MainPanel::stopAutoFight();
    // A story dungeon's quest goes on when the hero leaves the dungeon.
    if (item.config.fbid > 0) return;
    // Only the request goes out here. The flag tells setDailyTask that the next daily record
    // answers a hand-in, so that it starts the following ring.
    if (TaskConfig::isDailyTask(taskId)) {
        requestFinishDailyTasks(taskId);
        rings_.markDailyHandIn();
        return;
    }
    if (TaskConfig::isWeeklyTask(taskId)) {
        PacketDispatcher::send_protocol(146, 9, {Value(taskId)});
        rings_.markWeeklyHandIn();
        return;
    }
    // The queued step asks for the current quest when it runs, not when it is queued. If the
    // player has switched quests by then, the newer one is acted on.
    if (item.hasConfig && item.config.comp.type == 0) {
        if (auto h = hero()) {
            h->addCommandQueue([] {
                auto& model = TaskModel::instance();
                model.doTask(model.getLastDoneTask());
            });
        }
    }
}

void TaskModel::finishTask(int taskId) {
    book_.removeAccepted(taskId);
    updateTaskWin();
    run_.setPendingQuest(std::nullopt);
    // The event's result is kept because doNextTask does not go on by itself when the guide took
    // over at this finish. The quest has already left the book when listeners hear the event.
    rings_.setGuideStopped(EventSystem::instance().postEvent("finishQuest", taskId));
    if (taskId == 1) {
        LoginModel::instance().saveGameDot("dot_do_first_task");
        auto& store = sharedUserDefault();
        // A missing count reads as 1, so the first hand-in of quest 1 stores 2.
        const std::int64_t count = store.getIntegerForKey(kDotCountKey, 1);
        store.setIntegerForKey(kDotCountKey, count + 1);
    }
    playFinishEffect();
    SoundManager::instance().playEffect(kFinishSound);
}

std::shared_ptr<CsbFileEffect> TaskModel::playFinishEffect() {
    // Centred across the screen at four fifths of its height: a visible size of 1280 by 720 gives
    // the point (640, 576).
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    return EffectManage::playUIEffect(UIManager::instance().get_ui_root(), kFinishEffect, 0.5f * screen.width,
                                      0.8f * screen.height, kFinishEffectZ);
}

void TaskModel::onQuitTask(int taskId) {
    book_.removeAccepted(taskId);
    updateTaskWin();
}

void TaskModel::setCanTakeTasks(std::vector<Task> tasks) {
    book_.setCanTake(std::move(tasks));
    updateTaskWin();
}

void TaskModel::addCanTakeTask(std::vector<Task> tasks) {
    for (auto& item : tasks) {
        // The kind and the copy are taken before the move below empties the item. doNextTask gets
        // the copy, so it does not depend on where the book stores the quest.
        const bool main = TaskConfig::isMainTask(item.taskId);
        const Task added = item;
        book_.addCanTake(std::move(item));
        if (main) doNextTask(added);
    }
    updateTaskWin();
}

void TaskModel::removeCanTakeTask(int taskId) {
    book_.removeCanTake(taskId);
    updateTaskWin();
}

void TaskModel::setDisableTask(std::optional<Task> task) {
    book_.setDisableTask(std::move(task));
    updateTaskWin();
    activitymodel::instance().checkShowGuildRect();
}

void TaskModel::deleteDisableTask() {
    // The quest list is not redrawn here; in updateTask the addCanTakeTask that follows does it.
    book_.clearDisableTask();
    activitymodel::instance().checkShowGuildRect();
}

void TaskModel::setZhuanShengDisableTask(std::optional<Task> task) {
    book_.setFlyUpDisableTask(std::move(task));
    updateTaskWin();
}

void TaskModel::updateTaskState(int level) {
    if (const auto& waiting = book_.disableTask()) {
        // updateTask may clear the very slot this reference points to, so it works on a copy. The
        // same holds for the second slot below.
        const Task item = *waiting;
        updateTask(item, level);
    }
    if (const auto& waiting = book_.flyUpDisableTask()) {
        const Task item = *waiting;
        updateTask(item, level);
    }
    // Posted last, so listeners already find the released quests among those that can be taken.
    EventSystem::instance().postEvent("levelUp", level);
}

void TaskModel::updateTask(const Task& item, int level) {
    // A waiting quest without conditions is not released by a level change. Otherwise both limits
    // must hold: with level 30 and fly-up level 1 required, a hero of level 30 and fly-up level 0
    // keeps waiting. A missing level condition counts as 1, a missing fly-up condition as 0, and
    // without a hero the fly-up level is 0.
    if (item.config.conds.empty()) return;
    const int levelLimit = item.config.condCount(0, 1);
    const int flyLimit = item.config.condCount(4, 0);
    auto h = hero();
    const int flyLevel = h ? h->getZhuanshengLevel().value_or(0) : 0;
    if (levelLimit > level || flyLevel < flyLimit) return;
    if (TaskConfig::isMainTask(item.taskId)) {
        deleteDisableTask();
    } else if (TaskConfig::isFeiShengTask(item.taskId)) {
        book_.clearFlyUpDisableTask();
    }
    addCanTakeTask({item});
}

// ---- sect quest ----

void TaskModel::submitJBTask() {
    const Task* item = book_.jbTask();
    if (!item) return;
    // The current quest and NPC are set before the run, since the dialog on arrival works on them.
    // They are set even when the record lacks the NPC or its scene and no run starts.
    focus_.setQuest(item->taskId);
    focus_.setNpc(item->config.comp.npcId, TaskNPCState::SubmitTask);
    if (item->config.comp.npcId && item->config.comp.sceneId) {
        runToDestNpcAndDialog(*item->config.comp.sceneId, *item->config.comp.npcId);
    }
}

// ---- rings ----

void TaskModel::queueDoTask(std::optional<int> taskId, bool clear) {
    auto h = hero();
    if (!h) return;
    // Clearing comes before queueing; the other way round, the new step would be thrown away with
    // the old ones.
    if (clear) h->clearCommand();
    h->addCommandQueue([taskId] { TaskModel::instance().doTask(taskId); });
}

void TaskModel::setDailyTask(DailyRecord record) {
    auto& ui = UIManager::instance();
    const bool dropped = !book_.setDaily(record);
    // A dropped record closes an open daily window, while a kept one refills it in place. A closed
    // window is not opened.
    if (dropped) {
        if (ui.find_window(TaskDailyWin::kWindowName)) ui.hideWindow(TaskDailyWin::kWindowName);
    } else if (auto win = std::dynamic_pointer_cast<TaskDailyWin>(ui.find_window(TaskDailyWin::kWindowName))) {
        win->clearUI();
        win->setData(getTaskItem(record.taskId), record.finishCount, record.taskId);
    }
    updateTaskWin();
    // Without a hand-in waiting for its answer, the record only refreshes the display and starts
    // nothing.
    if (!rings_.takeDailyHandIn()) return;
    // The player may have moved on to a weekly quest meanwhile, and that one then goes on instead.
    // This is tested before the dropped record, so it also happens when no daily record is left.
    if (const auto& shown = rings_.windowQuest(); shown && TaskConfig::isWeeklyTask(*shown)) {
        queueDoTask(shown, true);
        return;
    }
    if (dropped) return;
    const TaskRecord* quest = TaskConfig::getConfigById(record.taskId);
    if (!quest) {
        Log::logWarn("TaskModel:setDailyTask: no quest record for ring quest", record.taskId);
        return;
    }
    rings_.setWindowQuest(record.taskId);
    // The count holds finished rings, so the ring being started is one higher: 4 finished
    // announces ring 5. The weekly message prints its count unchanged.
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
    return book_.daily() ? 1 : 2;
}

void TaskModel::openDailyWin(int taskId) {
    auto win = UIManager::instance().showWindowAs<TaskDailyWin>(TaskDailyWin::kWindowName);
    if (win) win->setData(getTaskItem(taskId), book_.daily() ? book_.daily()->finishCount : 0, taskId);
}

bool TaskModel::openDailyWinEx() {
    if (!book_.daily()) {
        ChatModel::instance().showText("日常任务已经完成");
        return false;
    }
    openDailyWin(book_.daily()->taskId);
    return true;
}

void TaskModel::setWeeklyTask(WeeklyRecord record) {
    book_.setWeekly(record);
    updateTaskWin();
    if (!rings_.takeWeeklyHandIn()) return;
    // Mirror of the daily case: a daily quest chosen in the meantime takes precedence, even when
    // the weekly record names no further quest.
    if (const auto& shown = rings_.windowQuest(); shown && TaskConfig::isDailyTask(*shown)) {
        queueDoTask(shown, true);
        return;
    }
    // After the last ring the server's record names no quest: nothing goes on.
    if (!record.hasRingQuest()) return;
    const TaskRecord* quest = TaskConfig::getConfigById(record.taskId);
    if (!quest) {
        Log::logWarn("TaskModel:setWeeklyTask: no quest record for ring quest", record.taskId);
        return;
    }
    rings_.setWindowQuest(record.taskId);
    ChatModel::instance().showText("执行第" + std::to_string(record.finishCount) + "环周环任务：" + quest->name);
    queueDoTask(record.taskId, true);
}

void TaskModel::openWeeklyWin(int taskId) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded before the window is shown, and only when the cache does not hold it
    // yet.
    if (!frames.isSpriteFramesWithFileLoaded(kWeeklySheet)) frames.addSpriteFramesWithFile(kWeeklySheet, kWeeklyTexture);
    auto win = UIManager::instance().showWindowAs<TaskWeeklyWin>(TaskWeeklyWin::kWindowName);
    if (win) win->setData(getTaskItem(taskId), book_.weekly() ? book_.weekly()->finishCount : 0);
}

bool TaskModel::openWeeklyEx() {
    // A record alone is not enough: after the last ring it still exists but names no quest, and
    // opening the window would have no quest to show.
    if (!book_.weekly() || !book_.weekly()->hasRingQuest()) {
        ChatModel::instance().showText("周环任务已经完成");
        return false;
    }
    openWeeklyWin(book_.weekly()->taskId);
    return true;
}

// ---- refresh ----

void TaskModel::updateTaskWin(const Task* item) {
    // Without the main panel there is no list to redraw. With an item only its id is passed on;
    // without one the whole list is refreshed.
    if (MainPanel::find()) {
        if (item) {
            MainPanel::updateTaskMiniWin(TaskMiniWin::TaskItem{item->taskId});
        } else {
            MainPanel::updateTaskMiniWin();
        }
    }
    // The side panel is reached only by calls that name a quest, which here means progress
    // changes; full redraws leave it alone.
    if (item && item->config.type == TaskConfig::TYPE_RELIC) {
        if (auto panel = FbSidePanelWin::find()) panel->flushXmTaskData(std::nullopt, item->taskId);
    }
}
