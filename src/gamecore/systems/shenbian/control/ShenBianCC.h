// The transformation controller. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 27
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class ShenBianCC : public ModelSingleton<ShenBianCC> {
public:
    // Registers the handlers of system 11, sub ids 1 to 4.
    void registerProtocol() { registerArrivals("ShenBianCC", 11, {1, 2, 3, 4}); }

private:
    friend ModelSingleton;
    ShenBianCC() = default;
};
