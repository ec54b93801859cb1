// The gm feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/gm/GMWin.h"

namespace features {

const feature::Descriptor& gm() {
    static const feature::Descriptor descriptor{
        .name = "gm",
#ifndef NDEBUG
        // The developer's GM window, opened by its name.
        .windows = {feature::window<GMWin>(GMWin::kWindowName, GMWin::kLayout)},
#endif
    };
    return descriptor;
}

}  // namespace features
