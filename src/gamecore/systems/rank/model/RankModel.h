// The ranking list model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class RankModel : public ModelSingleton<RankModel> {
public:
    // Registers the handlers of system 26, sub ids 98 to 100, 102, 103.
    void init_equip_cc() { registerArrivals("RankModel", 26, {98, 99, 100, 102, 103}); }

private:
    friend ModelSingleton;
    RankModel() = default;
};
