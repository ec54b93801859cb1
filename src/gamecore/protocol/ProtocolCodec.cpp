#include "gamecore/protocol/ProtocolCodec.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "native/net/Framing.h"

namespace {

const Value kMissing;

// A request body never grows beyond what a frame may carry.
constexpr std::size_t kMaxPacketBytes = native::framing::kDefaultMaxFrameBytes;

TextTemplateDecoder& textTemplateDecoder() {
    static TextTemplateDecoder decoder;
    return decoder;
}

const Value& argAt(const std::vector<Value>& args, std::size_t index) {
    return index < args.size() ? args[index] : kMissing;
}

// The value as the 64 bits of an integer field (before truncation to the field).
std::uint64_t integerBits(const Value& value, WireType type) {
    switch (value.kind()) {
        case Value::Kind::Nil: return 0;
        case Value::Kind::Bool: return value.asBool() ? 1 : 0;
        case Value::Kind::Integer:
            return value.isBigUnsigned() ? value.asUInt64() : static_cast<std::uint64_t>(value.asInt64());
        case Value::Kind::Double: {
            const double d = std::trunc(value.asDouble());
            if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 18446744073709551616.0) {
                throw EncodeError(fmt::format("{} field: the number {} is out of range", wireTypeName(type),
                                              value.toString()));
            }
            return d < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(d)) : static_cast<std::uint64_t>(d);
        }
        case Value::Kind::String: {
            const std::string& text = value.asString();
            const char* first = text.data();
            const char* last = text.data() + text.size();
            std::int64_t s = 0;
            auto [end, ec] = std::from_chars(first, last, s);
            if (!text.empty() && ec == std::errc{} && end == last) return static_cast<std::uint64_t>(s);
            std::uint64_t u = 0;
            auto [uend, uec] = std::from_chars(first, last, u);
            if (!text.empty() && uec == std::errc{} && uend == last) return u;
            throw EncodeError(fmt::format("{} field: text of {} bytes is no decimal number", wireTypeName(type),
                                          text.size()));
        }
        default:
            throw EncodeError(fmt::format("{} field: got a {}", wireTypeName(type), value.kindName()));
    }
}

// What a reader of the field would see of these bits.
std::int64_t asFieldReads(WireType type, std::uint64_t bits) {
    switch (type) {
        case WireType::UInt8: return static_cast<std::uint8_t>(bits);
        case WireType::Int8: return static_cast<std::int8_t>(static_cast<std::uint8_t>(bits));
        case WireType::UInt16: return static_cast<std::uint16_t>(bits);
        case WireType::Int16: return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
        case WireType::UInt32: return static_cast<std::uint32_t>(bits);
        case WireType::Int32: return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        case WireType::Int64: return static_cast<std::int64_t>(bits);
        case WireType::UInt64:
            return bits > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(bits);
        default: return 0;
    }
}

void checkSize(const native::NetPacket& pack) {
    if (pack.size() > kMaxPacketBytes) {
        throw EncodeError(fmt::format("the message grows beyond {} bytes", kMaxPacketBytes));
    }
}

void writeElements(native::NetPacket& pack, const ElementSpec& element, const Value& list, std::uint64_t count,
                   bool wholeList) {
    if (!list.isList()) {
        if (!wholeList && count == 0) return;
        throw EncodeError(fmt::format("the list argument is a {}", list.kindName()));
    }
    const Value::List& items = list.asList();
    const std::uint64_t n = wholeList ? items.size() : count;
    for (std::uint64_t i = 0; i < n; ++i) {
        const Value& item = i < items.size() ? items[i] : kMissing;
        switch (element.kind) {
            case ElementSpec::Kind::Record:
                if (!item.isRecord()) {
                    throw EncodeError(i < items.size()
                                          ? fmt::format("element {} of the list is a {}, not a record", i + 1,
                                                        item.kindName())
                                          : fmt::format("element {} is missing: the list holds {} for a count of {}",
                                                        i + 1, items.size(), count));
                }
                item.asRecord()->write_pack(pack);
                break;
            case ElementSpec::Kind::Plain: writeWireValue(pack, element.types.front(), item); break;
            case ElementSpec::Kind::Tuple: {
                if (!item.isList()) {
                    throw EncodeError(fmt::format("element {} of the list is {}, not a tuple", i + 1,
                                                  i < items.size() ? item.kindName() : "missing"));
                }
                const Value::List& members = item.asList();
                for (std::size_t j = 0; j < element.types.size(); ++j) {
                    writeWireValue(pack, element.types[j], j < members.size() ? members[j] : kMissing);
                }
                break;
            }
            case ElementSpec::Kind::Keyed: {
                if (!item.isMap()) {
                    throw EncodeError(fmt::format("element {} of the list is {}, not a keyed element", i + 1,
                                                  i < items.size() ? item.kindName() : "missing"));
                }
                for (const KeyedMember& m : element.members) {
                    const Value* member = item.find(m.name);
                    writeWireValue(pack, m.type, member ? *member : kMissing);
                }
                break;
            }
        }
        checkSize(pack);
    }
}

#ifndef NDEBUG
void checkArguments(const ProtocolRow& row, const std::vector<Value>& args) {
    std::vector<protocol_func_map::ParamCheck> checks;
    std::size_t a = 0;
    auto entry = [&](std::string_view type, bool wide = false) {
        checks.push_back({a < args.size() ? &args[a] : nullptr, type, wide});
        ++a;
    };
    auto scalar = [&](WireType t) {
        entry(t == WireType::String ? "string" : "number", t == WireType::Int64 || t == WireType::UInt64);
    };
    for (const FieldSpec& f : row.fields) {
        switch (f.kind) {
            case FieldSpec::Kind::Scalar:
            case FieldSpec::Kind::Count: scalar(f.type); break;
            case FieldSpec::Kind::Boolean: entry("boolean"); break;
            case FieldSpec::Kind::Optional:
                if (a < args.size() && !args[a].isNil()) {
                    scalar(f.type);
                } else {
                    ++a;
                }
                break;
            case FieldSpec::Kind::NoArg: break;
            case FieldSpec::Kind::Skip: ++a; break;
            case FieldSpec::Kind::CountedList:
                scalar(f.type);
                entry("table");
                break;
            case FieldSpec::Kind::List:
            case FieldSpec::Kind::ToEnd:
            case FieldSpec::Kind::Record:
            case FieldSpec::Kind::Keyed: entry("table"); break;
        }
    }
    protocol_func_map::check_param_type(checks);
}
#endif

}  // namespace

void writeWireValue(native::NetPacket& pack, WireType type, const Value& value) {
    switch (type) {
        case WireType::String:
            switch (value.kind()) {
                case Value::Kind::Nil: pack.writeString(""); return;
                case Value::Kind::String: pack.writeString(value.asString()); return;
                case Value::Kind::Integer:
                case Value::Kind::Double: pack.writeString(value.toString()); return;
                default: throw EncodeError(fmt::format("string field: got a {}", value.kindName()));
            }
        case WireType::Float:
            if (value.isNil()) {
                pack.writeFloat(0.0f);
            } else if (value.isNumber()) {
                pack.writeFloat(static_cast<float>(value.asDouble()));
            } else {
                throw EncodeError(fmt::format("float field: got a {}", value.kindName()));
            }
            return;
        case WireType::Int64:
            if (value.isString()) {
                pack.writeInt64(std::string_view(value.asString()));
            } else {
                pack.writeInt64(static_cast<std::int64_t>(integerBits(value, type)));
            }
            return;
        case WireType::UInt64:
            if (value.isString()) {
                pack.writeUint64(std::string_view(value.asString()));
            } else {
                pack.writeUint64(integerBits(value, type));
            }
            return;
        default: break;
    }
    const std::uint64_t bits = integerBits(value, type);
    switch (type) {
        case WireType::UInt8: pack.writeByte(static_cast<std::uint8_t>(bits)); break;
        case WireType::Int8: pack.writeChar(static_cast<std::int8_t>(static_cast<std::uint8_t>(bits))); break;
        case WireType::UInt16: pack.writeWord(static_cast<std::uint16_t>(bits)); break;
        case WireType::Int16: pack.writeShort(static_cast<std::int16_t>(static_cast<std::uint16_t>(bits))); break;
        case WireType::UInt32: pack.writeUInt(static_cast<std::uint32_t>(bits)); break;
        case WireType::Int32: pack.writeInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))); break;
        default: break;
    }
}

Value readWireValue(native::NetPacket& pack, WireType type) {
    switch (type) {
        case WireType::UInt8: return Value(pack.readByte());
        case WireType::Int8: return Value(pack.readChar());
        case WireType::UInt16: return Value(pack.readWord());
        case WireType::Int16: return Value(pack.readShort());
        case WireType::UInt32: return Value(pack.readUInt());
        case WireType::Int32: return Value(pack.readInt());
        case WireType::Int64: return Value(pack.readInt64());
        case WireType::UInt64: return Value(pack.readUint64());
        case WireType::String: return Value(pack.readString());
        case WireType::Float: return Value(pack.readFloat());
    }
    return Value();
}

void runEncoder(const ProtocolRow& row, const std::vector<Value>& args) {
#ifndef NDEBUG
    if (!row.withoutCheck) checkArguments(row, args);
#endif
    if (row.shape == RowShape::DispatchFirst) {
        PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs({argAt(args, 0)}));
        return;
    }
    if (!row.logText.empty() && !row.logAfterWriting) Log::print(row.logText);

    std::unique_ptr<native::NetPacket> pack = NetManager::instance().get_NetPacket(row.sys, row.headerSub);
    if (!pack) return;

    if (!row.argumentsIgnored) {
        std::size_t a = 0;
        std::uint64_t pendingCount = 0;
        for (const FieldSpec& f : row.fields) {
            switch (f.kind) {
                case FieldSpec::Kind::Scalar: writeWireValue(*pack, f.type, argAt(args, a++)); break;
                case FieldSpec::Kind::Boolean: writeWireValue(*pack, WireType::Int8, argAt(args, a++)); break;
                case FieldSpec::Kind::Optional: {
                    const Value& v = argAt(args, a++);
                    if (!v.isNil()) writeWireValue(*pack, f.type, v);
                    break;
                }
                case FieldSpec::Kind::NoArg: writeWireValue(*pack, f.type, kMissing); break;
                case FieldSpec::Kind::Skip: ++a; break;
                case FieldSpec::Kind::Count:
                case FieldSpec::Kind::CountedList: {
                    const Value& c = argAt(args, a++);
                    writeWireValue(*pack, f.type, c);
                    const std::int64_t n = asFieldReads(f.type, integerBits(c, f.type));
                    pendingCount = n > 0 ? static_cast<std::uint64_t>(n) : 0;
                    if (f.kind == FieldSpec::Kind::CountedList) {
                        writeElements(*pack, *f.element, argAt(args, a++), pendingCount, false);
                    }
                    break;
                }
                case FieldSpec::Kind::List:
                    writeElements(*pack, *f.element, argAt(args, a++), pendingCount, false);
                    break;
                case FieldSpec::Kind::ToEnd: writeElements(*pack, *f.element, argAt(args, a++), 0, true); break;
                case FieldSpec::Kind::Record: {
                    const Value& r = argAt(args, a++);
                    if (r.isRecord()) r.asRecord()->write_pack(*pack);
                    break;
                }
                case FieldSpec::Kind::Keyed: {
                    const Value& m = argAt(args, a++);
                    if (!m.isMap()) throw EncodeError(fmt::format("the keyed argument is a {}", m.kindName()));
                    for (const KeyedMember& member : f.element->members) {
                        const Value* v = m.find(member.name);
                        writeWireValue(*pack, member.type, v ? *v : kMissing);
                    }
                    break;
                }
            }
            checkSize(*pack);
        }
    }

    if (!row.logText.empty() && row.logAfterWriting) Log::print(row.logText);
    NetManager::instance().send_packet(*pack);
}

namespace {

std::vector<Value> readFields(const ProtocolRow& row, native::NetPacket& pack) {
    std::vector<Value> values;
    values.reserve(row.fields.size() + 1);
    for (const FieldSpec& f : row.fields) {
        if (f.kind != FieldSpec::Kind::CountedList) {
            values.push_back(readWireValue(pack, f.kind == FieldSpec::Kind::Boolean ? WireType::Int8 : f.type));
            continue;
        }
        const std::size_t countAt = pack.position();
        Value countValue = readWireValue(pack, f.type);
        const bool negative = !countValue.isBigUnsigned() && countValue.asInt64() < 0;
        const std::uint64_t n = negative ? 0 : countValue.asUInt64();
        const ElementSpec& element = *f.element;
        std::size_t elementBytes = 0;
        if (element.kind == ElementSpec::Kind::Keyed) {
            for (const KeyedMember& m : element.members) elementBytes += wireTypeMinBytes(m.type);
        } else {
            for (WireType t : element.types) elementBytes += wireTypeMinBytes(t);
        }
        if (elementBytes == 0) elementBytes = 1;
        if (n > pack.remaining() / elementBytes) {
            throw native::PacketReadError(
                fmt::format("list count {} at position {} exceeds the {} bytes left", n, countAt, pack.remaining()),
                countAt);
        }
        Value::List items;
        items.reserve(static_cast<std::size_t>(n));
        for (std::uint64_t i = 0; i < n; ++i) {
            switch (element.kind) {
                case ElementSpec::Kind::Plain: items.push_back(readWireValue(pack, element.types.front())); break;
                case ElementSpec::Kind::Tuple: {
                    Value::List members;
                    members.reserve(element.types.size());
                    for (WireType t : element.types) members.push_back(readWireValue(pack, t));
                    items.emplace_back(std::move(members));
                    break;
                }
                case ElementSpec::Kind::Keyed: {
                    Value::Map members;
                    for (const KeyedMember& m : element.members) members[m.name] = readWireValue(pack, m.type);
                    items.emplace_back(std::move(members));
                    break;
                }
                case ElementSpec::Kind::Record: break;
            }
        }
        values.push_back(std::move(countValue));
        values.emplace_back(std::move(items));
    }
    return values;
}

}  // namespace

void runDecoder(const ProtocolRow& row, native::NetPacket& pack) {
    if (!row.logText.empty()) Log::print(row.logText);
    switch (row.shape) {
        case RowShape::RawPass: PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs({}, &pack)); return;
        case RowShape::NoValues: PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs()); return;
        case RowShape::Read: {
            std::vector<Value> values = readFields(row, pack);
            if (!row.order.empty()) {
                std::vector<Value> ordered;
                ordered.reserve(row.order.size());
                for (std::uint8_t at : row.order) ordered.push_back(values.at(at));
                values = std::move(ordered);
            }
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs(std::move(values)));
            return;
        }
        case RowShape::LeadingPacket: {
            std::vector<Value> values = readFields(row, pack);
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs(std::move(values), &pack));
            return;
        }
        case RowShape::ReadDrop:
            readFields(row, pack);
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs());
            return;
        case RowShape::TextTemplate: {
            const TextTemplateDecoder& decoder = textTemplateDecoder();
            if (!decoder) throw std::runtime_error("no text template decoder is installed");
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs(decoder(row, pack)));
            return;
        }
        default: throw std::logic_error("an encoder row reached the decoder");
    }
}

void setTextTemplateDecoder(TextTemplateDecoder decoder) {
    textTemplateDecoder() = std::move(decoder);
}
