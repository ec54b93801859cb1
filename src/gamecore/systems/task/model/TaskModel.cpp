#include "gamecore/systems/task/model/TaskModel.h"

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/main/view/MainPanel.h"

TaskModel& TaskModel::instance() {
    static TaskModel model;
    return model;
}

void TaskModel::requestTasks() {
    PacketDispatcher::send_protocol(6, 1);
}

void TaskModel::requestQuit() {
    // The catalogue's row has no encoder: the message is its header alone.
    auto& net = NetManager::instance();
    if (auto packet = net.get_NetPacket(179, 29)) net.send_packet(*packet);
}

void TaskModel::init() {
    listenEnterScene();  // quest actions and auto-run
    PacketDispatcher::send_protocol(6, 1);
    PacketDispatcher::send_protocol(146, 1);
}

void TaskModel::fini() {
    canTake_.clear();
    guildTask_.reset();
    accepted_.clear();
    disableTask_.reset();
    zhuanShengDisableTask_.reset();
    levelStates_.clear();
    idleStep_ = nullptr;
    collectPanel_.reset();
    resetRun();  // quest actions and auto-run
}

bool TaskModel::heroIdle() {
    if (!idleStep_) return false;
    // The step may hold the next one.
    auto step = std::move(idleStep_);
    idleStep_ = nullptr;
    step();
    return true;
}

bool TaskModel::openDailyWinEx() {
    Toast::show("日常任务已经完成");
    return false;
}
