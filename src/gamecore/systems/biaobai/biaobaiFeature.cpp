// The biaobai feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/biaobai/view/biaoBaiWins.h"

namespace features {

// Built on the first call and handed out by reference after that, so all callers share one object.
// The reset step names fini and not reset: the lists and the flag survive it, while the pending
// timer and the button pointer do not. The module entry does nothing beyond calling instance(),
// and initProtocol is listed apart as a handler step.
const feature::Descriptor& biaobai() {
    static const feature::Descriptor descriptor{
        .name = "biaobai",
        .modules =
            {
                {"gamecore/systems/biaobai/model/biaoBaiModel", [] { biaoBaiModel::instance(); }},
            },
        .handlers =
            {
                {161, "biaoBaiModel", "initProtocol", [] { biaoBaiModel::instance().initProtocol(); }},
            },
        .windows =
            {
                feature::window<biaoBaiMainWin>(winnames::biaoBaiMainWin, biaoBaiMainWin::kLayout),
                feature::window<biaoBaiSelectWin>(winnames::biaoBaiSelectWin, biaoBaiSelectWin::kLayout),
            },
        .resets =
            {
                {109, "biaoBaiModel", "fini", &biaoBaiModel::exists, [] { biaoBaiModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
