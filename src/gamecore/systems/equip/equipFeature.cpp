// The equip feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipSuitWin.h"
#include "gamecore/systems/equip/view/EquipWashWin.h"
#include "gamecore/systems/equip/view/GetMaterialPathWin.h"
#include "gamecore/systems/equip/view/ItemComposeWin.h"

namespace features {

// Hands out one descriptor, built on the first call and shared by all later ones, so callers may
// keep the reference. Building it only stores the callbacks: no model is created and no handler
// runs until somebody calls an entry.
const feature::Descriptor& equip() {
    // The callbacks capture nothing and fetch the model through instance() each time they run, so
    // the table holds no pointer to a model. The reset entry also carries EquipModel::exists,
    // which lets its caller ask whether there is a model before running fini(). Windows listed
    // without a type take the default of feature::window; the others are dialogs. Designated
    // initializers must follow the order in which the descriptor declares its fields.
    static const feature::Descriptor descriptor{
        .name = "equip",
        .modules =
            {
                {"gamecore/systems/equip/model/EquipModel", [] { EquipModel::instance(); }},
                {"gamecore/systems/equip/model/EquipZhuLingModel", [] { EquipZhuLingModel::instance(); }},
            },
        .handlers =
            {
                {20, "EquipModel", "init_equip_cc", [] { EquipModel::instance().init_equip_cc(); }},
                {140, "EquipZhuLingModel", "InitProtocol", [] { EquipZhuLingModel::instance().InitProtocol(); }},
            },
        .windows =
            {
                feature::window<ItemComposeWin>(ItemComposeWin::kWindowName, ItemComposeWin::kLayout,
                                                WINDOW_TYPE::DIALOG),
                feature::window<EquipBaseWin>(EquipBaseWin::kWindowName, EquipBaseWin::kLayout),
                feature::window<EquipSuitWin>(EquipSuitWin::kWindowName, EquipSuitWin::kLayout),
                feature::window<EquipWashWin>(EquipWashWin::kWindowName, EquipWashWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<EquipWashResultWin>(EquipWashResultWin::kWindowName, EquipWashResultWin::kLayout,
                                                    WINDOW_TYPE::DIALOG),
                feature::window<GetMaterialPathWin>(GetMaterialPathWin::kWindowName, GetMaterialPathWin::kLayout,
                                                    WINDOW_TYPE::DIALOG),
            },
        .resets =
            {
                {42, "EquipModel", "fini", &EquipModel::exists, [] { EquipModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
