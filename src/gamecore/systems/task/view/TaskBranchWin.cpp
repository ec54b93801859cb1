#include "gamecore/systems/task/view/TaskBranchWin.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "gamecore/protocol/PacketDispatcher.h"

void TaskBranchWin::setData(const TaskModel::Task* item) {
    show("支线任务", item, "");
    // The window comes for a done branch quest: its button hands the quest in.
    if (auto go = seekWidgetByName<engine::Button>("Button_go")) go->setTitleText(kHandInText);
}

void TaskBranchWin::onGo() {
    const auto taskId = shownTask();
    UIManager::instance().hide_window(kWindowName);
    if (taskId) PacketDispatcher::send_protocol(6, 2, {Value(*taskId)});
}
