// The recharge feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"

namespace features {

const feature::Descriptor& recharge() {
    static const feature::Descriptor descriptor{
        .name = "recharge",
        .legacyWindows =
            {
                [] { RechargeWin::registerWindow(); },
            },
    };
    return descriptor;
}

}  // namespace features
