// The common feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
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
        .windows =
            {
                feature::window<FbCountTimeWin>(FbCountTimeWin::kWindowName, FbCountTimeWin::kLayout,
                                                WINDOW_TYPE::NONE),
                feature::window<FbSidePanelWin>(FbSidePanelWin::kWindowName, FbSidePanelWin::kLayout,
                                                WINDOW_TYPE::NONE),
                feature::window<PauseWin>(PauseWin::kWindowName, PauseWin::kLayout),
                feature::window<NormalDialog>(NormalDialog::kWindowName, NormalDialog::kLayout),
                feature::window<PurchaseWin>(PurchaseWin::kWindowName, PurchaseWin::kLayout),
                feature::window<BuyStrengthWin>(BuyStrengthWin::kWindowName, BuyStrengthWin::kLayout),
                feature::window<ItemTipsWin>(ItemTipsWin::kWindowName, ItemTipsWin::kLayout),
                // Corner prompts, no dialogs: no backdrop takes the screen's touches, and windows opened after
                // them lie above them.
                feature::window<EquipDialog>(EquipDialog::kWindowName, EquipDialog::kLayout, WINDOW_TYPE::NONE),
                feature::window<ClothesDialog>(ClothesDialog::kWindowName, ClothesDialog::kLayout, WINDOW_TYPE::NONE),
                // Names the links open that have no window of their own yet.
                feature::standIn(winnames::TianChiWin),
                feature::standIn(winnames::xingyundazhuanpan_win),
            },
        .resets =
            {
                {52, "MaterialDialog", "destroy", nullptr, [] { MaterialDialog::destroy(); }},
                {61, "PopupModel", "fini", &PopupModel::exists, [] { PopupModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
