// The upstep feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/upstep/view/UpstepTipWin.h"

namespace features {

const feature::Descriptor& upstep() {
    static const feature::Descriptor descriptor{
        .name = "upstep",
        .legacyWindows =
            {
                [] { UpstepTipWin::registerWindow(); },
            },
    };
    return descriptor;
}

}  // namespace features
