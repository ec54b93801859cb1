// The bossbuff feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/bossbuff/model/bossbufflayer.h"

namespace features {

const feature::Descriptor& bossbuff() {
    static const feature::Descriptor descriptor{
        .name = "bossbuff",
        .windows =
            {
                feature::window<bossbufflayer>(bossbufflayer::kWindowName, bossbufflayer::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
