// The mall feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/mall/view/MallGetLoad.h"
#include "gamecore/systems/mall/view/MallWin.h"

namespace features {

const feature::Descriptor& mall() {
    static const feature::Descriptor descriptor{
        .name = "mall",
        .modules =
            {
                {"gamecore/systems/mall/model/MallModel", [] { MallModel::instance(); }},
            },
        .handlers =
            {
                {49, "MallModel", "initMallProtocol", [] { MallModel::instance().initMallProtocol(); }},
            },
        .legacyWindows = {
            [] { InputBuyNumWin::registerWindow(); },
            [] { MallWin::registerWindow(); },
            [] { MallGetLoad::registerWindow(); },
        },
    };
    return descriptor;
}

}  // namespace features
