// The ronglian feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/ronglian/model/ronglianmodel.h"

namespace features {

const feature::Descriptor& ronglian() {
    static const feature::Descriptor descriptor{
        .name = "ronglian",
        .modules =
            {
                {"gamecore/systems/ronglian/model/ronglianmodel", [] { ronglianmodel::instance(); }},
            },
        .handlers =
            {
                {60, "ronglianmodel", "initronglianProtocol", [] { ronglianmodel::instance().initronglianProtocol(); }},
            },
        .resets =
            {
                {31, "ronglianmodel", "fini", &ronglianmodel::exists, [] { ronglianmodel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
