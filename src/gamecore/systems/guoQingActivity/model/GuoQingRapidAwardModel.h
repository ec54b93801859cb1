// The national-day quick reward model. For now it holds the least: its registration (handlers that only note that a
// message arrived); the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class GuoQingRapidAwardModel : public ModelSingleton<GuoQingRapidAwardModel> {
public:
    // Registers the handlers of system 152, sub id 55.
    void initRapidAwardProtocol() { registerArrivals("GuoQingRapidAwardModel", 152, {55}); }

private:
    friend ModelSingleton;
    GuoQingRapidAwardModel() = default;
};
