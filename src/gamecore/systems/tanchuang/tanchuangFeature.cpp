// The tanchuang feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"

namespace features {

const feature::Descriptor& tanchuang() {
    static const feature::Descriptor descriptor{
        .name = "tanchuang",
        .resets =
            {
                {56, "tanchaung_win", "fini", nullptr, [] { tanchaung_win::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
