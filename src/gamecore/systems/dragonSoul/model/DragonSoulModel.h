// The dragon soul model of the equipment slots. For now it holds the least: its registration (handlers that only note
// that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class DragonSoulModel : public ModelSingleton<DragonSoulModel> {
public:
    // Registers the handlers of system 7, sub ids 45, 47.
    void initDragonSoulProtocol() { registerArrivals("DragonSoulModel", 7, {45, 47}); }
    // Asks for the dragon souls of the hero's slots: (7, 45).
    void requestDragonSoulData() { PacketDispatcher::send_protocol(7, 45); }

private:
    friend ModelSingleton;
    DragonSoulModel() = default;
};
