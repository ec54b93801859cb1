// The ranking list model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 21
#pragma once

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class RankModel : public ModelSingleton<RankModel> {
public:
    // Registers the handlers of system 26, sub ids 98 to 100, 102, 103.
    void init_equip_cc() { registerArrivals("RankModel", 26, {98, 99, 100, 102, 103}); }

    static constexpr const char* kWindowName = "rankWin";
    // Opens "rankWin" on the fight-power ranking (its menu, the hero's own
    // rank and the first page come with the ranking window).
    void openRankWin() { UIManager::instance().showWindow(kWindowName); }

private:
    friend ModelSingleton;
    RankModel() = default;
};
