// DrugBuyWin, the quick-buy window, lies outside the client. This stand-in
// is the least its callers need: the offer to buy a count more of an item is
// noted and the window opens empty under its name.
// stand-in: outside
#pragma once

#include "common/ui/UIManager.h"
#include "outside/StandInCalls.h"

class DrugBuyWin {
public:
    static constexpr const char* kWindowName = "DrugBuyWin";
    static void showByItem(int itemId, int count) {
        StandInCalls::note("DrugBuyWin::showByItem", itemId, count);
        UIManager::instance().showWindow(kWindowName);
    }
};
