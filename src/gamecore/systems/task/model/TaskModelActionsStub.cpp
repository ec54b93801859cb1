// Least forms of the quest actions that the quest model's handlers call; the
// quest actions' own sources replace them.
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"

void TaskModel::doTask(std::optional<int> taskId) {
    if (!taskId) return;
    lastDoneTask_ = taskId;
    curTaskId_ = taskId;
    runTodoTaskId_.reset();
}

void TaskModel::doNextTask(const Task& item) {
    nextTasks_.push_back(item.taskId);
}

void TaskModel::npcTalking(const std::vector<std::string>& /*npcTalks*/, const std::vector<std::string>& /*selfTalks*/,
                           std::function<void()> callback, std::optional<int> /*npcId*/,
                           std::optional<std::string> /*npcName*/, bool /*isFuben*/) {
    if (callback) callback();
}

void TaskModel::doBossEnter(std::optional<std::string> /*bossName*/, std::function<void()> cb, int fbid) {
    bossEnters_.push_back(fbid);
    if (cb) cb();
}

void TaskModel::runToDestNpcAndDialog(std::optional<int> /*npcId*/, std::optional<int> /*sceneId*/) {}

void TaskModel::stopAutoRun() {
    ++autoRunStops_;
    if (taskEffect_) stopCollect();
}

void TaskModel::stopAI(std::function<void()> callback) {
    MainPanel::stopAutoFight();
    stopAutoRun();
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->clearCommand();
    if (callback) hero->addCommandQueue(std::move(callback));
}

bool TaskModel::heroIdle() {
    if (!idleStep_) return false;
    // The step may hold the next one.
    auto step = std::move(idleStep_);
    idleStep_ = nullptr;
    step();
    return true;
}

void TaskModel::resetActionStandIns() {
    lastDoneTask_.reset();
    lastNpcWords_.reset();
    idleStep_ = nullptr;
    nextTasks_.clear();
    bossEnters_.clear();
}
