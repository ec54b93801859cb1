// The hidden weapon controller. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class AnQiCC : public ModelSingleton<AnQiCC> {
public:
    // Registers the handlers of system 26, sub ids 142, 143.
    void registerProtocol() { registerArrivals("AnQiCC", 26, {142, 143}); }

private:
    friend ModelSingleton;
    AnQiCC() = default;
};
