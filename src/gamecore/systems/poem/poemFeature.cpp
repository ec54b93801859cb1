// The poem feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/poem/PoemWin.h"

namespace features {

const feature::Descriptor& poem() {
    static const feature::Descriptor descriptor{
        .name = "poem",
        .windows =
            {
                feature::window<PoemWin>(PoemWin::kWindowName, PoemWin::kLayoutPath, WINDOW_TYPE::NONE),
            },
    };
    return descriptor;
}

}  // namespace features
