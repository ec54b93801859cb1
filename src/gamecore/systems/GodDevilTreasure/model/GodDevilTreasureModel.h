// The god-devil treasure draw model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class GodDevilTreasureModel : public ModelSingleton<GodDevilTreasureModel> {
public:
    // Registers the handlers of system 175, sub ids 75 to 78, 80 to 83.
    void init_protocol_cc() { registerArrivals("GodDevilTreasureModel", 175, {75, 76, 77, 78, 80, 81, 82, 83}); }

    // Reset: forgets its records, awards, button and warehouse data. Nothing of it is held yet.
    void fini() {}

    // The operational activity of the god-devil treasure.
    static constexpr int actId = 105;

private:
    friend ModelSingleton;
    GodDevilTreasureModel() = default;
};
