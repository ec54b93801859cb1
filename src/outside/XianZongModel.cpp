/*
 * Opens the treasure window and answers help requests straight from the stored help list, without
 * waiting for a message.
 */
#include "common/ui/WindowNames.h"
#include "outside/XianZongModel.h"

#include "common/ui/UIManager.h"

void XianZongModel::openTreasureTab() {
    UIManager::instance().showWindow(winnames::treasureWin);
}

bool XianZongModel::openTreasureWin() {
    return UIManager::instance().showWindow(winnames::treasureWin) != nullptr;
}

void XianZongModel::requestHelpMessage(std::int32_t memberId) {
    StandInCalls::note("XianZongModel::requestHelpMessage", memberId);
    if (auto win = UIManager::instance().find_window(winnames::guildAssistWin)) {
        // The list is the same for every memberId; a window that does not implement
        // XianZongHelpView gets nothing.
        if (auto* assist = dynamic_cast<XianZongHelpView*>(win.get())) assist->setData(helpList_.taskIds, helpList_.helpCount);
    }
}
