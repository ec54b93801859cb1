// The critical-day offer model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 37
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class CriticalDayModel : public ModelSingleton<CriticalDayModel> {
public:
    // Registers the handlers of system 151, sub id 93.
    void init_protocol_cc() { registerArrivals("CriticalDayModel", 151, {93}); }

    // Reset: forgets its type and button. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    CriticalDayModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showCriticalDayBtn() { StandInCalls::note("CriticalDayModel::showCriticalDayBtn"); }
};
