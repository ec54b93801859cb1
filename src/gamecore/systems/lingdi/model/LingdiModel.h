// The territory war model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class LingdiModel : public ModelSingleton<LingdiModel> {
public:
    // Registers the handlers of system 183, sub ids 132 to 140.
    void initLingdiModelProtocol() {
        registerArrivals("LingdiModel", 183, {132, 133, 134, 135, 136, 137, 138, 139, 140});
    }

    // Reset: stops the fruit and battle timers and clears the ready flag. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    LingdiModel() = default;
};
