/*
 * Builds its replies from fixed values, the request and the hero's level, and keeps no state
 * between calls. handle picks by system and sub id, and for a relation query compares the player
 * with kRobotId. worldLevel needs no request, so its frame can also be sent unasked.
 */
#include "tools/devserver/DevTarget.h"

#include <fmt/format.h>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevRobots.h"

namespace devserver {

native::Frame DevTarget::worldLevel(int heroLevel) {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(1));
    out.writeInt(kWorldLevel);
    out.writeInt(heroLevel);
    out.writeInt(kWorldBonus);
    out.writeInt(0);
    return native::Frame{0, 179, 32, out.data()};
}

std::optional<DevTarget::Answer> DevTarget::handle(const native::Frame& request, int heroLevel) {
    if (request.systemId == 179 && request.subId == 31) {
        return Answer{{worldLevel(heroLevel)}, fmt::format("world level {} for a hero of level {}", kWorldLevel,
                                                           heroLevel)};
    }
    if (request.systemId != 26 || request.subId != 116) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const std::int32_t playerId = in.readInt();
    const std::int32_t count = in.readInt();
    // The sign is tested before the cast, so a negative count is refused as such; 16 passes and 17
    // is refused before an id is read.
    if (count < 0 || static_cast<std::uint32_t>(count) > kMaxProperties) {
        return Answer{{}, fmt::format("error: a relation query for {} properties is refused", count)};
    }
    std::vector<std::uint32_t> properties;
    // The ids are read for an offline player too, so a short body throws in both cases.
    for (std::int32_t i = 0; i < count; ++i) properties.push_back(in.readUInt());
    const bool online = playerId == kRobotId;
    native::NetPacket out;
    out.writeByte(online ? 1 : 0);
    out.writeUInt(static_cast<std::uint32_t>(count));
    if (online) {
        // The value goes before its id: a query for 48 and 47 gives 1, 2, 0, 48, 0, 47.
        for (const std::uint32_t property : properties) {
            out.writeUInt(0);
            out.writeUInt(property);
        }
    }
    return Answer{{native::Frame{0, 26, 116, out.data()}},
                  fmt::format("relation of player {}: {}", playerId, online ? "online, no team, no sect" : "offline")};
}

}  // namespace devserver
