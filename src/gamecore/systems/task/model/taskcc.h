// The quest client: the quest messages of the server. For now it holds the least: its registration (handlers that only
// note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class taskcc : public ModelSingleton<taskcc> {
public:
    // Registers the handlers of system 6, sub ids 1 to 5, 8 to 11, 13; system 0, sub id 11; system 26, sub id 24;
    // system 146, sub ids 1, 7, 8.
    void registerTaskProtocol() {
        registerArrivals("taskcc", 6, {1, 2, 3, 4, 5, 8, 9, 10, 11, 13});
        registerArrivals("taskcc", 0, {11});
        registerArrivals("taskcc", 26, {24});
        registerArrivals("taskcc", 146, {1, 7, 8});
    }

private:
    friend ModelSingleton;
    taskcc() = default;
};
