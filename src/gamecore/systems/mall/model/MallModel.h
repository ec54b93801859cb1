// The mall model. For now it holds the least: its registration (handlers that only note that a message arrived); the
// feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class MallModel : public ModelSingleton<MallModel> {
public:
    // Registers the handlers of system 12, sub ids 1, 11.
    void initMallProtocol() { registerArrivals("MallModel", 12, {1, 11}); }

private:
    friend ModelSingleton;
    MallModel() = default;
};
