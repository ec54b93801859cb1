// The record base of the wire records: a record is described by a list of
// rows (member name, field type, count or nested record class, element row)
// and read and written by one generic reader and writer. A record built from
// a packet reads its rows in order and leaves the packet just after its last
// field, so the caller can go on reading what follows.
//
// A row may be bound to a typed member of the record class (StructBase::bind),
// so the class keeps typed C++ fields; an unbound row keeps its value as a
// Value under its member name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "common/utils/Value.h"
#include "native/net/NetPacket.h"

// The field types of the record rows.
enum StructDataType : int {
    SDT_BOOL = 1,            // readChar / writeChar (writing takes a boolean or a number)
    SDT_CHAR = 2,            // readChar / writeChar
    SDT_UNSIGNED_CHAR = 3,   // readByte / writeByte
    SDT_SHORT = 4,           // readShort / writeShort
    SDT_UNSIGNED_SHORT = 5,  // readWord / writeWord
    SDT_INT = 6,             // readInt / writeInt
    SDT_UNSIGNED_INT = 7,    // readUInt / writeUInt
    SDT_INT64 = 8,           // readInt64 / writeInt64
    SDT_UNSIGNED_INT64 = 9,  // readUint64 / writeUint64
    SDT_STRING = 10,         // readString / writeString
    SDT_STRUCT = 11,         // the nested record's constructor / its write_pack
    SDT_ARRAY = 12,          // one read or write per element by the element row; no count of its own
};

class StructBase;

// Builds a nested record from the packet (any WireRecord class with a
// constructor taking the packet serves).
using RecordFactory = std::function<std::shared_ptr<const WireRecord>(native::NetPacket&)>;

struct StructRow {
    std::string name;
    StructDataType type = SDT_INT;
    // SDT_ARRAY: a fixed element count (int) or the name of an earlier member
    // holding the count (string); SDT_STRUCT: the record class; else nothing.
    std::variant<std::monostate, int, std::string, RecordFactory> countOrClass;
    // SDT_ARRAY: the row of one element (its name is not used).
    std::shared_ptr<const StructRow> element;

    // A typed member of the record class that holds this row's value; when
    // absent the value is kept by name on the record.
    std::function<Value(const StructBase&)> get;
    std::function<void(StructBase&, const Value&)> set;
};

class StructBase : public WireRecord {
public:
    ~StructBase() override = default;

    // Rows ----------------------------------------------------------------
    static StructRow row(std::string name, StructDataType type);
    static StructRow array(std::string name, int count, StructRow element);
    static StructRow array(std::string name, std::string countMember, StructRow element);
    static StructRow nested(std::string name, RecordFactory recordClass);
    template <typename R>
    static RecordFactory recordClass() {
        return [](native::NetPacket& pack) -> std::shared_ptr<const WireRecord> { return std::make_shared<R>(pack); };
    }
    // The row bound to a typed member of the record class: an integer, bool,
    // floating-point, string or Value field (arrays and nested records bind
    // to a Value field).
    template <typename R, typename T>
    static StructRow bind(StructRow row, T R::*member);

    // Reading and writing --------------------------------------------------
    // The value the row describes, read from the packet.
    Value readPackData(native::NetPacket& pack, const StructRow& row);
    // Writes the member the row names.
    void writePackData(native::NetPacket& pack, const StructRow& row) const;
    // Reads every row in order into the members.
    void read_pack(native::NetPacket& pack);
    // Writes every row in order from the members.
    void write_pack(native::NetPacket& pack) const override;

    // A member by its row name (nil when it holds nothing).
    Value member(std::string_view name) const;
    void setMember(std::string_view name, Value value);

    // Debug printing (through the silenced print) ----------------------------
    template <typename... Args>
    void check_print(const Args&... args) const;
    void print_value(std::string_view name, const Value& value, std::string prefix) const;
    void print_property(std::string prefix = "") const;

    mutable bool is_debug = false;
    const std::vector<StructRow>& struct_config() const { return _struct_config; }
    std::string describe() const override;

protected:
    StructBase() = default;

    // The constructor step of every record class: its hooks, then (given a
    // packet) the reading. A class calls it from its own constructor.
    void construct(native::NetPacket* pack);

    // Class hook run first: a class that wants its reading printed sets is_debug.
    virtual void init_debug() {}
    // Class hook run second: the row list.
    virtual void init_struct_config() { _struct_config.clear(); }

    std::vector<StructRow> _struct_config;

private:
    const StructRow* findRow(std::string_view name) const;
    void writeElement(native::NetPacket& pack, const StructRow& element, const Value& value) const;
    std::uint64_t countOf(const StructRow& row) const;
    static void logLine(const std::string& line);

    std::map<std::string, Value, std::less<>> members_;
};

namespace structbase_detail {
template <typename T>
T fromValue(const Value& v) {
    if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.isNil() ? std::string() : v.asString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.isBool() ? v.asBool() : (v.isNil() ? false : v.asInt64() != 0);
    } else if constexpr (std::is_integral_v<T>) {
        if (v.isNil()) return T{};
        if (v.isBool()) return static_cast<T>(v.asBool() ? 1 : 0);
        return v.isBigUnsigned() ? static_cast<T>(v.asUInt64()) : static_cast<T>(v.asInt64());
    } else {
        static_assert(std::is_floating_point_v<T>, "a bound member is an integer, bool, string or Value");
        return v.isNil() ? T{} : static_cast<T>(v.asDouble());
    }
}
}  // namespace structbase_detail

template <typename R, typename T>
StructRow StructBase::bind(StructRow r, T R::*member) {
    r.get = [member](const StructBase& b) { return Value(static_cast<const R&>(b).*member); };
    r.set = [member](StructBase& b, const Value& v) {
        static_cast<R&>(b).*member = structbase_detail::fromValue<T>(v);
    };
    return r;
}

template <typename... Args>
void StructBase::check_print(const Args&... args) const {
    if (!is_debug) return;
    std::string line;
    ((line += (line.empty() ? "" : " "), line += Value(args).toString()), ...);
    logLine(line);
}
