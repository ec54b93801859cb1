// The decoration star-up model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class DecorateUpStarModel : public ModelSingleton<DecorateUpStarModel> {
public:
    // Registers the handlers of system 26, sub ids 146 to 148.
    void init_protocol_cc() { registerArrivals("DecorateUpStarModel", 26, {146, 147, 148}); }

    // Reset: does nothing.
    void fini() {}

private:
    friend ModelSingleton;
    DecorateUpStarModel() = default;
};
