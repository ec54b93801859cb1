// The advancement dungeon model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class JinjieFubenModel : public ModelSingleton<JinjieFubenModel> {
public:
    // Registers the handlers of system 172, sub ids 125 to 128, 202.
    void initJinjieFubenProtocol() { registerArrivals("JinjieFubenModel", 172, {125, 126, 127, 128, 202}); }

    // Reset: clears its dungeon-scene and tip flags, the chosen dungeon and its count tables. Nothing of it is held
    // yet.
    void fini() {}

private:
    friend ModelSingleton;
    JinjieFubenModel() = default;
};
