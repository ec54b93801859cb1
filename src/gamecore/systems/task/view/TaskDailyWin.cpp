#include "gamecore/systems/task/view/TaskDailyWin.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"

void TaskDailyWin::setData(const TaskModel::Task* item, int finishedRings) {
    show("日常任务", item,
         "已完成" + std::to_string(finishedRings) + "/" + std::to_string(TaskModel::kDailyRings) + "环");
}
