// The task feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/model/taskcc.h"
#include "gamecore/systems/task/view/NpcDialog.h"
#include "gamecore/systems/task/view/TalkDialogNpc.h"
#include "gamecore/systems/task/view/TalkDialogSelf.h"
#include "gamecore/systems/task/view/TaskWindows.h"

namespace features {

const feature::Descriptor& task() {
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
        .resets =
            {
                {3, "TaskModel", "fini", nullptr, [] { TaskModel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { NpcDialog::registerWindow(); },
            [] { TalkDialogNpc::registerWindow(); },
            [] { TalkDialogSelf::registerWindow(); },
            [] { taskwindows::registerAll(); },
        },
    };
    return descriptor;
}

}  // namespace features
