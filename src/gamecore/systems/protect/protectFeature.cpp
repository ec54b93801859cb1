// The protect feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/protect/ExpAddWin.h"
#include "gamecore/systems/protect/ProtectPayWin.h"

namespace features {

const feature::Descriptor& protect() {
    static const feature::Descriptor descriptor{
        .name = "protect",
        .legacyWindows = {
            [] { ProtectPayWin::registerWindow(); },
            [] { ExpAddWin::registerWindow(); },
        },
    };
    return descriptor;
}

}  // namespace features
