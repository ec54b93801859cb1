#include "outside/VIPModel.h"

#include <algorithm>

#include "gamecore/protocol/PacketDispatcher.h"
#include "native/net/NetPacket.h"

void VIPModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, kStateSub, [](const ProtocolArgs& a) {
        native::NetPacket& in = a.pack();
        // A body too short for its field fails the message alone (the
        // dispatcher's banner); the total it had stays.
        const std::int32_t total = in.readInt();
        VIPModel::instance().setRechargeTotal(std::max<std::int32_t>(total, 0));
    });
}
