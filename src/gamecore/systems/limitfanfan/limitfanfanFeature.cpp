// The limitfanfan feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"
#include "gamecore/systems/limitfanfan/view/LimitFanFanWin.h"

namespace features {

// The descriptor is a function-local static: it is built on the first call, and the returned
// reference stays valid afterwards. Its lambdas capture nothing and reach the model through
// instance() only when they run, so building the table does not create the model. FanFanAwardWin
// is registered explicitly as a dialog, while LimitFanFanWin takes the default type of
// feature::window. Designated initializers must keep the member order of Descriptor.
const feature::Descriptor& limitfanfan() {
    static const feature::Descriptor descriptor{
        .name = "limitfanfan",
        .modules =
            {
                {"gamecore/systems/limitfanfan/model/LimitFanFanModel", [] { LimitFanFanModel::instance(); }},
            },
        .handlers =
            {
                {41, "LimitFanFanModel", "init_protocol_cc", [] { LimitFanFanModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<LimitFanFanWin>(winnames::LimitFanFanWin, LimitFanFanWin::kLayout),
                feature::window<FanFanAwardWin>(winnames::FanFanAwardWin, FanFanAwardWin::kLayout,
                                                WINDOW_TYPE::DIALOG),
            },
        .resets =
            {
                {59, "LimitFanFanModel", "fini", &LimitFanFanModel::exists,
                 [] { LimitFanFanModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
