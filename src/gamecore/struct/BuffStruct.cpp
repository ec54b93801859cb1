/*
 * Reads and writes a buff in one fixed field order, where the type byte decides how wide the value
 * after it is. The constructor and write_pack both ask valueType for that width, so a change to
 * the order or the widths must reach both directions.
 */
#include "gamecore/struct/BuffStruct.h"

#include <fmt/format.h>

#include "gamecore/protocol/ProtocolCodec.h"

namespace {

// `out` is set only when the result is true; callers must not use it otherwise.
bool valueType(std::uint8_t kind, WireType& out) {
    switch (kind) {
        case 1:
            out = WireType::Int8;
            return true;
        case 2:
            out = WireType::UInt8;
            return true;
        case 3:
            out = WireType::Int16;
            return true;
        case 4:
            out = WireType::UInt16;
            return true;
        case 5:
            out = WireType::Int32;
            return true;
        case 6:
            out = WireType::UInt32;
            return true;
        case 7:
            out = WireType::Float;
            return true;
        default:
            return false;
    }
}

}  // namespace

BuffStruct::BuffStruct(native::NetPacket& pack) {
    buff_type = pack.readByte();
    buff_group = pack.readByte();
    alive_time = pack.readInt();
    buff_value_type = pack.readByte();
    WireType type;
    // Type 3 reads a 16-bit value before the name. Type 9 reads nothing: buff_value stays nil and
    // the name follows the type byte directly.
    if (valueType(buff_value_type, type)) buff_value = readWireValue(pack, type);
    buff_name = pack.readString();
}

void BuffStruct::write_pack(native::NetPacket& pack) const {
    pack.writeByte(buff_type);
    pack.writeByte(buff_group);
    pack.writeInt(alive_time);
    pack.writeByte(buff_value_type);
    WireType type;
    if (valueType(buff_value_type, type)) writeWireValue(pack, type, buff_value);
    pack.writeString(buff_name);
}

std::string BuffStruct::describe() const {
    return fmt::format("BuffStruct type={} group={} value={}", buff_type, buff_group, buff_value.toString());
}
