// The camp rank list controller. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 22
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class RankLayerCC : public ModelSingleton<RankLayerCC> {
public:
    // Registers the handlers of system 26, sub id 134.
    void registerProtocol() { registerArrivals("RankLayerCC", 26, {134}); }

private:
    friend ModelSingleton;
    RankLayerCC() = default;
};
