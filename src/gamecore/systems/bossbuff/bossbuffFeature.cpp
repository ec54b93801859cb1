// The bossbuff feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/bossbuff/model/bossbufflayer.h"

namespace features {

const feature::Descriptor& bossbuff() {
    static const feature::Descriptor descriptor{
        .name = "bossbuff",
        .legacyWindows =
            {
                [] { bossbufflayer::registerIfAbsent(); },
            },
    };
    return descriptor;
}

}  // namespace features
