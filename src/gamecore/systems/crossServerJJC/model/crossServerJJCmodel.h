// The cross-server arena model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 24
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class crossServerJJCmodel : public ModelSingleton<crossServerJJCmodel> {
public:
    // Registers the handlers of system 183, sub ids 104 to 110.
    void initCrossServerJJCmodelProtocol() {
        registerArrivals("crossServerJJCmodel", 183, {104, 105, 106, 107, 108, 109, 110});
    }

private:
    friend ModelSingleton;
    crossServerJJCmodel() = default;
};
