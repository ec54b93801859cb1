// The confession wall model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 21
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class biaoBaiModel : public ModelSingleton<biaoBaiModel> {
public:
    // Registers the handlers of system 175, sub ids 1 to 4.
    void initProtocol() { registerArrivals("biaoBaiModel", 175, {1, 2, 3, 4}); }

    // Reset: forgets its HUD button and stops its refresh timer. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    biaoBaiModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkIsOpen() { StandInCalls::note("biaoBaiModel::checkIsOpen"); }
};
