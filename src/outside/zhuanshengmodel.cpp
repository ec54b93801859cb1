/*
 * Opens the rebirth window by name through the window manager.
 */
#include "outside/zhuanshengmodel.h"

#include "common/ui/UIManager.h"

void zhuanshengmodel::requestWinData() {
    UIManager::instance().showWindow(kWindowName);
}
