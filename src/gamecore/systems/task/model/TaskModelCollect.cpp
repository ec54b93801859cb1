// The quest model's collecting: the HUD's collect panel for the nearest
// collectable, the collect request and the server's collect state, and the
// automatic series of collects a quest target asks for.
#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"
#include "outside/XianZongModel.h"

void requestCollectTask(std::int64_t monsterHandler, int /*x*/, int /*y*/, int /*face*/) {
    Log::logInfo("26.24  执行采集任务");
    PacketDispatcher::send_protocol(26, 24, {Value(monsterHandler), Value(0), Value(0), Value(0)});
}

TaskCollectWin* TaskModel::getCollectPanel() const {
    // The panel belongs to the HUD: it is only reached while that HUD lives.
    if (!quests_.collectPanel || quests_.collectHud.expired()) return nullptr;
    return quests_.collectPanel;
}

void TaskModel::showCollectMonsterPanel(std::int64_t monsterHandle) {
    auto hud = MainPanel::find();
    if (!hud) return;
    TaskCollectWin* panel = hud->showCollectTaskPanel();
    if (!panel) return;
    panel->setData(monsterHandle);
    quests_.collectHud = hud;
    quests_.collectPanel = panel;
}

void TaskModel::hideCollectMonsterPanel() {
    auto hud = MainPanel::find();
    if (!hud) return;
    quests_.collectHud.reset();
    quests_.collectPanel = nullptr;
    TaskCollectWin* panel = hud->hideCollectTaskPanel();
    if (!panel) return;
    if (panel->isCollecting()) {
        requestCollectTask(0);
        panel->stopCollect();
    }
}

void TaskModel::stopCollect() {
    TaskCollectWin* panel = getCollectPanel();
    if (!panel || !panel->isCollecting()) return;
    requestCollectTask(0);
    panel->stopCollect();
}

void TaskModel::autoCollect(std::optional<int> count) {
    collectCount_ = count.value_or(1);
    if (TaskCollectWin* panel = getCollectPanel()) panel->autoCollect();
}

void TaskModel::collectResponse(int state, int time, int monsterid) {
    if (!collectCount_) collectCount_ = 1;
    TaskCollectWin* panel = getCollectPanel();
    if (!panel) return;
    switch (state) {
        case 0:
            ChatModel::instance().showText("无法进行采集");
            break;
        case 1:
            panel->startCollect(time);
            break;
        case 2:
            panel->finishCollect();
            *collectCount_ -= 1;
            if (*collectCount_ > 0) autoCollect(*collectCount_);
            XianZongModel::instance().onCollectFinish(monsterid);
            break;
        default:
            break;
    }
}
