/*
 * Converts single values to and from packet fields. An integer is written in two stages:
 * integerBits turns the Value into 64 bits or throws EncodeError, then writeWireValue cuts those
 * bits to the field's width and picks the packet call. String and float fields, and text meant for
 * a 64-bit field, skip the first stage. Reading is one packet call per wire type, in two forms
 * that must stay in step: one returns the Value, the other appends it to a list.
 */
#include "gamecore/protocol/ProtocolCodec.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace wirecodec {

std::uint64_t integerBits(const Value& value, WireType type) {
    switch (value.kind()) {
        case Value::Kind::Nil:
            return 0;
        case Value::Kind::Bool:
            return value.asBool() ? 1 : 0;
        case Value::Kind::Integer:
            return value.isBigUnsigned() ? value.asUInt64() : static_cast<std::uint64_t>(value.asInt64());
        case Value::Kind::Double: {
            // Cutting comes before the range test, so -0.5 turns into negative zero, passes and is
            // written as 0.
            const double d = std::trunc(value.asDouble());
            // Both bounds are exact as doubles: -2^63 is accepted and 2^64 is refused. Outside
            // them the casts below would be undefined.
            if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 18446744073709551616.0) {
                throw EncodeError(
                    fmt::format("{} field: the number {} is out of range", wireTypeName(type), value.toString()));
            }
            // A negative number goes through int64 first, because casting it straight to an
            // unsigned type is undefined: -1.0 gives 64 set bits, which a uint8 field cuts to 255.
            // From 2^63 up only the unsigned cast has room.
            return d < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(d)) : static_cast<std::uint64_t>(d);
        }
        case Value::Kind::String: {
            const std::string& text = value.asString();
            const char* first = text.data();
            const char* last = text.data() + text.size();
            std::int64_t s = 0;
            // from_chars takes a leading minus but no plus sign or spaces, and stops at the first
            // character that does not fit. Comparing end with last therefore refuses "12a", which
            // would otherwise pass as 12.
            auto [end, ec] = std::from_chars(first, last, s);
            if (!text.empty() && ec == std::errc{} && end == last) return static_cast<std::uint64_t>(s);
            // The second try is for numbers too large for int64, such as 9223372036854775808, up
            // to 18446744073709551615. Text below the int64 minimum fails both tries.
            std::uint64_t u = 0;
            auto [uend, uec] = std::from_chars(first, last, u);
            if (!text.empty() && uec == std::errc{} && uend == last) return u;
            throw EncodeError(
                fmt::format("{} field: text of {} bytes is no decimal number", wireTypeName(type), text.size()));
        }
        default:
            throw EncodeError(fmt::format("{} field: got a {}", wireTypeName(type), value.kindName()));
    }
}

// Applies the cut of a field without a packet: bits of 300 give 44 for a uint8, and bits of 255
// give -1 for an int8, where the signed cast restores the sign.
std::int64_t asFieldReads(WireType type, std::uint64_t bits) {
    switch (type) {
        case WireType::UInt8:
            return static_cast<std::uint8_t>(bits);
        case WireType::Int8:
            return static_cast<std::int8_t>(static_cast<std::uint8_t>(bits));
        case WireType::UInt16:
            return static_cast<std::uint16_t>(bits);
        case WireType::Int16:
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
        case WireType::UInt32:
            return static_cast<std::uint32_t>(bits);
        case WireType::Int32:
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        case WireType::Int64:
            return static_cast<std::int64_t>(bits);
        case WireType::UInt64:
            // A plain cast would turn these large values negative.
            return bits > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(bits);
        default:
            return 0;
    }
}

}  // namespace wirecodec

// The first switch finishes the string, float and 64-bit types, each with its own return. What
// reaches the second switch is an integer of at most 32 bits.
void writeWireValue(native::NetPacket& pack, WireType type, const Value& value) {
    switch (type) {
        case WireType::String:
            switch (value.kind()) {
                case Value::Kind::Nil:
                    pack.writeString("");
                    return;
                case Value::Kind::String:
                    pack.writeString(value.asString());
                    return;
                case Value::Kind::Integer:
                case Value::Kind::Double:
                    pack.writeString(value.toString());
                    return;
                // A boolean ends up here too: it has no text form, although an integer field takes
                // it as 1 or 0.
                default:
                    throw EncodeError(fmt::format("string field: got a {}", value.kindName()));
            }
        case WireType::Float:
            if (value.isNil()) {
                pack.writeFloat(0.0f);
            } else if (value.isNumber()) {
                // Narrowing to a float can round: 16777217 is written as 16777216.
                pack.writeFloat(static_cast<float>(value.asDouble()));
            } else {
                throw EncodeError(fmt::format("float field: got a {}", value.kindName()));
            }
            return;
        case WireType::Int64:
            if (value.isString()) {
                // Text goes to the packet's own text overload, so the parsing in integerBits plays
                // no part for 64-bit fields.
                pack.writeInt64(std::string_view(value.asString()));
            } else {
                pack.writeInt64(static_cast<std::int64_t>(wirecodec::integerBits(value, type)));
            }
            return;
        case WireType::UInt64:
            if (value.isString()) {
                pack.writeUint64(std::string_view(value.asString()));
            } else {
                pack.writeUint64(wirecodec::integerBits(value, type));
            }
            return;
        default:
            break;
    }
    // Converted before any write call, so a value that throws adds no bytes for this field.
    const std::uint64_t bits = wirecodec::integerBits(value, type);
    switch (type) {
        case WireType::UInt8:
            pack.writeByte(static_cast<std::uint8_t>(bits));
            break;
        case WireType::Int8:
            pack.writeChar(static_cast<std::int8_t>(static_cast<std::uint8_t>(bits)));
            break;
        case WireType::UInt16:
            pack.writeWord(static_cast<std::uint16_t>(bits));
            break;
        case WireType::Int16:
            pack.writeShort(static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)));
            break;
        case WireType::UInt32:
            pack.writeUInt(static_cast<std::uint32_t>(bits));
            break;
        case WireType::Int32:
            pack.writeInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
            break;
        default:
            break;
    }
}

Value readWireValue(native::NetPacket& pack, WireType type) {
    switch (type) {
        case WireType::UInt8:
            return Value(pack.readByte());
        case WireType::Int8:
            return Value(pack.readChar());
        case WireType::UInt16:
            return Value(pack.readWord());
        case WireType::Int16:
            return Value(pack.readShort());
        case WireType::UInt32:
            return Value(pack.readUInt());
        case WireType::Int32:
            return Value(pack.readInt());
        case WireType::Int64:
            return Value(pack.readInt64());
        case WireType::UInt64:
            return Value(pack.readUint64());
        case WireType::String:
            return Value(pack.readString());
        case WireType::Float:
            return Value(pack.readFloat());
    }
    // Reached only by a type outside the cases above; nothing is read and the packet does not
    // move.
    return Value();
}

// The packet read runs before emplace_back is entered, so a read that throws leaves the list at
// its earlier length.
void appendWireValue(std::vector<Value>& out, native::NetPacket& pack, WireType type) {
    switch (type) {
        case WireType::UInt8:
            out.emplace_back(pack.readByte());
            return;
        case WireType::Int8:
            out.emplace_back(pack.readChar());
            return;
        case WireType::UInt16:
            out.emplace_back(pack.readWord());
            return;
        case WireType::Int16:
            out.emplace_back(pack.readShort());
            return;
        case WireType::UInt32:
            out.emplace_back(pack.readUInt());
            return;
        case WireType::Int32:
            out.emplace_back(pack.readInt());
            return;
        case WireType::Int64:
            out.emplace_back(pack.readInt64());
            return;
        case WireType::UInt64:
            out.emplace_back(pack.readUint64());
            return;
        case WireType::String:
            out.emplace_back(pack.readString());
            return;
        case WireType::Float:
            out.emplace_back(pack.readFloat());
            return;
    }
}
