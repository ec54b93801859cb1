// The server-merge bargain exchange model. For now it holds the least: its registration (handlers that only note that
// a message arrived); the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class ChaoZhiHuanGouModel : public ModelSingleton<ChaoZhiHuanGouModel> {
public:
    // Registers the handlers of system 149, sub id 5.
    void init_protocol_cc() { registerArrivals("ChaoZhiHuanGouModel", 149, {5}); }

private:
    friend ModelSingleton;
    ChaoZhiHuanGouModel() = default;
};
