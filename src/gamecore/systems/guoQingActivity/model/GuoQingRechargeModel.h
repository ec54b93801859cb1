// The national-day recharge model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class GuoQingRechargeModel : public ModelSingleton<GuoQingRechargeModel> {
public:
    // Registers the handlers of system 152, sub ids 20, 53.
    void InitProtocol() { registerArrivals("GuoQingRechargeModel", 152, {20, 53}); }

    // Reset: forgets its recharge amount, day and data. Nothing of it is held yet.
    void fini() {}

    // The seven-day recharge tab's red dot: no tier states are held yet.
    bool checkRedPoint() const { return false; }

private:
    friend ModelSingleton;
    GuoQingRechargeModel() = default;
};
