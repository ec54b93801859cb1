// The loginyouli feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"
#include "gamecore/systems/loginyouli/view/LoginYouLiWin.h"

namespace features {

// The handler step calls init_LoginYouLiModel, which also registers the page class by name; a
// container that looks the page up in the registry depends on that step having run. LoginYouLiWin
// does not, as it brings its own factory.
const feature::Descriptor& loginyouli() {
    // Built once, on the first call. The lambdas capture nothing and fetch the model only when
    // they are run, so building the descriptor does not touch it.
    static const feature::Descriptor descriptor{
        .name = "loginyouli",
        .modules =
            {
                {"gamecore/systems/loginyouli/model/LoginyouliModel", [] { LoginyouliModel::instance(); }},
            },
        .handlers =
            {
                {45, "LoginyouliModel", "init_LoginYouLiModel",
                 [] { LoginyouliModel::instance().init_LoginYouLiModel(); }},
            },
        .windows =
            {
                feature::window<LoginYouLiWin>(LoginYouLiWin::kWindowName, LoginYouLiWin::kLayout, WINDOW_TYPE::NORMAL),
            },
        .resets =
            {
                {45, "LoginyouliModel", "fini", &LoginyouliModel::exists, [] { LoginyouliModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
