// The recharge feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"

namespace features {

const feature::Descriptor& recharge() {
    static const feature::Descriptor descriptor{
        .name = "recharge",
        .windows =
            {
                feature::window<RechargeWin>(RechargeWin::kWindowName, RechargeWin::kLayout, WINDOW_TYPE::NORMAL),
                // The VIP window lies outside the client: an empty stand-in.
                feature::standIn(winnames::vipWin),
            },
    };
    return descriptor;
}

}  // namespace features
