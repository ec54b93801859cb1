// The dailyactivity feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/dailyactivity/model/DailyPagesModel.h"
#include "gamecore/systems/dailyactivity/view/DailyPages.h"
#include "gamecore/systems/dailyactivity/view/DailyActivityWin.h"

namespace features {

// The descriptor is a function-local static: it is built on the first call, and later calls return
// the same object, so the reference stays good for the rest of the run.
const feature::Descriptor& dailyactivity() {
    static const feature::Descriptor descriptor{
        .name = "dailyactivity",
        .handlers =
            {
                {188, "DailyPagesModel", "registerProtocol", [] { DailyPagesModel::registerProtocol(); }},
            },
        .windows =
            {
                feature::window<DailyActivityWin>(DailyActivityModel::kWindowName, DailyActivityWin::kLayout),
            },
        .resets =
            {
                {43, "DailyActivityModel", "fini", &DailyActivityModel::exists,
                 [] {
                     // One reset step covers both models. The exists test of this entry speaks for
                     // DailyActivityModel alone, so DailyPagesModel gets its own test before its
                     // state is cleared.
                     DailyActivityModel::instance().fini();
                     if (DailyPagesModel::exists()) DailyPagesModel::instance().fini();
                 }},
            },
        .startUp = {[] { dailypages::registerAll(); }},
    };
    return descriptor;
}

}  // namespace features
