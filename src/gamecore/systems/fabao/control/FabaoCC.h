// The magic treasure controller. For now it holds the least: its registration (handlers that only note that a message
// arrived) and the choice of the battle treasure (33, 4); the feature completes it.
// Game thread only.
// stand-in: 26
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"

class FabaoCC : public ModelSingleton<FabaoCC> {
public:
    // Registers the handlers of system 33, sub ids 1 to 9. The open state
    // (33, 9, the packet passed on unread: one uint8, 1 open) goes to the
    // treasure model; the others only note their arrival.
    void InitFabaoSystemCC() {
        registerArrivals("FabaoCC", 33, {1, 2, 3, 4, 5, 6, 7, 8});
        PacketDispatcher::register_protocol_callback(
            33, 9, [](const ProtocolArgs& args) { FabaoModel::instance().setOpenState(args.pack().readByte()); });
    }

    // (33, 4): makes the treasure of that index the battle treasure.
    static void reqChangeBattleFabao(int index) { PacketDispatcher::send_protocol(33, 4, {index}); }

private:
    friend ModelSingleton;
    FabaoCC() = default;
};
