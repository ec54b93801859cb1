// The equipment swallow model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class SwallowModel : public ModelSingleton<SwallowModel> {
public:
    // Registers the handlers of system 26, sub id 126.
    void initSwallowModelProtocol() { registerArrivals("SwallowModel", 26, {126}); }

private:
    friend ModelSingleton;
    SwallowModel() = default;
};
