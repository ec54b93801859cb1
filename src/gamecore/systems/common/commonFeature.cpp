// The common feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/common/ui/FbCountTimeWin.h"
#include "gamecore/systems/common/ui/FbSidePanelWin.h"
#include "gamecore/systems/common/ui/MaterialDialog.h"
#include "gamecore/systems/common/ui/dialogs/BuyStrengthWin.h"
#include "gamecore/systems/common/ui/dialogs/NormalDialog.h"
#include "gamecore/systems/common/ui/dialogs/PauseWin.h"
#include "gamecore/systems/common/ui/dialogs/PurchaseWin.h"
#include "gamecore/systems/common/ui/tips/ItemTipsWin.h"

namespace features {

const feature::Descriptor& common() {
    static const feature::Descriptor descriptor{
        .name = "common",
        .resets =
            {
                {52, "MaterialDialog", "destroy", nullptr, [] { MaterialDialog::destroy(); }},
                {61, "PopupModel", "fini", &PopupModel::exists, [] { PopupModel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { FbCountTimeWin::registerIfAbsent(); },
            [] { FbSidePanelWin::registerIfAbsent(); },
            [] { PauseWin::registerWindow(); },
            [] { NormalDialog::registerWindow(); },
            [] { PurchaseWin::registerWindow(); },
            [] { BuyStrengthWin::registerWindow(); },
            [] { ItemTipsWin::registerWindow(); },
            [] { EquipDialog::registerIfAbsent(); },
            [] { ClothesDialog::registerIfAbsent(); },
        },
    };
    return descriptor;
}

}  // namespace features
