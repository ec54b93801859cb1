// The six-paths dungeon model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class LiudaolunhuiModel : public ModelSingleton<LiudaolunhuiModel> {
public:
    // Registers the handlers of system 26, sub ids 109, 110.
    void registerProtocol() { registerArrivals("LiudaolunhuiModel", 26, {109, 110}); }

private:
    friend ModelSingleton;
    LiudaolunhuiModel() = default;
};
