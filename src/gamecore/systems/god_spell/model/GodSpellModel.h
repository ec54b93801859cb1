// The god spell model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class GodSpellModel : public ModelSingleton<GodSpellModel> {
public:
    // Registers the handlers of system 26, sub ids 151, 152.
    void init_protocol_cc() { registerArrivals("GodSpellModel", 26, {151, 152}); }

    // Asks for the god spell window data: (26, 151).
    void requestWinData() { PacketDispatcher::send_protocol(26, 151); }

private:
    friend ModelSingleton;
    GodSpellModel() = default;
};
