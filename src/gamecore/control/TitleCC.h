// The title controller: the title messages of the world. For now it holds the least: its registration (handlers that
// only note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class TitleCC : public ModelSingleton<TitleCC> {
public:
    // Registers the handlers of system 184, sub ids 1 to 3.
    void registerProtocol() { registerArrivals("TitleCC", 184, {1, 2, 3}); }

private:
    friend ModelSingleton;
    TitleCC() = default;
};
