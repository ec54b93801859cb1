// The swallow feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/swallow/model/SwallowModel.h"

namespace features {

const feature::Descriptor& swallow() {
    static const feature::Descriptor descriptor{
        .name = "swallow",
        .modules =
            {
                {"gamecore/systems/swallow/model/SwallowModel", [] { SwallowModel::instance(); }},
            },
        .handlers =
            {
                {64, "SwallowModel", "initSwallowModelProtocol",
                 [] { SwallowModel::instance().initSwallowModelProtocol(); }},
            },
    };
    return descriptor;
}

}  // namespace features
