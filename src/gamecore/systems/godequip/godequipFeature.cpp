// The godequip feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/GodEquipHallWin.h"

namespace features {

// Hands out one table for the whole run: the static inside is built on the first call and the
// returned reference stays valid afterwards.
const feature::Descriptor& godequip() {
    // The lambdas capture nothing and call instance() only when they run, so building this table
    // does not itself create the model. The window's name and layout come from GodEquipHallWin's
    // own constants.
    static const feature::Descriptor descriptor{
        .name = "godequip",
        .modules =
            {
                {"gamecore/systems/godequip/model/GodEquipModel", [] { GodEquipModel::instance(); }},
            },
        .handlers =
            {
                {170, "GodEquipModel", "BindProtocol", [] { GodEquipModel::instance().BindProtocol(); }},
            },
        .windows =
            {
                feature::window<GodEquipHallWin>(GodEquipHallWin::kWindowName, GodEquipHallWin::kLayout),
            },
        .resets =
            {
                {120, "GodEquipModel", "fini", &GodEquipModel::exists, [] { GodEquipModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
