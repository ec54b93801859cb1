#include "gamecore/systems/task/model/TaskModel.h"

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/poem/PoemWin.h"  // scene title card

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
    PacketDispatcher::send_protocol(6, 1);
    PacketDispatcher::send_protocol(146, 1);
    // ---- scene title card ----
    // Each completed entry into a field scene opens the title card.
    PoemWin::listenSceneEntries();
    // ---- end of scene title card ----
}

void TaskModel::fini() {
    canTake_.clear();
    guildTask_.reset();
    accepted_.clear();
    disableTask_.reset();
    zhuanShengDisableTask_.reset();
    lastDoneTask_.reset();
    lastNpcWords_.reset();
    levelStates_.clear();
    idleStep_ = nullptr;
    taskEffect_ = false;
    collectPanel_.reset();
}

void TaskModel::stopAI(std::function<void()> callback) {
    MainPanel::stopAutoFight();
    stopAutoRun();
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->clearCommand();
    hero->addCommandQueue(std::move(callback));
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
