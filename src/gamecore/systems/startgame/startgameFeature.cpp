// The startgame feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/startgame/StartGameDialog.h"

namespace features {

const feature::Descriptor& startgame() {
    static const feature::Descriptor descriptor{
        .name = "startgame",
        .windows =
            {
                feature::window<StartGameDialog>(StartGameDialog::kWindowName, StartGameDialog::kLayout,
                                                 WINDOW_TYPE::DIALOG),
            },
    };
    return descriptor;
}

}  // namespace features
