/*
 * Drives collecting through the HUD's panel: a request goes out as (26, 24), and the server's
 * answer comes back through response, which moves the panel on and counts the series down. The
 * panel pointer is raw, so panel() hands it out only while the weak reference to its HUD is alive;
 * stop, autoCollect and response leave the panel alone when they get nullptr.
 */
#include "gamecore/systems/task/model/QuestCollecting.h"

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"
#include "outside/XianZongModel.h"

void requestCollectTask(std::int64_t monsterHandler, int /*x*/, int /*y*/, int /*face*/) {
    Log::logInfo("26.24  执行采集任务");
    PacketDispatcher::send_protocol(26, 24, {Value(monsterHandler), Value(0), Value(0), Value(0)});
}

TaskCollectWin* QuestCollecting::panel() const {
    if (!panel_ || hud_.expired()) return nullptr;
    return panel_;
}

void QuestCollecting::showPanel(std::int64_t monsterHandle) {
    auto hud = MainPanel::find();
    if (!hud) return;
    TaskCollectWin* shown = hud->showCollectTaskPanel();
    if (!shown) return;
    shown->setData(monsterHandle);
    hud_ = hud;
    panel_ = shown;
}

void QuestCollecting::hidePanel() {
    auto hud = MainPanel::find();
    if (!hud) return;
    // The stored pointer is dropped even if the HUD then returns no hidden panel; the steps below
    // work on the returned one.
    forgetPanel();
    TaskCollectWin* hidden = hud->hideCollectTaskPanel();
    if (!hidden) return;
    if (hidden->isCollecting()) {
        requestCollectTask(0);
        hidden->stopCollect();
    }
}

void QuestCollecting::stop() {
    TaskCollectWin* shown = panel();
    if (!shown || !shown->isCollecting()) return;
    requestCollectTask(0);
    shown->stopCollect();
}

void QuestCollecting::autoCollect(std::optional<int> count) {
    count_ = count.value_or(1);
    if (TaskCollectWin* shown = panel()) shown->autoCollect();
}

void QuestCollecting::response(int state, int time, int monsterid) {
    if (!count_) count_ = 1;
    TaskCollectWin* shown = panel();
    if (!shown) return;
    switch (state) {
        case 0:
            ChatModel::instance().showText("无法进行采集");
            break;
        case 1:
            shown->startCollect(time);
            break;
        case 2:
            shown->finishCollect();
            *count_ -= 1;
            // A series of 3 runs 3, 2, 1: a finish takes one off, and autoCollect stores the rest
            // and starts the panel again; at 0 nothing is started.
            if (*count_ > 0) autoCollect(*count_);
            XianZongModel::instance().onCollectFinish(monsterid);
            break;
        default:
            break;
    }
}
