// The holy spirit model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class HolySpiritModel : public ModelSingleton<HolySpiritModel> {
public:
    // Registers the handlers of system 26, sub ids 149, 150.
    void init_protocol_cc() { registerArrivals("HolySpiritModel", 26, {149, 150}); }

    // Asks for the holy spirit window data: (26, 149).
    void requestWinData() { PacketDispatcher::send_protocol(26, 149); }

    // Reset: forgets its window data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    HolySpiritModel() = default;
};
