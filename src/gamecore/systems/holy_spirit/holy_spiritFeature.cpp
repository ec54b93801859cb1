// The holy_spirit feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritTrainWin.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritWin.h"

namespace features {

// The descriptor is built on the first call and shared by later ones. Its module step only calls
// instance(), which is enough to construct the model and start its bag listener. The reset step
// runs fini(), which drops the window data but leaves that listener in place. The designated
// initializers must follow the order in which Descriptor declares its fields, or the code does not
// compile.
const feature::Descriptor& holy_spirit() {
    static const feature::Descriptor descriptor{
        .name = "holy_spirit",
        .modules =
            {
                {"gamecore/systems/holy_spirit/model/HolySpiritModel", [] { HolySpiritModel::instance(); }},
            },
        .handlers =
            {
                {183, "HolySpiritModel", "init_protocol_cc", [] { HolySpiritModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<HolySpiritWin>(HolySpiritWin::kWindowName, HolySpiritWin::kLayoutPath),
                feature::window<HolySpiritTrainWin>(HolySpiritTrainWin::kWindowName, HolySpiritTrainWin::kLayoutPath),
            },
        .resets =
            {
                {128, "HolySpiritModel", "fini", &HolySpiritModel::exists, [] { HolySpiritModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
