// The denglong feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/denglong/model/DengLongModel.h"
#include "gamecore/systems/denglong/view/DengLongWin.h"

namespace features {

// Builds the descriptor once, on the first call, and returns the same object from then on, so the
// reference stays valid. The module, handler and reset steps are stored as functions: building the
// descriptor does not create the model, running them does. The reset entry carries an exists check
// beside fini.
const feature::Descriptor& denglong() {
    static const feature::Descriptor descriptor{
        .name = "denglong",
        .modules =
            {
                {"gamecore/systems/denglong/model/DengLongModel", [] { DengLongModel::instance(); }},
            },
        .handlers =
            {
                {116, "DengLongModel", "registerProtocol", [] { DengLongModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<DengLongWin>(winnames::DengLongWin, DengLongWin::kLayout),
            },
        .resets =
            {
                {79, "DengLongModel", "fini", &DengLongModel::exists, [] { DengLongModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
