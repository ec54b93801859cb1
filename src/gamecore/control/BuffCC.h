// The buff controller: the buff messages of the world. For now it holds the least: its registration (handlers that
// only note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class BuffCC : public ModelSingleton<BuffCC> {
public:
    // Registers the handlers of system 4, sub ids 1 to 4.
    void registerProtocol() { registerArrivals("BuffCC", 4, {1, 2, 3, 4}); }

private:
    friend ModelSingleton;
    BuffCC() = default;
};
