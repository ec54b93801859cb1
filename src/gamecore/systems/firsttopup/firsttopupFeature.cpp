// The firsttopup feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/firsttopup/view/FirstTopUpWin.h"

namespace features {

// Builds the descriptor on the first call and returns the same static object afterwards. It ties
// together the step that creates the model, the handler that registers its protocol callback, the
// window with its layout, and the reset step that runs fini. The lambdas capture nothing and fetch
// the singleton when they run, so building the descriptor creates no model.
const feature::Descriptor& firsttopup() {
    static const feature::Descriptor descriptor{
        .name = "firsttopup",
        .modules =
            {
                {"gamecore/systems/firsttopup/model/FirstTopUpModel", [] { FirstTopUpModel::instance(); }},
            },
        .handlers =
            {
                {25, "FirstTopUpModel", "init_FirstTopUpModel",
                 [] { FirstTopUpModel::instance().init_FirstTopUpModel(); }},
            },
        .windows =
            {
                feature::window<FirstTopUpWin>(FirstTopUpModel::kWindowName, FirstTopUpWin::kLayout, WINDOW_TYPE::NORMAL,
                                               GUIWindow::kFlagWithTimeline),
            },
        .resets =
            {
                {38, "FirstTopUpModel", "fini", &FirstTopUpModel::exists, [] { FirstTopUpModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
