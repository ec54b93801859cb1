// The daily ring window "taskDailyWin": the daily quest with the number of
// rings finished and the rings left.
// Game thread only.
#pragma once

#include <optional>

#include "gamecore/systems/task/view/TaskInfoWin.h"

class TaskDailyWin : public TaskInfoWin {
public:
    using TaskInfoWin::TaskInfoWin;

    static constexpr const char* kWindowName = "taskDailyWin";

    // The accepted item of the ring quest (none when it is not accepted) and
    // the number of finished rings.
    void setData(const TaskModel::Task* item, int finishedRings);

private:
    const char* windowName() const override { return kWindowName; }
};
