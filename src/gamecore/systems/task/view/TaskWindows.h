// The quest windows the quest model fills, and their registration.
#pragma once

#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "gamecore/systems/task/view/TaskDailyWin.h"
#include "gamecore/systems/task/view/TaskWeeklyAward.h"
#include "gamecore/systems/task/view/TaskWeeklyWin.h"

namespace taskwindows {

// Registers the four quest windows (once; later calls do nothing).
inline void registerAll() {
    TaskBranchWin::registerWindow();
    TaskDailyWin::registerWindow();
    TaskWeeklyWin::registerWindow();
    TaskWeeklyAward::registerWindow();
}

}  // namespace taskwindows
