// The treasure dungeon model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class FabaoFbModel : public ModelSingleton<FabaoFbModel> {
public:
    // Registers the handlers of system 20, sub ids 16 to 18.
    void init_fuli_cc() { registerArrivals("FabaoFbModel", 20, {16, 17, 18}); }

    // Asks for the treasure dungeon data: (20, 16).
    void requestWinData() { PacketDispatcher::send_protocol(20, 16); }

private:
    friend ModelSingleton;
    FabaoFbModel() = default;
};
