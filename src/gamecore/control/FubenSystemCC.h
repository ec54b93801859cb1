// The dungeon-system controller of the world protocol. For now it holds the least: its registration (handlers that
// only note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class FubenSystemCC : public ModelSingleton<FubenSystemCC> {
public:
    // Registers the handlers of system 20, sub id 26.
    void InitFubenSystemCC() { registerArrivals("FubenSystemCC", 20, {26}); }

private:
    friend ModelSingleton;
    FubenSystemCC() = default;
};
