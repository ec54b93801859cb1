// The national-day happy recharge model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class GuoQingHappyRechargeModel : public ModelSingleton<GuoQingHappyRechargeModel> {
public:
    // Registers the handlers of system 152, sub id 109.
    void InitProtocol() { registerArrivals("GuoQingHappyRechargeModel", 152, {109}); }

    // Reset: forgets its data and amount. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    GuoQingHappyRechargeModel() = default;
};
