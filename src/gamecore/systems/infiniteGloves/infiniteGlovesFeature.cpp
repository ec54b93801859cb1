// The infiniteGloves feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/infiniteGloves/view/InfiniteGlovesWin.h"

namespace features {

// Builds the descriptor on the first call and returns the same object afterwards, so a reference
// to it stays valid for the rest of the run. Calling this neither touches the model nor registers
// a handler, because those steps sit in lambdas that run when the wiring calls them.
const feature::Descriptor& infiniteGloves() {
    static const feature::Descriptor descriptor{
        .name = "infiniteGloves",
        .modules =
            {
                {"gamecore/systems/infiniteGloves/model/InfiniteGlovesModel", [] { InfiniteGlovesModel::instance(); }},
            },
        .handlers =
            {
                {187, "InfiniteGlovesModel", "initInfiniteGlovesProtocol",
                 [] { InfiniteGlovesModel::instance().initInfiniteGlovesProtocol(); }},
            },
        .windows =
            {
                feature::window<InfiniteGlovesWin>(InfiniteGlovesWin::kWindowName, InfiniteGlovesWin::kLayout),
            },
        .resets =
            {
                {131, "InfiniteGlovesModel", "fini", &InfiniteGlovesModel::exists,
                 [] { InfiniteGlovesModel::instance().fini(); }},
            },
    };
    // The reset entry holds `exists` as a bare function pointer, apart from the `fini` call, so it
    // can be asked without going through instance().
    return descriptor;
}

}  // namespace features
