/*
 * Gives handlers checked access to their arguments: a missing value or packet becomes a
 * ValueError, which the guard around the handler catches and reports.
 */
#include "gamecore/protocol/ProtocolArgs.h"

#include <fmt/format.h>

const Value& ProtocolArgs::at(std::size_t index) const {
    if (index >= values.size()) {
        // Positions in the text count from one: index 2 of two values reads "value 3 of 2".
        throw ValueError(fmt::format("the handler asked for value {} of {}", index + 1, values.size()));
    }
    return values[index];
}

native::NetPacket& ProtocolArgs::pack() const {
    if (packet == nullptr) throw ValueError("the handler asked for the packet, but its message passes none");
    return *packet;
}

std::string ProtocolArgs::toString() const {
    std::string out = Value(values).toString();
    if (packet) out += fmt::format(" + packet at {}", packet->position());
    return out;
}
