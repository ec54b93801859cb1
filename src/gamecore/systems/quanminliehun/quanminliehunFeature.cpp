// The quanminliehun feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"
#include "gamecore/systems/quanminliehun/view/QuanminWins.h"

namespace features {

// Builds the descriptor once, on the first call, and hands out the same object afterwards. The
// module and handler entries are lambdas, so building it neither creates the model nor registers a
// protocol; that happens when an entry is run.
const feature::Descriptor& quanminliehun() {
    static const feature::Descriptor descriptor{
        .name = "quanminliehun",
        .modules =
            {
                {"gamecore/systems/quanminliehun/model/QuanminModel", [] { QuanminModel::instance(); }},
            },
        .handlers =
            {
                {55, "QuanminModel", "initQuanminProtocol", [] { QuanminModel::instance().initQuanminProtocol(); }},
            },
        .windows =
            {
                feature::window<QuanminDataWin>(winnames::quanminDataWin, QuanminDataWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<QuanminExchangeWin>(winnames::quanminExchangeWin, QuanminExchangeWin::kLayout),
                feature::window<QuanminDescWin>(winnames::quanminDescWin, QuanminDescWin::kLayout),
            },
    };
    // The descriptor is static, so the reference stays valid after the return.
    return descriptor;
}

}  // namespace features
