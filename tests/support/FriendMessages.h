// The relation messages of system 25 as the server sends them, decoded by the
// message catalogue and handed to the friend model's handlers by the
// dispatcher, the road a received frame takes: a relation added (25, 7), a
// friendliness changed (25, 3) and a relation removed (25, 8).
#pragma once

#include <cstdint>
#include <string>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"

namespace testsupport {

// The relation types of the records: a friend, an enemy, a blacklisted player.
inline constexpr int kFriendRelation = 1;
inline constexpr int kEnemyRelation = 2;
inline constexpr int kBlackRelation = 3;

// One relation record as (25, 1) and (25, 7) carry it (the wire holds
// 32-bit role ids).
inline Body& friendRecord(Body& b, std::int64_t id, int type, std::uint32_t friendliness,
                          const std::string& name = "路人") {
    b.i32(static_cast<std::int32_t>(id)).i32(0).u32(friendliness).i32(0).u16(0).u8(2);
    b.u8(static_cast<std::uint8_t>(type)).i16(40).u8(1).u8(1).u8(1).u8(0).i32(5000).str(name).str("剑宗");
    return b;
}

// A frame of system 25 received: decoded and dispatched. The catalogue is
// loaded and the friend model's handlers registered when nothing handles
// the frame yet.
inline void friendMessage(int sub, const Body& body) {
    if (!protocolsLoaded()) loadAllProtocols();
    if (!PacketDispatcher::hasHandler(25, sub)) FriendModel::instance().initFriendProtocol();
    auto packet = native::NetPacket::incoming(0, 25, static_cast<std::uint8_t>(sub), body.bytes());
    PacketDispatcher::do_game_logic(25, sub, packet, static_cast<int>(body.bytes().size()));
}

// (25, 7): the relation of the type with the player is added.
inline void relationAdded(std::int64_t id, int type, std::uint32_t friendliness = 0) {
    Body b;
    friendMessage(7, friendRecord(b, id, type, friendliness));
}

// (25, 3): the friendliness with a friend (kind 0) or an enemy (kind 1).
inline void friendlinessChanged(std::int64_t id, std::uint32_t value, int kind = 0) {
    friendMessage(3, Body().i32(static_cast<std::int32_t>(id)).i32(kind).u32(value));
}

// (25, 8): the relation of the type with the player is removed.
inline void relationRemoved(std::int64_t id, int type) {
    friendMessage(8, Body().i32(static_cast<std::int32_t>(id)).i32(type));
}

}  // namespace testsupport
