// The god-equipment hall model: fusion, enchant, colour change and xuanjing. For now it holds the least: its
// registration (handlers that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class GodEquipModel : public ModelSingleton<GodEquipModel> {
public:
    // Registers the handlers of system 7, sub ids 48 to 51, 53, 66.
    void BindProtocol() { registerArrivals("GodEquipModel", 7, {48, 49, 50, 51, 53, 66}); }

    // Reset: forgets the fusion and xuanjing data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    GodEquipModel() = default;
};
