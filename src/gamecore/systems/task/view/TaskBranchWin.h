// The branch quest window "taskBranchWin": the accepted branch quest; its
// go button hands it in.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/task/view/TaskInfoWin.h"

class TaskBranchWin : public TaskInfoWin {
public:
    using TaskInfoWin::TaskInfoWin;

    static constexpr const char* kWindowName = winnames::taskBranchWin;
    // The caption of its button, which hands the quest in.
    static constexpr const char* kHandInText = "完成任务";

    // The accepted item of the branch quest.
    void setData(const TaskModel::Task* item);

protected:
    void onGo() override;

private:
    const char* windowName() const override { return kWindowName; }
};
