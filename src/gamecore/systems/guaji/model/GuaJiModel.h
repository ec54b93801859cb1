// The idle fighting model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 23
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class GuaJiModel : public ModelSingleton<GuaJiModel> {
public:
    // Registers the handlers of system 26, sub id 30.
    void init_fuli_cc() { registerArrivals("GuaJiModel", 26, {30}); }

private:
    friend ModelSingleton;
    GuaJiModel() = default;
};
