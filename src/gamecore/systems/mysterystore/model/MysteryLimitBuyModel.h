// The mystery limited-purchase model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class MysteryLimitBuyModel : public ModelSingleton<MysteryLimitBuyModel> {
public:
    // Registers the handlers of system 151, sub ids 160, 163.
    void initMysteryProtocol() { registerArrivals("MysteryLimitBuyModel", 151, {160, 163}); }

    // Reset: forgets its HUD button and stops its refresh and activity timers. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    MysteryLimitBuyModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showMysteryStoreBtn() { StandInCalls::note("MysteryLimitBuyModel::showMysteryStoreBtn"); }
};
