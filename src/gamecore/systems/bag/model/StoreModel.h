// The warehouse model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class StoreModel : public ModelSingleton<StoreModel> {
public:
    // Registers the handlers of system 23, sub ids 1 to 4.
    void InitItemProtocol() { registerArrivals("StoreModel", 23, {1, 2, 3, 4}); }

    // Asks for the warehouse items: (23, 1).
    void initStore() { PacketDispatcher::send_protocol(23, 1); }

private:
    friend ModelSingleton;
    StoreModel() = default;
};
