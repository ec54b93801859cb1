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

// Describes the bag feature as one table of model modules, numbered protocol handlers, windows and
// a reset step. The table is a function-local static, built on the first call and shared by
// reference afterwards. Its lambdas capture nothing and reach ItemModel or StoreModel through
// instance() only when they are run, so building the table creates neither model. BagWin names no
// window type, while the four other windows pass DIALOG. The reset entry carries ItemModel::exists
// beside its action, because the action itself goes through instance().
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
        .windows =
            {
                feature::window<BagWin>(BagWin::kWindowName, BagWin::kLayout),
                feature::window<ConfirmWin>(ConfirmWin::kWindowName, ConfirmWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<SellConfirmWin>(SellConfirmWin::kWindowName, SellConfirmWin::kLayout,
                                                WINDOW_TYPE::DIALOG),
                feature::window<GetMaterialWin>(GetMaterialWin::kWindowName, GetMaterialWin::kLayout,
                                                WINDOW_TYPE::DIALOG),
                feature::window<OpenSoltConfirmWin>(OpenSoltConfirmWin::kWindowName, OpenSoltConfirmWin::kLayout,
                                                    WINDOW_TYPE::DIALOG),
            },
        .resets =
            {
                {36, "ItemModel", "fini", &ItemModel::exists, [] { ItemModel::instance().fini(); }},
            },
    };
    // The reference stays valid after the call because the descriptor has static storage.
    return descriptor;
}

}  // namespace features
