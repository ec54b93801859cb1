// The sealed beast model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class FengyinyaoshouModel : public ModelSingleton<FengyinyaoshouModel> {
public:
    // Registers the handlers of system 10, sub ids 115 to 118, 124.
    void registerProtocol() { registerArrivals("FengyinyaoshouModel", 10, {115, 116, 117, 118, 124}); }

private:
    friend ModelSingleton;
    FengyinyaoshouModel() = default;
};
