// The fuli feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/model/shouLingLiBaoModel.h"
#include "gamecore/systems/fuli/view/FuLiWin.h"
#include "gamecore/systems/fuli/view/FuliPages.h"

namespace features {

// Builds the descriptor on the first call and returns the same object from then on. The module,
// handler and reset entries wrap their model calls in lambdas, so building it creates neither
// model; instance() runs when an entry is invoked. The reset entry of shouLingLiBaoModel also
// carries that model's exists function, where FuliModel's has nullptr.
const feature::Descriptor& fuli() {
    // Designated initialisers must follow the order in which Descriptor declares its members, so
    // these blocks cannot be rearranged freely.
    static const feature::Descriptor descriptor{
        .name = "fuli",
        .modules =
            {
                {"gamecore/systems/fuli/model/FuliModel", [] { FuliModel::instance(); }},
                {"gamecore/systems/fuli/model/shouLingLiBaoModel", [] { shouLingLiBaoModel::instance(); }},
            },
        .handlers =
            {
                {28, "FuliModel", "init_fuli_cc", [] { FuliModel::instance().init_fuli_cc(); }},
                {134, "shouLingLiBaoModel", "initShouLingLiBaoProtocol",
                 [] { shouLingLiBaoModel::instance().initShouLingLiBaoProtocol(); }},
            },
        .windows =
            {
                feature::window<FuLiWin>(FuLiWin::kWindowName, FuLiWin::kLayout),
                feature::window<BoxTipsWin>(BoxTipsWin::kWindowName, BoxTipsWin::kLayout),
            },
        .resets =
            {
                {6, "FuliModel", "fini", nullptr, [] { FuliModel::instance().fini(); }},
                {92, "shouLingLiBaoModel", "fini", &shouLingLiBaoModel::exists,
                 [] { shouLingLiBaoModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
