// The market feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/market/model/MarketModel.h"
#include "gamecore/systems/market/view/MarketWindows.h"

namespace features {

const feature::Descriptor& market() {
    static const feature::Descriptor descriptor{
        .name = "market",
        .modules =
            {
                {"gamecore/systems/market/model/MarketModel", [] { MarketModel::instance(); }},
            },
        .handlers =
            {
                {51, "MarketModel", "initFriendProtocol", [] { MarketModel::instance().initFriendProtocol(); }},
            },
        .legacyWindows = {
            [] { Market_allwin::registerWindow(); },
            [] { Market_buy_win::registerWindow(); },
            [] { Market_mywin::registerWindow(); },
            [] { Market_shelves_win::registerWindow(); },
        },
    };
    return descriptor;
}

}  // namespace features
