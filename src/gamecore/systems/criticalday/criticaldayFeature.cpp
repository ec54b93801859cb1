// The criticalday feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/criticalday/model/CriticalDayModel.h"
#include "gamecore/systems/criticalday/view/CriticalDayWin.h"

namespace features {

// The descriptor is built on the first call and the same object is returned from then on, so
// callers may keep the reference.
const feature::Descriptor& criticalday() {
    // The module, handler and fini callbacks capture nothing and fetch the model when they run, so
    // filling in this table doesn't touch the model itself.
    static const feature::Descriptor descriptor{
        .name = "criticalday",
        .modules =
            {
                {"gamecore/systems/criticalday/model/CriticalDayModel", [] { CriticalDayModel::instance(); }},
            },
        .handlers =
            {
                {118, "CriticalDayModel", "init_protocol_cc", [] { CriticalDayModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<CriticalDayWin>(winnames::CriticalDayWin, CriticalDayWin::kLayout),
            },
        .resets =
            {
                {73, "CriticalDayModel", "fini", &CriticalDayModel::exists,
                 [] { CriticalDayModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
