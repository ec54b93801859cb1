// The magic treasure controller. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class FabaoCC : public ModelSingleton<FabaoCC> {
public:
    // Registers the handlers of system 33, sub ids 1 to 9.
    void InitFabaoSystemCC() { registerArrivals("FabaoCC", 33, {1, 2, 3, 4, 5, 6, 7, 8, 9}); }

private:
    friend ModelSingleton;
    FabaoCC() = default;
};
