// The chenghao feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/chenghao/view/ChenghaoWin.h"

namespace features {

// The descriptor is built on the first call and lives until the program ends, so callers may keep
// the reference. Building it does not create the model: the lambdas do that only when they are
// run. The reset comes with an exists check, so a model that was never made need not be created
// just to be cleared.
const feature::Descriptor& chenghao() {
    static const feature::Descriptor descriptor{
        .name = "chenghao",
        .modules =
            {
                {"gamecore/systems/chenghao/model/ChenghaoModel", [] { ChenghaoModel::instance(); }},
            },
        .handlers =
            {
                {16, "ChenghaoModel", "registerProtocol", [] { ChenghaoModel::instance().registerProtocol(); }},
            },
        .windows =
            {
                feature::window<ChenghaoWin>(ChenghaoWin::kWindowName, ChenghaoWin::kLayout),
            },
        .resets =
            {
                {41, "ChenghaoModel", "fini", &ChenghaoModel::exists, [] { ChenghaoModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
