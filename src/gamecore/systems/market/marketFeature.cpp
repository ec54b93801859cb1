// The market feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/market/model/MarketModel.h"
#include "gamecore/systems/market/view/MarketWindows.h"

namespace features {

// The descriptor is a local static, so the returned reference stays valid after the call and every
// caller sees the same object. Its lambdas reach MarketModel::instance() only when they are run,
// not when the descriptor is built.
const feature::Descriptor& market() {
    // Designated initialisers must follow the member order of feature::Descriptor. Each window is
    // registered under its class's kWindowName, the same constant MarketModel passes to
    // find_window; under another name, the replies would not find it.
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
        .windows =
            {
                feature::window<Market_allwin>(Market_allwin::kWindowName, Market_allwin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<Market_buy_win>(Market_buy_win::kWindowName, Market_buy_win::kLayout,
                                                WINDOW_TYPE::DIALOG),
                feature::window<Market_mywin>(Market_mywin::kWindowName, Market_mywin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<Market_shelves_win>(Market_shelves_win::kWindowName, Market_shelves_win::kLayout,
                                                    WINDOW_TYPE::DIALOG),
            },
    };
    return descriptor;
}

}  // namespace features
