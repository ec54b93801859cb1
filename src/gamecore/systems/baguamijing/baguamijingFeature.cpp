// The baguamijing feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"

namespace features {

const feature::Descriptor& baguamijing() {
    static const feature::Descriptor descriptor{
        .name = "baguamijing",
        .modules =
            {
                {"gamecore/systems/baguamijing/model/baguamijingmodel", [] { baguamijingmodel::instance(); }},
            },
        .handlers =
            {
                {13, "baguamijingmodel", "initbaguamijingProtocol",
                 [] { baguamijingmodel::instance().initbaguamijingProtocol(); }},
            },
        .resets =
            {
                {14, "baguamijingmodel", "fini", &baguamijingmodel::exists,
                 [] { baguamijingmodel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
