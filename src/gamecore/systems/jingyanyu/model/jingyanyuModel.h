// The experience jade model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class jingyanyuModel : public ModelSingleton<jingyanyuModel> {
public:
    // Registers the handlers of system 179, sub id 30.
    void init_jingyanyuJadeModel() { registerArrivals("jingyanyuModel", 179, {30}); }

private:
    friend ModelSingleton;
    jingyanyuModel() = default;
};
