// The mid-autumn event model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class MidautumnActModel : public ModelSingleton<MidautumnActModel> {
public:
    // Registers the handlers of system 151, sub ids 108, 120, 121.
    void init_protocol_cc() { registerArrivals("MidautumnActModel", 151, {108, 120, 121}); }

    // Reset: forgets its data and button and stops its activity timer. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    MidautumnActModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showMidautumnActBtn() { StandInCalls::note("MidautumnActModel::showMidautumnActBtn"); }
};
