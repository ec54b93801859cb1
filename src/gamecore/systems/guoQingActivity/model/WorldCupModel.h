// The world-cup event model. For now it holds the least: its registration; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "gamecore/model/ModelSingleton.h"

class WorldCupModel : public ModelSingleton<WorldCupModel> {
public:
    // Registers nothing: the event's handlers are all switched off.
    void init_protocol_cc() {}

private:
    friend ModelSingleton;
    WorldCupModel() = default;
};
