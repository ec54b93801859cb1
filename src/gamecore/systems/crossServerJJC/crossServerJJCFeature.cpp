// The crossServerJJC feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/crossServerJJC/view/duanweiDetailsWin.h"

namespace features {

// The descriptor is a function-local static, built on the first call and shared by later ones, so
// the returned reference stays valid between calls. Its lambdas do nothing until they are run: the
// module entry creates the model singleton, and the handler entry ties the model's protocol
// callbacks to the dispatcher.
const feature::Descriptor& crossServerJJC() {
    static const feature::Descriptor descriptor{
        .name = "crossServerJJC",
        .modules =
            {
                {"gamecore/systems/crossServerJJC/model/crossServerJJCmodel", [] { crossServerJJCmodel::instance(); }},
            },
        .handlers =
            {
                {19, "crossServerJJCmodel", "initCrossServerJJCmodelProtocol",
                 [] { crossServerJJCmodel::instance().initCrossServerJJCmodelProtocol(); }},
            },
        .windows =
            {
                feature::window<duanweiDetailsWin>(duanweiDetailsWin::kWindowName, duanweiDetailsWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
