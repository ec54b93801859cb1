// The map model: the map window, the mini map and the server lines. For now it holds the least: its registration
// (handlers that only note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class MapModel : public ModelSingleton<MapModel> {
public:
    // Registers the handlers of system 26, sub id 55.
    void registerProtocol() { registerArrivals("MapModel", 26, {55}); }

private:
    friend ModelSingleton;
    MapModel() = default;
};
