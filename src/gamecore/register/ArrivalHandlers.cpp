/*
 * Registers callbacks that log a message's arrival and ignore its arguments.
 */
#include "gamecore/register/ArrivalHandlers.h"

#include <string>

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"

void registerArrivals(std::string_view owner, int sysId, std::initializer_list<int> subIds) {
    for (int subId : subIds) {
        // The name is copied into a string because the callback can outlive the text behind the
        // view.
        PacketDispatcher::register_protocol_callback(
            sysId, subId, [name = std::string(owner), sysId, subId](const ProtocolArgs&) {
                Log::print(name, "received", "(" + std::to_string(sysId) + ", " + std::to_string(subId) + ")");
            });
    }
}
