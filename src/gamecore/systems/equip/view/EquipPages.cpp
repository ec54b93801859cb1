#include "gamecore/systems/equip/view/EquipPages.h"

#include <memory>

#include "gamecore/systems/equip/view/EquipBaseWin.h"

// One line per page class:
//   EquipBaseWin::registerLayer("EquipStrongWin", [] { return std::make_unique<EquipStrongWin>(); });
void registerEquipPages() {
}
