// The fabaoMagic feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/fabaoMagic/view/fabaoMagic.h"

namespace features {

// The descriptor is built once, on the first call. Building it runs none of the lambdas, so
// fabaoMagicmodel::instance() is first reached from here when a module, handler or reset step is
// invoked. The reset entry carries exists beside fini because the fini lambda itself goes through
// instance().
const feature::Descriptor& fabaoMagic() {
    static const feature::Descriptor descriptor{
        .name = "fabaoMagic",
        .modules =
            {
                {"gamecore/systems/fabaoMagic/model/fabaoMagicmodel", [] { fabaoMagicmodel::instance(); }},
            },
        .handlers =
            {
                {23, "fabaoMagicmodel", "initfabaoMagicProtocol",
                 [] { fabaoMagicmodel::instance().initfabaoMagicProtocol(); }},
            },
        .windows =
            {
                feature::window<::fabaoMagic>(::fabaoMagic::kWindowName, ::fabaoMagic::kLayout),
            },
        .resets =
            {
                {22, "fabaoMagicmodel", "fini", &fabaoMagicmodel::exists, [] { fabaoMagicmodel::instance().fini(); }},
            },
    };
    // The reference stays valid after return because the descriptor is static, and every call
    // yields the same object.
    return descriptor;
}

}  // namespace features
