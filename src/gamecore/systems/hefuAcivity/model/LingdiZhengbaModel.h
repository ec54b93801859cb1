// The server-merge territory contest model. For now it holds the least: its registration (handlers that only note that
// a message arrived); the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class LingdiZhengbaModel : public ModelSingleton<LingdiZhengbaModel> {
public:
    // Registers the handlers of system 149, sub id 7.
    void init_proto_cc() { registerArrivals("LingdiZhengbaModel", 149, {7}); }

private:
    friend ModelSingleton;
    LingdiZhengbaModel() = default;
};
