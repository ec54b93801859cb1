/*
 * Decodes the fields that several scene messages share into plain values and keeps no state
 * between calls. Each reader takes its bytes from the packet's current position, so calls must
 * follow the field order of the message. readBuffList calls readBuffRecord for each record, while
 * readDisplayName and readDirection only fetch a field and leave its meaning to parseDisplayName
 * and toDirection.
 */
#include "gamecore/scene/GameSceneModelWire.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "gamecore/entity/EntityEnums.h"

namespace scenewire {

DisplayName parseDisplayName(std::string_view text) {
    return DisplayName{stringEX::split(text, "\\")};
}

DisplayName readDisplayName(native::NetPacket& packet) {
    return parseDisplayName(packet.readString());
}

BuffRecord readBuffRecord(native::NetPacket& packet, CountWidth count, double serverSeconds) {
    BuffRecord record;
    record.buffId = packet.readInt();
    record.buffLV = packet.readInt();
    record.endTime = packet.readUInt();
    record.startTime = packet.readUInt();
    // Dividing by 1000.0 keeps the fraction: with serverSeconds 100 and an endTime of 2500 the
    // stamp is 102.5.
    record.endtimeStamp = serverSeconds + record.endTime / 1000.0;
    // A negative signed count reads no component.
    const std::size_t components = count == CountWidth::Signed ? packet.readCount<std::int8_t>(kBuffComponentBytes)
                                                                : packet.readCount<std::uint8_t>(kBuffComponentBytes);
    record.arr.reserve(components);
    for (std::size_t i = 0; i < components; ++i) {
        BuffCounter c;
        // The cast to uint8 stops sign extension, so a byte of 0xFF is stored as 255.
        c.bufftype = static_cast<std::uint8_t>(packet.readChar());
        c.change = static_cast<std::uint32_t>(packet.readInt());
        c.maxnumber = static_cast<std::uint32_t>(packet.readInt());
        record.arr.push_back(c);
    }
    return record;
}

std::vector<BuffRecord> readBuffList(native::NetPacket& packet, CountWidth count, double serverSeconds) {
    // The minimum size is that of a record without components, so 34 remaining bytes can hold two
    // records at most.
    const std::size_t records = packet.readCount<std::uint8_t>(kBuffRecordBytes);
    std::vector<BuffRecord> out;
    out.reserve(records);
    for (std::size_t i = 0; i < records; ++i) out.push_back(readBuffRecord(packet, count, serverSeconds));
    return out;
}

bool hasBossShield(const BuffRecord& record) {
    for (const auto& c : record.arr) {
        if (c.bufftype == kBossShieldComponent) return true;
    }
    return false;
}

int toDirection(std::int64_t byte) {
    // The range is tested on all 64 bits before narrowing; otherwise 2^32 would become 0 and pass
    // as up.
    if (byte >= OBJECT_DIR::UP && byte <= OBJECT_DIR::STOP) return static_cast<int>(byte);
    Log::logWarn("GameSceneModel: direction", byte, "is no facing; read as stopped");
    return OBJECT_DIR::STOP;
}

int readDirection(native::NetPacket& packet) {
    return toDirection(packet.readByte());
}

int readMoveType(native::NetPacket& packet) {
    return packet.readByte();
}

std::int64_t entityKey(const Value& handle) {
    // The cast keeps the bits, so 2^63 becomes the key -2^63.
    if (handle.isBigUnsigned()) return static_cast<std::int64_t>(handle.asUInt64());
    return handle.asInt64();
}

}  // namespace scenewire
