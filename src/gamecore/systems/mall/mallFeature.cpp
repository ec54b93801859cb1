// The mall feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/mall/view/DrugBuyWin.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/mall/view/MallGetLoad.h"
#include "gamecore/systems/mall/view/MallWin.h"

namespace features {

// The descriptor is built on the first call, and later calls return the same object, so the
// reference can be kept. Its lambdas capture nothing and touch MallModel only when they are run,
// so asking for the descriptor does not by itself create the model.
const feature::Descriptor& mall() {
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new field has to go in at its declared place; members not named here keep their defaults.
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
        .windows =
            {
                feature::window<DrugBuyWin>(DrugBuyWin::kWindowName, DrugBuyWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<InputBuyNumWin>(InputBuyNumWin::kWindowName, InputBuyNumWin::kLayout,
                                                WINDOW_TYPE::DIALOG),
                feature::window<MallWin>(MallWin::kWindowName, MallWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<MallGetLoad>(MallGetLoad::kWindowName, MallGetLoad::kLayout, WINDOW_TYPE::DIALOG),
            },
    };
    return descriptor;
}

}  // namespace features
