// The openserver feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/openserver/view/OpenServerWin.h"

namespace features {

// The table is a function-local static: it is built on the first call, and every caller gets the
// same object. The lambdas reach the model through instance() only when they are run, not while
// the table is built. Designated initialisers must follow the order in which feature::Descriptor
// declares its members, so new sections cannot be put just anywhere.
const feature::Descriptor& openserver() {
    static const feature::Descriptor descriptor{
        .name = "openserver",
        .modules =
            {
                {"gamecore/systems/openserver/model/OpenServerActivityModel",
                 [] { OpenServerActivityModel::instance(); }},
            },
        .handlers =
            {
                {53, "OpenServerActivityModel", "init_fuli_cc",
                 [] { OpenServerActivityModel::instance().init_fuli_cc(); }},
            },
        .windows =
            {
                feature::window<OpenServerWin>(OpenServerWin::kWindowName, OpenServerWin::kLayout, WINDOW_TYPE::NORMAL),
            },
        .resets =
            {
                {40, "OpenServerActivityModel", "fini", &OpenServerActivityModel::exists,
                 [] { OpenServerActivityModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
