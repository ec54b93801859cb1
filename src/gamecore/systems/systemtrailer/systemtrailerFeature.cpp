// The systemtrailer feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"

namespace features {

const feature::Descriptor& systemtrailer() {
    static const feature::Descriptor descriptor{
        .name = "systemtrailer",
        .windows =
            {
                feature::window<SystemStartWin>(SystemStartWin::kWindowName, SystemStartWin::kLayout,
                                                WINDOW_TYPE::DIALOG),
            },
    };
    return descriptor;
}

}  // namespace features
