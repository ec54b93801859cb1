// The sanjie feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"

namespace features {

const feature::Descriptor& sanjie() {
    static const feature::Descriptor descriptor{
        .name = "sanjie",
        .modules =
            {
                {"gamecore/systems/sanjie/model/SanjieModel", [] { SanjieModel::instance(); }},
            },
        .handlers =
            {
                {61, "SanjieModel", "initSanjieFbProtocol", [] { SanjieModel::instance().initSanjieFbProtocol(); }},
            },
    };
    return descriptor;
}

}  // namespace features
