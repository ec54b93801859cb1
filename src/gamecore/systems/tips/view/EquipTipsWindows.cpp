#include "gamecore/systems/tips/view/EquipTipsWindows.h"

#include "common/ui/UIManager.h"
#include "gamecore/systems/tips/view/EquipTips.h"

namespace {

template <typename W>
void registerIfAbsent() {
    if (!UIManager::instance().isRegistered(W::kWindowName)) W::registerWindow();
}

}  // namespace

void registerEquipTipsWindows() {
    registerIfAbsent<EquipTips>();
}
