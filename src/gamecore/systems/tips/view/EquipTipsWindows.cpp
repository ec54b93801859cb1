/*
 * Registers six tooltip window classes with the window manager through one template, which asks
 * for each class's window name first and leaves a name alone that is already taken.
 */
#include "gamecore/systems/tips/view/EquipTipsWindows.h"

#include "common/ui/UIManager.h"
#include "gamecore/systems/tips/view/ChildEquipTips.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/LingqiTip.h"
#include "gamecore/systems/tips/view/UndefineTipsWin.h"
#include "gamecore/systems/tips/view/UpstepEquipTips.h"
#include "gamecore/systems/tips/view/ZhouYinEquipTips.h"

namespace {

// W has to offer a static kWindowName and a static registerWindow.
template <typename W>
void registerIfAbsent() {
    if (!UIManager::instance().isRegistered(W::kWindowName)) W::registerWindow();
}

}  // namespace

void registerEquipTipsWindows() {
    registerIfAbsent<EquipTips>();
    registerIfAbsent<UpstepEquipTips>();
    registerIfAbsent<ChildEquipTips>();
    registerIfAbsent<ZhouYinEquipTips>();
    registerIfAbsent<LingqiTip>();
    registerIfAbsent<UndefineTipsWin>();
}
