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

const feature::Descriptor& equip() {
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
        .resets =
            {
                {42, "EquipModel", "fini", &EquipModel::exists, [] { EquipModel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { ItemComposeWin::registerWindow(); },
            [] { EquipBaseWin::registerWindow(); },
            [] { EquipSuitWin::registerWindow(); },
            [] { EquipWashWin::ensureRegistered(); },
            [] { GetMaterialPathWin::registerWindow(); },
        },
    };
    return descriptor;
}

}  // namespace features
