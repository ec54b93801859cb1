// The task feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/model/taskcc.h"
#include "gamecore/systems/task/view/NpcDialog.h"
#include "gamecore/systems/task/view/TalkDialogNpc.h"
#include "gamecore/systems/task/view/TalkDialogSelf.h"
#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "gamecore/systems/task/view/TaskDailyWin.h"
#include "gamecore/systems/task/view/TaskWeeklyAward.h"
#include "gamecore/systems/task/view/TaskWeeklyWin.h"

namespace features {

// The reference stays valid for the rest of the program because it names a function-local static.
// The lambdas run only when a user of the descriptor calls them, so building it creates neither
// taskcc nor TaskModel. Each window is registered under its class's own kWindowName; the open
// functions of the dialogs look windows up by that same constant, so the two must not drift apart.
const feature::Descriptor& task() {
    // Built once, on the first call. TaskBranchWin and TaskDailyWin declare no kLayout, so both
    // resolve to TaskInfoWin's "task/taskInfoWin" and differ in name and class only. The three
    // talking windows are given the DIALOG type; the other four pass none.
    static const feature::Descriptor descriptor{
        .name = "task",
        .modules =
            {
                {"gamecore/systems/task/model/taskcc", [] { taskcc::instance(); }},
            },
        .handlers =
            {
                {65, "taskcc", "registerTaskProtocol", [] { taskcc::instance().registerTaskProtocol(); }},
            },
        .windows =
            {
                feature::window<NpcDialog>(NpcDialog::kWindowName, NpcDialog::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<TalkDialogNpc>(TalkDialogNpc::kWindowName, TalkDialogNpc::kLayout,
                                               WINDOW_TYPE::DIALOG),
                feature::window<TalkDialogSelf>(TalkDialogSelf::kWindowName, TalkDialogSelf::kLayout,
                                                WINDOW_TYPE::DIALOG),
                feature::window<TaskBranchWin>(TaskBranchWin::kWindowName, TaskBranchWin::kLayout),
                feature::window<TaskDailyWin>(TaskDailyWin::kWindowName, TaskDailyWin::kLayout),
                feature::window<TaskWeeklyWin>(TaskWeeklyWin::kWindowName, TaskWeeklyWin::kLayout),
                feature::window<TaskWeeklyAward>(TaskWeeklyAward::kWindowName, TaskWeeklyAward::kLayout),
            },
        .resets =
            {
                {3, "TaskModel", "fini", nullptr, [] { TaskModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
