// The weekly ring window "TaskWeeklyWin": the weekly quest with its current
// ring out of the weekly rings.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/task/view/TaskInfoWin.h"

class TaskWeeklyWin : public TaskInfoWin {
public:
    using TaskInfoWin::TaskInfoWin;

    static constexpr const char* kWindowName = winnames::TaskWeeklyWin;

    // The accepted item of the ring quest and the current ring.
    void setData(const TaskModel::Task* item, int currentRing);

private:
    const char* windowName() const override { return kWindowName; }
};
