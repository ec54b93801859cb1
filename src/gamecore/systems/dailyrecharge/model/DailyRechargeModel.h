// The daily recharge model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class DailyRechargeModel : public ModelSingleton<DailyRechargeModel> {
public:
    // Registers the handlers of system 175, sub id 55.
    void BindProtocol() { registerArrivals("DailyRechargeModel", 175, {55}); }

    // Reset: forgets its button. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    DailyRechargeModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkIsOpen() { StandInCalls::note("DailyRechargeModel::checkIsOpen"); }
};
