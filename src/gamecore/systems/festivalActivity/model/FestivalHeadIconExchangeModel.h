// The festival head-icon exchange model. For now it holds the least: its registration (handlers that only note that a
// message arrived); the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalHeadIconExchangeModel : public ModelSingleton<FestivalHeadIconExchangeModel> {
public:
    // Registers the handlers of system 151, sub id 240.
    void initProtocol() { registerArrivals("FestivalHeadIconExchangeModel", 151, {240}); }

private:
    friend ModelSingleton;
    FestivalHeadIconExchangeModel() = default;
};
