// The activityex feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/activityex/view/AllmenTreasureWin.h"
#include "gamecore/systems/activityex/view/SkyCityWin.h"

namespace features {

// Built on the first call and never destroyed before program exit, so callers may keep the
// reference. The entries only hold functions: building the descriptor doesn't touch the model.
const feature::Descriptor& activityex() {
    // Designated initializers must follow the order in which Descriptor declares its members. The
    // window names are the same constants ActivityExModel uses to open and find the windows, so
    // both sides change together.
    static const feature::Descriptor descriptor{
        .name = "activityex",
        .modules =
            {
                {"gamecore/systems/activityex/model/ActivityExModel", [] { ActivityExModel::instance(); }},
            },
        .handlers =
            {
                {10, "ActivityExModel", "init_proto_cc", [] { ActivityExModel::instance().init_proto_cc(); }},
            },
        .windows =
            {
                feature::window<AllmenTreasureWin>(AllmenTreasureWin::kWindowName, AllmenTreasureWin::kLayout,
                                                   WINDOW_TYPE::NONE),
                feature::window<SkyCityWin>(SkyCityWin::kWindowName, SkyCityWin::kLayout, WINDOW_TYPE::NONE),
            },
        .resets =
            {
                {39, "ActivityExModel", "fini", &ActivityExModel::exists, [] { ActivityExModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
