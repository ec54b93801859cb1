// The model of the separately run activities of the activity hall. For now it holds the least: its registration
// (handlers that only note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class duliactivitymodel : public ModelSingleton<duliactivitymodel> {
public:
    // Registers the handlers of system 10, sub ids 122, 123; system 138, sub id 41.
    void initduliactivitymodelProtocol() {
        registerArrivals("duliactivitymodel", 10, {122, 123});
        registerArrivals("duliactivitymodel", 138, {41});
    }

private:
    friend ModelSingleton;
    duliactivitymodel() = default;
};
