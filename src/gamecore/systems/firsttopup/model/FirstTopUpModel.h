// The first top-up model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class FirstTopUpModel : public ModelSingleton<FirstTopUpModel> {
public:
    // Registers the handlers of system 138, sub id 39.
    void init_FirstTopUpModel() { registerArrivals("FirstTopUpModel", 138, {39}); }

    // Reset: removes its button from the HUD's second row and forgets it. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    FirstTopUpModel() = default;
};
