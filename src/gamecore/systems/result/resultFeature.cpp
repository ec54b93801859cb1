// The result feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/result/view/ResultWin.h"

namespace features {

const feature::Descriptor& result() {
    static const feature::Descriptor descriptor{
        .name = "result",
        .legacyWindows =
            {
                [] { ResultWin::registerIfAbsent(); },
            },
    };
    return descriptor;
}

}  // namespace features
