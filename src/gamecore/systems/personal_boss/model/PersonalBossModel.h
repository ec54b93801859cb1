// The personal boss dungeon model. For now it holds the least: its registration (handlers that only note that a
// message arrived); the feature completes it.
// Game thread only.
// stand-in: 23
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class PersonalBossModel : public ModelSingleton<PersonalBossModel> {
public:
    // Registers the handlers of system 20, sub ids 55, 56.
    void initPersonalBossProtocol() { registerArrivals("PersonalBossModel", 20, {55, 56}); }

private:
    friend ModelSingleton;
    PersonalBossModel() = default;
};
