// The lingbao controller. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class LingBaoCC : public ModelSingleton<LingBaoCC> {
public:
    // Registers the handlers of system 26, sub ids 144, 145.
    void registerProtocol() { registerArrivals("LingBaoCC", 26, {144, 145}); }

private:
    friend ModelSingleton;
    LingBaoCC() = default;
};
