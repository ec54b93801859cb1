// The limit machine draw model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 38
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class LimitmachineModel : public ModelSingleton<LimitmachineModel> {
public:
    // Registers the handlers of system 151, sub ids 131 to 133.
    void init_protocol_cc() { registerArrivals("LimitmachineModel", 151, {131, 132, 133}); }

    // Reset: forgets its cards, buttons, window mark and free count. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    LimitmachineModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showLimitBtn() { StandInCalls::note("LimitmachineModel::showLimitBtn"); }
};
