// The holy artifact model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 27
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class ShengqiModel : public ModelSingleton<ShengqiModel> {
public:
    // Registers the handlers of system 145, sub ids 1 to 4.
    void BindProtocol() { registerArrivals("ShengqiModel", 145, {1, 2, 3, 4}); }

private:
    friend ModelSingleton;
    ShengqiModel() = default;
};
