// The clothes feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/clothes/view/ClothesWin.h"

namespace features {

// The descriptor is a function-local static, built on the first call and handed out by reference
// afterwards. Its lambdas capture nothing and fetch ClothesModel::instance() when they run. The
// reset entry names fini, not reset, so the fashion list and its timers outlive that step.
const feature::Descriptor& clothes() {
    static const feature::Descriptor descriptor{
        .name = "clothes",
        .modules =
            {
                {"gamecore/systems/clothes/model/ClothesModel", [] { ClothesModel::instance(); }},
            },
        .handlers =
            {
                {18, "ClothesModel", "init_clothes_cc", [] { ClothesModel::instance().init_clothes_cc(); }},
            },
        .windows =
            {
                feature::window<ClothesWin>(ClothesWinView::kWindowName, ClothesWin::kLayout),
            },
        .resets =
            {
                {51, "ClothesModel", "fini", &ClothesModel::exists, [] { ClothesModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
