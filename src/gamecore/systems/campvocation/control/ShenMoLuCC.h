// The controller of the rank list of one camp. For now it holds the least: its registration (handlers that only note
// that a message arrived); the feature completes it.
// Game thread only.
// stand-in: 22
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class ShenMoLuCC : public ModelSingleton<ShenMoLuCC> {
public:
    // Registers the handlers of system 26, sub id 135.
    void registerProtocol() { registerArrivals("ShenMoLuCC", 26, {135}); }

private:
    friend ModelSingleton;
    ShenMoLuCC() = default;
};
