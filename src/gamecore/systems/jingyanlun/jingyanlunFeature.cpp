// The jingyanlun feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/jingyanlun/view/JingyanlunWin.h"

namespace features {

// Hands out one shared descriptor by reference, so callers can keep the reference instead of
// copying the tables.
const feature::Descriptor& jingyanlun() {
    // Built on the first call and reused afterwards. The instance() calls sit inside lambdas that
    // capture nothing, so filling the tables runs none of them; the model is touched when a
    // module, handler or reset entry is invoked.
    static const feature::Descriptor descriptor{
        .name = "jingyanlun",
        .modules =
            {
                {"gamecore/systems/jingyanlun/model/jingyanlunmodel", [] { jingyanlunmodel::instance(); }},
            },
        .handlers =
            {
                {38, "jingyanlunmodel", "initJingyanlunProtocol",
                 [] { jingyanlunmodel::instance().initJingyanlunProtocol(); }},
            },
        .windows =
            {
                feature::window<JingyanlunWin>(JingyanlunWin::kWindowName, JingyanlunWin::kLayoutPath),
            },
        .resets =
            {
                {19, "jingyanlunmodel", "fini", &jingyanlunmodel::exists, [] { jingyanlunmodel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
