// The branch quest window "taskBranchWin": the accepted branch quest; its
// go button hands it in.
// Game thread only.
#pragma once

#include <optional>

#include "gamecore/systems/task/view/TaskInfoWin.h"

class TaskBranchWin : public TaskInfoWin {
public:
    using TaskInfoWin::TaskInfoWin;

    static constexpr const char* kWindowName = "taskBranchWin";

    // The accepted item of the branch quest.
    void setData(const TaskModel::Task* item);

protected:
    void onGo() override;

private:
    const char* windowName() const override { return kWindowName; }
};
