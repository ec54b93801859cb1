// The midautumnactivity feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"
#include "gamecore/systems/midautumnactivity/view/MidautumnActWin.h"

namespace features {

// Built on the first call and shared by later ones, so the returned reference stays valid. The
// entries only hold functions: the model is first touched when one of them runs, not when the
// descriptor is built. The handlers entry must run before packets of the event arrive, as it
// registers their readers. The window takes its name from the model and its layout from the window
// class.
const feature::Descriptor& midautumnactivity() {
    static const feature::Descriptor descriptor{
        .name = "midautumnactivity",
        .modules =
            {
                {"gamecore/systems/midautumnactivity/model/MidautumnActModel", [] { MidautumnActModel::instance(); }},
            },
        .handlers =
            {
                {119, "MidautumnActModel", "init_protocol_cc",
                 [] { MidautumnActModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<MidautumnActWin>(MidautumnActModel::kWindowName, MidautumnActWin::kLayout),
            },
        .resets =
            {
                {81, "MidautumnActModel", "fini", &MidautumnActModel::exists,
                 [] { MidautumnActModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
