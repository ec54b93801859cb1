#include "gamecore/systems/equip/view/EquipPages.h"

#include <memory>

#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipGemstoneWin.h"

// One line per page class:
//   EquipBaseWin::registerLayer("EquipStrongWin", [] { return std::make_unique<EquipStrongWin>(); });
void registerEquipPages() {
    EquipBaseWin::registerLayer("EquipGemstoneWin", [] { return std::make_unique<EquipGemstoneWin>(); });
}
