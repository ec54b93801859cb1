/*
 * Answers two requests of system 179 with fixed results: sub id 33 gets a list with no stages, and
 * 29 is only counted and logged. Other requests give `nullopt`, which tells the caller they were
 * not handled here.
 */
#include "tools/devserver/DevReveal.h"

#include <fmt/format.h>

#include "native/net/NetPacket.h"

namespace devserver {

std::optional<DevReveal::Answer> DevReveal::onRequest(const native::Frame& request) {
    if (request.systemId != 179) return std::nullopt;
    if (request.subId == 33) {
        auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
        const std::int32_t lineType = in.readInt();
        native::NetPacket out;
        out.writeByte(0);  // no stage used a pill
        return Answer{{native::Frame{0, 179, 33, out.data()}},
                      fmt::format("direct-rise stages of line type {}: none", lineType)};
    }
    if (request.subId == 29) {
        ++quits_;
        // No frame goes back to the client; the log text is the whole answer.
        return Answer{{}, "leave the story dungeon: accepted (not in one)"};
    }
    return std::nullopt;
}

}  // namespace devserver
