/*
 * Shows the weekly quest through the base window, with its progress as ring/maximum: ring 3 of 20
 * reads 第3/20环.
 */
#include "gamecore/systems/task/view/TaskWeeklyWin.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"

void TaskWeeklyWin::setData(const TaskModel::Task* item, int currentRing) {
    show("周环任务", item,
         "第" + std::to_string(currentRing) + "/" + std::to_string(TaskModel::getMaxWeeklyCount()) + "环");
}
