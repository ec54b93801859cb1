/*
 * Turns a record's row list into packet reads and writes, so a record class only supplies rows and
 * the walking is done here. A class calls construct, which builds the rows through its hooks and
 * then, given a packet, runs read_pack; write_pack walks the same rows in the same order. Values
 * pass through member and the row's get and set, which hide whether a field is bound or kept in
 * members_. An array holds no count on the wire, so countOf takes it from the row or from a member
 * that must already be filled.
 */
#include "gamecore/struct/StructBase.h"

#include <fmt/format.h>

#include <limits>

#include "common/Log.h"
#include "gamecore/protocol/ProtocolCodec.h"

namespace {

// Arrays whose elements may take no bytes at all are held to this many
// elements, so a bad count cannot make the reader loop without end.
constexpr std::uint64_t kMaxEmptyElements = 65536;

// The wire type decides how a value is read and written; readName is only the label of the debug
// line.
struct ScalarType {
    WireType wire;
    const char* readName;
};

ScalarType scalarType(StructDataType type) {
    switch (type) {
        case SDT_BOOL:
            return {WireType::Int8, "readChar"};
        case SDT_CHAR:
            return {WireType::Int8, "readChar"};
        case SDT_UNSIGNED_CHAR:
            return {WireType::UInt8, "readByte"};
        case SDT_SHORT:
            return {WireType::Int16, "readShort"};
        case SDT_UNSIGNED_SHORT:
            return {WireType::UInt16, "readWord"};
        case SDT_INT:
            return {WireType::Int32, "readInt"};
        case SDT_UNSIGNED_INT:
            return {WireType::UInt32, "readUInt"};
        case SDT_INT64:
            return {WireType::Int64, "readInt64"};
        case SDT_UNSIGNED_INT64:
            return {WireType::UInt64, "readUint64"};
        case SDT_STRING:
            return {WireType::String, "readString"};
        default:
            break;
    }
    // Reached for SDT_STRUCT, SDT_ARRAY or a number outside the enum. A logic_error marks a wrong
    // row table, while bad packet data raises PacketReadError.
    throw std::logic_error(fmt::format("record row of type {} is no scalar", static_cast<int>(type)));
}

// A lower bound for one element, used to judge a count before reading. A fixed array of 3 elements
// of at least 4 bytes gives 12; a nested record or an array counted by a member gives 0, as its
// size is not known from the row.
std::uint64_t minBytes(const StructRow& row) {
    switch (row.type) {
        case SDT_STRUCT:
            return 0;
        case SDT_ARRAY:
            if (const int* n = std::get_if<int>(&row.countOrClass); n && *n > 0 && row.element) {
                return static_cast<std::uint64_t>(*n) * minBytes(*row.element);
            }
            return 0;
        default:
            return wireTypeMinBytes(scalarType(row.type).wire);
    }
}

// Turns a count member into a loop bound: nil and negative numbers give 0, true gives 1. Big
// unsigned values are taken first, so the sign test does not see them.
std::uint64_t nonNegativeCount(const Value& v) {
    if (v.isNil()) return 0;
    if (v.isBigUnsigned()) return v.asUInt64();
    const std::int64_t n = v.isBool() ? (v.asBool() ? 1 : 0) : v.asInt64();
    return n > 0 ? static_cast<std::uint64_t>(n) : 0;
}

}  // namespace

StructRow StructBase::row(std::string name, StructDataType type) {
    StructRow r;
    r.name = std::move(name);
    r.type = type;
    return r;
}

// A count of 0 or less is accepted and means no elements. The element row sits behind a shared
// pointer because a row cannot contain itself by value; copies of the row share it.
StructRow StructBase::array(std::string name, int count, StructRow element) {
    StructRow r = row(std::move(name), SDT_ARRAY);
    r.countOrClass = count;
    r.element = std::make_shared<const StructRow>(std::move(element));
    return r;
}

// The count is looked up by name at each read or write, so a name that matches no row and no
// stored member yields an empty array, not an error.
StructRow StructBase::array(std::string name, std::string countMember, StructRow element) {
    StructRow r = row(std::move(name), SDT_ARRAY);
    r.countOrClass = std::move(countMember);
    r.element = std::make_shared<const StructRow>(std::move(element));
    return r;
}

StructRow StructBase::nested(std::string name, RecordFactory recordClass) {
    StructRow r = row(std::move(name), SDT_STRUCT);
    r.countOrClass = std::move(recordClass);
    return r;
}

// Must run in the record class's own constructor: virtual calls made from the StructBase
// constructor would not reach the class's hooks. By then the bound fields have their default
// values, so the reading is not overwritten by them.
void StructBase::construct(native::NetPacket* pack) {
    is_debug = false;
    _struct_config.clear();
    init_debug();
    init_struct_config();
    if (pack) read_pack(*pack);
}

// The first match wins, so row names must be unique within a record: the writer finds values by
// name and would use the first row's binding for both.
const StructRow* StructBase::findRow(std::string_view name) const {
    for (const StructRow& r : _struct_config) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

Value StructBase::member(std::string_view name) const {
    if (const StructRow* r = findRow(name); r && r->get) return r->get(*this);
    auto it = members_.find(name);
    return it == members_.end() ? Value() : it->second;
}

// A bound field converts the value to its own type, so 300 set on an 8-bit unsigned field reads
// back as 44. A name without a row is kept too and can serve as a count, but is neither written
// nor described.
void StructBase::setMember(std::string_view name, Value value) {
    if (const StructRow* r = findRow(name); r && r->set) {
        r->set(*this, value);
        return;
    }
    members_[std::string(name)] = std::move(value);
}

std::uint64_t StructBase::countOf(const StructRow& r) const {
    if (const int* n = std::get_if<int>(&r.countOrClass)) return *n > 0 ? static_cast<std::uint64_t>(*n) : 0;
    if (const std::string* m = std::get_if<std::string>(&r.countOrClass)) return nonNegativeCount(member(*m));
    throw std::logic_error(fmt::format("array row \"{}\" has no count", r.name));
}

Value StructBase::readPackData(native::NetPacket& pack, const StructRow& r) {
    switch (r.type) {
        case SDT_STRUCT: {
            const RecordFactory* make = std::get_if<RecordFactory>(&r.countOrClass);
            if (!make || !*make) throw std::logic_error(fmt::format("record row \"{}\" has no record class", r.name));
            return Value((*make)(pack));
        }
        case SDT_ARRAY: {
            if (!r.element) throw std::logic_error(fmt::format("array row \"{}\" has no element row", r.name));
            const std::uint64_t n = countOf(r);
            const std::uint64_t each = minBytes(*r.element);
            // The count is checked before the reserve and the loop, which size themselves by it. A
            // least size of 0 falls to the fixed limit, which therefore also holds for arrays of
            // records: 65536 elements pass, 65537 throw.
            if (each > 0) {
                pack.checkCount(n, each);
            } else if (n > kMaxEmptyElements) {
                throw native::PacketReadError(
                    fmt::format("array \"{}\" of {} elements that take no bytes exceeds {}", r.name, n, kMaxEmptyElements),
                    pack.position());
            }
            Value::List items;
            items.reserve(static_cast<std::size_t>(n));
            // The element row may itself be an array or a record. An inner count name is looked up
            // on this same record, so all inner arrays of one outer array have the same length.
            for (std::uint64_t i = 0; i < n; ++i) items.push_back(readPackData(pack, *r.element));
            return Value(std::move(items));
        }
        default: {
            const ScalarType t = scalarType(r.type);
            if (is_debug) logLine(std::string("func_name : ") + t.readName);
            return readWireValue(pack, t.wire);
        }
    }
}

// Works on a value handed in, since elements have no member name of their own; writePackData does
// the lookup for the outer row.
void StructBase::writeElement(native::NetPacket& pack, const StructRow& element, const Value& value) const {
    switch (element.type) {
        case SDT_STRUCT:
            if (!value.isRecord()) throw EncodeError(fmt::format("a record element holds a {}", value.kindName()));
            value.asRecord()->write_pack(pack);
            return;
        case SDT_ARRAY: {
            const std::uint64_t n = countOf(element);
            if (n == 0) return;
            if (!value.isList() || value.size() < n) {
                throw EncodeError(fmt::format("an inner array holds {} elements for a count of {}", value.size(), n));
            }
            for (std::uint64_t i = 0; i < n; ++i) writeElement(pack, *element.element, value.asList()[i]);
            return;
        }
        default:
            writeWireValue(pack, scalarType(element.type).wire, value);
            return;
    }
}

void StructBase::writePackData(native::NetPacket& pack, const StructRow& r) const {
    const Value value = member(r.name);
    switch (r.type) {
        case SDT_STRUCT:
            if (!value.isRecord()) throw EncodeError(fmt::format("member \"{}\" holds no record", r.name));
            value.asRecord()->write_pack(pack);
            return;
        case SDT_ARRAY: {
            const std::uint64_t n = countOf(r);
            // Leaving before the list check lets a record with count 0 keep its array member
            // unset.
            if (n == 0) return;
            // The count member rules, not the list: count 2 with 3 elements writes the first 2,
            // count 3 with 2 elements throws. Whoever changes the list must set the count as well.
            if (!value.isList() || value.size() < n) {
                throw EncodeError(
                    fmt::format("array \"{}\" holds {} elements for a count of {}", r.name, value.size(), n));
            }
            for (std::uint64_t i = 0; i < n; ++i) writeElement(pack, *r.element, value.asList()[i]);
            return;
        }
        default:
            writeWireValue(pack, scalarType(r.type).wire, value);
            return;
    }
}

void StructBase::read_pack(native::NetPacket& pack) {
    for (const StructRow& r : _struct_config) {
        Value v = readPackData(pack, r);
        // Each value is stored before the next row is read, because a later array row may take its
        // count from it.
        if (r.set) {
            r.set(*this, v);
        } else {
            members_[r.name] = v;
        }
        print_value(r.name, v, "");
    }
}

void StructBase::write_pack(native::NetPacket& pack) const {
    // Rows go straight into the packet, so when one throws, the rows before it are already
    // written.
    for (const StructRow& r : _struct_config) writePackData(pack, r);
}

void StructBase::print_value(std::string_view name, const Value& value, std::string prefix) const {
    if (!is_debug) return;
    prefix += "----";
    logLine(fmt::format("struct ::::::  {}  var_name: {}    var_value:{}", prefix, name, value.toString()));
    if (value.isRecord()) {
        // Only records built on StructBase can be opened up row by row; others show just the text
        // printed above.
        if (const auto* nestedRecord = dynamic_cast<const StructBase*>(value.asRecord().get())) {
            nestedRecord->print_property(prefix);
        }
    } else if (value.isList()) {
        const Value::List& items = value.asList();
        // List positions are printed from 1, while the list itself counts from 0.
        for (std::size_t i = 0; i < items.size(); ++i) print_value(fmt::to_string(i + 1), items[i], prefix);
    }
}

void StructBase::print_property(std::string prefix) const {
    const bool was = is_debug;
    // Forces printing for this call whatever the flag was, as print_value returns at once without
    // it. Nested records come through here too, so they print even when their own flag is off.
    is_debug = true;
    for (const StructRow& r : _struct_config) print_value(r.name, member(r.name), prefix);
    is_debug = was;
}

std::string StructBase::describe() const {
    std::string out = "{";
    bool first = true;
    for (const StructRow& r : _struct_config) {
        if (!first) out += ", ";
        first = false;
        out += r.name + "=" + member(r.name).toString();
    }
    return out + "}";
}

void StructBase::logLine(const std::string& line) {
    Log::print(line);
}
