// The GodDevilTreasure feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/GodDevilTreasure/view/GodDevilTreasureWin.h"
#include "gamecore/systems/GodDevilTreasure/view/WarehouseWin.h"

namespace features {

// Building the descriptor does not create the model: the module, handler and reset entries hold
// lambdas that reach instance() when they are run. The reset step calls fini and not reset, so the
// draw count, the progress states and the listeners outlast it.
const feature::Descriptor& GodDevilTreasure() {
    // A local static is built once, on the first call; later calls return the same object, so the
    // reference stays valid for callers that keep it.
    static const feature::Descriptor descriptor{
        .name = "GodDevilTreasure",
        .modules =
            {
                {"gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel",
                 [] { GodDevilTreasureModel::instance(); }},
            },
        .handlers =
            {
                {164, "GodDevilTreasureModel", "init_protocol_cc",
                 [] { GodDevilTreasureModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<GodDevilTreasureWin>(winnames::GodDevilTreasureWin, GodDevilTreasureWin::kLayout),
                feature::window<WarehouseWin>(winnames::WarehouseWin, WarehouseWin::kLayout),
            },
        .resets =
            {
                {111, "GodDevilTreasureModel", "fini", &GodDevilTreasureModel::exists,
                 [] { GodDevilTreasureModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
