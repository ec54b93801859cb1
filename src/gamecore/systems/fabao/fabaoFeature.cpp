// The fabao feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"

namespace features {

const feature::Descriptor& fabao() {
    static const feature::Descriptor descriptor{
        .name = "fabao",
        .modules =
            {
                {"gamecore/systems/fabao/control/FabaoCC", [] { FabaoCC::instance(); }},
            },
        .handlers =
            {
                {21, "FabaoCC", "InitFabaoSystemCC", [] { FabaoCC::instance().InitFabaoSystemCC(); }},
            },
        .legacyWindows =
            {
                [] { FabaoCC::registerWindows(); },
            },
    };
    return descriptor;
}

}  // namespace features
