/*
 * Builds the ring line and takes the quest's texts from the accepted item or, failing that, from
 * its record.
 */
#include "gamecore/systems/task/view/TaskDailyWin.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"

void TaskDailyWin::setData(const TaskModel::Task* item, int finishedRings, std::optional<int> taskId) {
    const std::string ring =
        "已完成" + std::to_string(finishedRings) + "/" + std::to_string(TaskModel::kDailyRings) + "环";
    // With neither item nor id, show leaves name and description empty.
    if (!item && taskId) {
        showRecord("日常任务", *taskId, ring);
        return;
    }
    show("日常任务", item, ring);
}
