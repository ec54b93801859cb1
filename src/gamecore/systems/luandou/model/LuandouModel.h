// The melee model. For now it holds the least: its registration (handlers that only note that a message arrived); the
// feature completes it.
// Game thread only.
// stand-in: 25
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class LuandouModel : public ModelSingleton<LuandouModel> {
public:
    // Registers the handlers of system 138, sub ids 33 to 38.
    void initLuandouProtocol() { registerArrivals("LuandouModel", 138, {33, 34, 35, 36, 37, 38}); }

private:
    friend ModelSingleton;
    LuandouModel() = default;
};
