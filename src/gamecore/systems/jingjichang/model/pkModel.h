// The arena duel model: the opponent of the running duel. For now it holds the least: its registration (handlers that
// only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 24
#pragma once

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/systems/main/view/MainPanel.h"

class pkModel : public ModelSingleton<pkModel> {
public:
    // Registers the handlers of system 39, sub ids 16, 17.
    void initPkProtocol() { registerArrivals("pkModel", 39, {16, 17}); }

    // Reset: forgets the opponent's data. Nothing of it is held yet.
    void fini() {}

    static constexpr const char* kWindowName = "pkWin";
    // Shows the main HUD (opening it when a dungeon entry closed it) with
    // its user panel, and hides "pkWin".
    void showMainWindow() {
        UIManager::instance().showWindow(MainPanel::kWindowName);
        if (auto hud = MainPanel::find()) hud->showOrHideUserWin(true);
        UIManager::instance().hide_window(kWindowName);
    }

private:
    friend ModelSingleton;
    pkModel() = default;
};
