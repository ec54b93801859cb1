// The bag feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/model/StoreModel.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/bag/view/ConfirmWin.h"
#include "gamecore/systems/bag/view/GetMaterialWin.h"
#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"
#include "gamecore/systems/bag/view/SellConfirmWin.h"

namespace features {

const feature::Descriptor& bag() {
    static const feature::Descriptor descriptor{
        .name = "bag",
        .modules =
            {
                {"gamecore/systems/bag/model/ItemModel", [] { ItemModel::instance(); }},
                {"gamecore/systems/bag/model/StoreModel", [] { StoreModel::instance(); }},
            },
        .handlers =
            {
                {11, "ItemModel", "InitItemProtocol", [] { ItemModel::instance().InitItemProtocol(); }},
                {12, "StoreModel", "InitItemProtocol", [] { StoreModel::instance().InitItemProtocol(); }},
            },
        .resets =
            {
                {36, "ItemModel", "fini", &ItemModel::exists, [] { ItemModel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { BagWin::registerWindow(); },
            [] { ConfirmWin::registerWindow(); },
            [] { SellConfirmWin::registerWindow(); },
            [] { GetMaterialWin::registerWindow(); },
            [] { OpenSoltConfirmWin::registerWindow(); },
        },
    };
    return descriptor;
}

}  // namespace features
