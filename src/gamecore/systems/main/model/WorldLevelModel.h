// The world level model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class WorldLevelModel : public ModelSingleton<WorldLevelModel> {
public:
    // Registers the handlers of system 179, sub id 32.
    void registerProtocol() { registerArrivals("WorldLevelModel", 179, {32}); }

private:
    friend ModelSingleton;
    WorldLevelModel() = default;
};
