// The activity feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/activity/view/ActivityHallWin.h"
#include "gamecore/systems/activity/view/ActivityPromptWin.h"
#include "gamecore/systems/activity/view/DuliActivityWin.h"

namespace features {

const feature::Descriptor& activity() {
    static const feature::Descriptor descriptor{
        .name = "activity",
        .modules =
            {
                {"gamecore/systems/activity/model/activitymodel", [] { activitymodel::instance(); }},
                {"gamecore/systems/activity/model/duliactivitymodel", [] { duliactivitymodel::instance(); }},
            },
        .handlers =
            {
                {8, "activitymodel", "initactivityFubenProtocol",
                 [] { activitymodel::instance().initactivityFubenProtocol(); }},
                {9, "duliactivitymodel", "initduliactivitymodelProtocol",
                 [] { duliactivitymodel::instance().initduliactivitymodelProtocol(); }},
            },
        .windows =
            {
                feature::window<ActivityHallWin>(ActivityHallWin::kWindowName, ActivityHallWin::kLayout),
                feature::window<DuliActivityWin>(DuliActivityWin::kWindowName, DuliActivityWin::kLayout),
                feature::window<ActivityPromptWin>(ActivityPromptWin::kWindowName, ActivityPromptWin::kLayout),
                // The hall's escort row opens this name; no window of its own is built yet.
                feature::standIn(winnames::yabiaoWin),
            },
        .resets =
            {
                {27, "activitymodel", "fini", &activitymodel::exists, [] { activitymodel::instance().fini(); }},
            },
    };
    // Callers share this one object by reference, so its tables are not copied.
    return descriptor;
}

}  // namespace features
