// The flowerActivity feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"
#include "gamecore/systems/flowerActivity/view/FlowerActivityWin.h"
#include "gamecore/systems/flowerActivity/view/FlowerLayer.h"
#include "gamecore/systems/flowerActivity/view/FlowerRank.h"

namespace features {

// Builds the feature's descriptor on the first call and returns the same object afterwards, so
// callers may keep the reference. The lambdas capture nothing and look their singletons up when
// they run, so building the descriptor creates no model.
const feature::Descriptor& flowerActivity() {
    // Of the two models, FlowerModel alone is listed as a module. Both have a reset entry, which
    // carries the model's exists function beside its fini action. The two page types register
    // themselves at start-up, which lets container rows name them by string.
    static const feature::Descriptor descriptor{
        .name = "flowerActivity",
        .modules =
            {
                {"gamecore/systems/flowerActivity/model/FlowerModel", [] { FlowerModel::instance(); }},
            },
        .handlers =
            {
                {158, "FlowerModel", "init_protocol_cc", [] { FlowerModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<FlowerActivityWin>(FlowerActivityModel::kWindowName, FlowerActivityWin::kLayout),
            },
        .resets =
            {
                {107, "FlowerActivityModel", "fini", &FlowerActivityModel::exists,
                 [] { FlowerActivityModel::instance().fini(); }},
                {108, "FlowerModel", "fini", &FlowerModel::exists, [] { FlowerModel::instance().fini(); }},
            },
        .startUp = {
            [] { FlowerLayer::registerPage(); },
            [] { FlowerRank::registerPage(); },
        },
    };
    return descriptor;
}

}  // namespace features
