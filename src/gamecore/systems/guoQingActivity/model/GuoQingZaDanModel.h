// The national-day egg smash model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class GuoQingZaDanModel : public ModelSingleton<GuoQingZaDanModel> {
public:
    // Registers the handlers of system 151, sub ids 95, 96, 98, 100.
    void registerProtocol() { registerArrivals("GuoQingZaDanModel", 151, {95, 96, 98, 100}); }

    // Reset: forgets the egg data, records, rare rewards and its balloon button. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    GuoQingZaDanModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkIsOpen() { StandInCalls::note("GuoQingZaDanModel::checkIsOpen"); }
};
