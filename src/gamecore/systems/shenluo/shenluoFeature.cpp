// The shenluo feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "gamecore/systems/shenluo/view/ShenLuoWin.h"

namespace features {

// The descriptor is a local static: it is built on the first call, and the returned reference
// stays valid for later calls. Its module, handler and reset entries hold lambdas that reach
// ShenLuoModel only when they are run, so asking for the descriptor does not itself create the
// model.
const feature::Descriptor& shenluo() {
    static const feature::Descriptor descriptor{
        .name = "shenluo",
        .modules =
            {
                {"gamecore/systems/shenluo/model/ShenLuoModel", [] { ShenLuoModel::instance(); }},
            },
        .handlers =
            {
                {179, "ShenLuoModel", "init_protocol", [] { ShenLuoModel::instance().init_protocol(); }},
            },
        .windows =
            {
                feature::window<ShenLuoWin>(ShenLuoWin::kWindowName, ShenLuoWin::kLayoutPath),
            },
        .resets =
            {
                {123, "ShenLuoModel", "fini", &ShenLuoModel::exists, [] { ShenLuoModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
