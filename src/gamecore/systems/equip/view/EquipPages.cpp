#include "gamecore/systems/equip/view/EquipPages.h"

#include <memory>

#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipStrongWin.h"

// One line per page class:
//   EquipBaseWin::registerLayer("EquipStrongWin", [] { return std::make_unique<EquipStrongWin>(); });
void registerEquipPages() {
    EquipBaseWin::registerLayer("EquipStrongWin", [] { return std::make_unique<EquipStrongWin>(); });
}
