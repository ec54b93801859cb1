// The shenluo controller. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class ShenLuoCC : public ModelSingleton<ShenLuoCC> {
public:
    // Registers the handlers of system 19, sub ids 200 to 202.
    void registerProtocol() { registerArrivals("ShenLuoCC", 19, {200, 201, 202}); }

private:
    friend ModelSingleton;
    ShenLuoCC() = default;
};
