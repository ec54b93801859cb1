// The protect feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/protect/ExpAddWin.h"
#include "gamecore/systems/protect/ProtectPayWin.h"

namespace features {

const feature::Descriptor& protect() {
    static const feature::Descriptor descriptor{
        .name = "protect",
        .windows =
            {
                feature::window<ProtectPayWin>(ProtectPayWin::kWindowName, ProtectPayWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<ExpAddWin>(ExpAddWin::kWindowName, ExpAddWin::kLayout, WINDOW_TYPE::NONE),
            },
    };
    return descriptor;
}

}  // namespace features
