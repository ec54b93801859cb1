/*
 * Gives message pairs a handler that does nothing but log which pair arrived.
 */
#include "gamecore/protocol/ArrivalHandlers.h"

#include <string>

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"

void noteArrival(std::string_view owner, int sysId, int subId) {
    Log::print(owner, "received", "(" + std::to_string(sysId) + ", " + std::to_string(subId) + ")");
}

void registerArrivals(std::string_view owner, int sysId, std::initializer_list<int> subIds) {
    for (int subId : subIds) {
        // The handler keeps its own copy of the owner name, because the viewed text may be gone
        // when a message arrives.
        PacketDispatcher::register_protocol_callback(
            sysId, subId,
            [name = std::string(owner), sysId, subId](const ProtocolArgs&) { noteArrival(name, sysId, subId); });
    }
}
