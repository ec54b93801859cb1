// The lantern draw model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 37
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class DengLongModel : public ModelSingleton<DengLongModel> {
public:
    // Registers the handlers of system 151, sub ids 124 to 126.
    void registerProtocol() { registerArrivals("DengLongModel", 151, {124, 125, 126}); }

    // Reset: removes its button from the HUD's third row and forgets its data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    DengLongModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkShowBtn() { StandInCalls::note("DengLongModel::checkShowBtn"); }
    // Follows the lantern window's data; noted until the rule is built.
    void requestDengLongWinData() { StandInCalls::note("DengLongModel::requestDengLongWinData"); }
};
