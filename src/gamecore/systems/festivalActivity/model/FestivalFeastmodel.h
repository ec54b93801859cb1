// The festival feast model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalFeastmodel : public ModelSingleton<FestivalFeastmodel> {
public:
    // Registers the handlers of system 151, sub id 116.
    void initfbFeastProtocol() { registerArrivals("FestivalFeastmodel", 151, {116}); }

private:
    friend ModelSingleton;
    FestivalFeastmodel() = default;
};
