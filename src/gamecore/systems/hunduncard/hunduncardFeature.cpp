// The hunduncard feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardUpstepWin.h"
#include "gamecore/systems/hunduncard/view/HundunCardWin.h"
#include "gamecore/systems/hunduncard/view/SelectHundunCardWin.h"

namespace features {

// Describes the feature as data for the wiring code. Building the descriptor runs none of the
// listed steps: the module, handler and reset entries hold functions to be called later. The
// module entry reaches the model's instance, whose constructor loads the card table, while the
// handler entry binds the replies. The reset entry clears the player's cards and sockets.
const feature::Descriptor& hunduncard() {
    // Built once, on the first call, and the same object is returned afterwards, so callers may
    // keep the reference for the life of the program.
    static const feature::Descriptor descriptor{
        .name = "hunduncard",
        .modules =
            {
                {"gamecore/systems/hunduncard/model/HundunCardModel", [] { HundunCardModel::instance(); }},
            },
        .handlers =
            {
                {186, "HundunCardModel", "init_protocol", [] { HundunCardModel::instance().init_protocol(); }},
            },
        .windows =
            {
                feature::window<HundunCardWin>(HundunCardWin::kWindowName, HundunCardWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<HundunCardUpstepWin>(HundunCardUpstepWin::kWindowName, HundunCardUpstepWin::kLayout,
                                                     WINDOW_TYPE::DIALOG),
                feature::window<SelectHundunCardWin>(SelectHundunCardWin::kWindowName, SelectHundunCardWin::kLayout,
                                                     WINDOW_TYPE::DIALOG),
            },
        .resets =
            {
                {130, "HundunCardModel", "fini", &HundunCardModel::exists, [] { HundunCardModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
