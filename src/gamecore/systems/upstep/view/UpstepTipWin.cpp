#include "gamecore/systems/upstep/view/UpstepTipWin.h"

#include "common/ui/UIManager.h"

void UpstepTipWin::registerWindow() {
    UIManager::instance().registerWindow<UpstepTipWin>(kWindowName, kLayoutPath, WINDOW_TYPE::DIALOG);
}
