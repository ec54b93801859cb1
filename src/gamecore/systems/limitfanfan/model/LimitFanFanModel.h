// The card-flip draw model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 37
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class LimitFanFanModel : public ModelSingleton<LimitFanFanModel> {
public:
    // Registers the handlers of system 151, sub ids 75, 77.
    void init_protocol_cc() { registerArrivals("LimitFanFanModel", 151, {75, 77}); }

    // Reset: forgets its cards, button, window mark and free count. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    LimitFanFanModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showLimitFanFanBtn() { StandInCalls::note("LimitFanFanModel::showLimitFanFanBtn"); }
};
