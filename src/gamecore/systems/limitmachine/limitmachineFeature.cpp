// The limitmachine feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"
#include "gamecore/systems/limitmachine/view/LimitmachineWin.h"

namespace features {

// The descriptor is built on the first call and then shared, so the returned reference stays
// valid. Its lambdas reach the model through instance() only when they are run, not while the
// descriptor is built. The reset entry passes exists next to the fini call, which lets the caller
// find out whether there is a model before running it; fini itself only removes the HUD button.
const feature::Descriptor& limitmachine() {
    static const feature::Descriptor descriptor{
        .name = "limitmachine",
        .modules =
            {
                {"gamecore/systems/limitmachine/model/LimitmachineModel", [] { LimitmachineModel::instance(); }},
            },
        .handlers =
            {
                {126, "LimitmachineModel", "init_protocol_cc",
                 [] { LimitmachineModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<LimitmachineWin>(winnames::LimitmachineWin, LimitmachineWin::kLayout),
                feature::window<LimitmachineAwardWin>(winnames::LimitmachineAwardWin, LimitmachineAwardWin::kLayout),
            },
        .resets =
            {
                {93, "LimitmachineModel", "fini", &LimitmachineModel::exists,
                 [] { LimitmachineModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
