// The jinglian feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"

namespace features {

const feature::Descriptor& jinglian() {
    static const feature::Descriptor descriptor{
        .name = "jinglian",
        .modules =
            {
                {"gamecore/systems/jinglian/model/jinglianmodel", [] { jinglianmodel::instance(); }},
            },
        .handlers =
            {
                {37, "jinglianmodel", "initjinglianmodelProtocol",
                 [] { jinglianmodel::instance().initjinglianmodelProtocol(); }},
            },
        .resets =
            {
                {13, "jinglianmodel", "fini", &jinglianmodel::exists, [] { jinglianmodel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
