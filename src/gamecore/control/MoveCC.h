// The movement controller: the movement messages of the entities. For now it holds the least: its registration
// (handlers that only note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class MoveCC : public ModelSingleton<MoveCC> {
public:
    // Registers the handlers of system 1, sub ids 5, 6, 9.
    void registerProtocol() { registerArrivals("MoveCC", 1, {5, 6, 9}); }

private:
    friend ModelSingleton;
    MoveCC() = default;
};
