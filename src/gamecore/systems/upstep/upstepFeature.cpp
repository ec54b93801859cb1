// The upstep feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/upstep/view/UpstepTipWin.h"

namespace features {

const feature::Descriptor& upstep() {
    static const feature::Descriptor descriptor{
        .name = "upstep",
        .windows =
            {
                feature::window<UpstepTipWin>(UpstepTipWin::kWindowName, UpstepTipWin::kLayoutPath,
                                              WINDOW_TYPE::DIALOG),
            },
    };
    return descriptor;
}

}  // namespace features
