// The mysterystore feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/mysterystore/model/MysteryModel.h"
#include "gamecore/systems/mysterystore/view/MysteryStoreWin.h"

namespace features {

const feature::Descriptor& mysterystore() {
    static const feature::Descriptor descriptor{
        .name = "mysterystore",
        .modules =
            {
                {"gamecore/systems/mysterystore/model/MysteryModel", [] { MysteryModel::instance(); }},
                {"gamecore/systems/mysterystore/model/MysteryLimitBuyModel", [] { MysteryLimitBuyModel::instance(); }},
            },
        .handlers =
            {
                {52, "MysteryModel", "initMysteryProtocol", [] { MysteryModel::instance().initMysteryProtocol(); }},
                {129, "MysteryLimitBuyModel", "initMysteryProtocol",
                 [] { MysteryLimitBuyModel::instance().initMysteryProtocol(); }},
            },
        .resets =
            {
                {62, "MysteryModel", "fini", &MysteryModel::exists, [] { MysteryModel::instance().fini(); }},
                {94, "MysteryLimitBuyModel", "fini", &MysteryLimitBuyModel::exists,
                 [] { MysteryLimitBuyModel::instance().fini(); }},
            },
        .legacyWindows =
            {
                [] { MysteryStoreWin::registerWindows(); },
            },
    };
    return descriptor;
}

}  // namespace features
