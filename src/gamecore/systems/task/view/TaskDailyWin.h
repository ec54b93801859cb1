// The daily ring window "taskDailyWin": the daily quest with the number of
// rings finished and the rings left.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/task/view/TaskInfoWin.h"

class TaskDailyWin : public TaskInfoWin {
public:
    using TaskInfoWin::TaskInfoWin;

    static constexpr const char* kWindowName = winnames::taskDailyWin;

    // The accepted item of the ring quest and the number of finished rings.
    // A ring quest not in the accepted list (none given) shows the quest of
    // `taskId` by its record, its go button running it.
    void setData(const TaskModel::Task* item, int finishedRings, std::optional<int> taskId = std::nullopt);

private:
    const char* windowName() const override { return kWindowName; }
};
