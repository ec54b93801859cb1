// The fabaofb feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/fabaofb/view/FabaoFbWin.h"

namespace features {

// Builds the descriptor on the first call and returns the same object afterwards, so the reference
// stays valid while the program runs. The lambdas capture nothing and fetch the model through
// instance() only when they are called, so no pointer to it is stored here.
const feature::Descriptor& fabaofb() {
    static const feature::Descriptor descriptor{
        .name = "fabaofb",
        .modules =
            {
                {"gamecore/systems/fabaofb/model/FabaoFbModel", [] { FabaoFbModel::instance(); }},
            },
        .handlers =
            {
                {22, "FabaoFbModel", "init_fuli_cc", [] { FabaoFbModel::instance().init_fuli_cc(); }},
            },
        .windows =
            {
                feature::window<FabaoFbWin>(FabaoFbModel::kWindowName, FabaoFbWin::kLayout),
            },
        .resets =
            {
                {50, "FabaoFbModel", "fini", &FabaoFbModel::exists, [] { FabaoFbModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
