// The dynamic value that crosses the message catalogue: the arguments of
// PacketDispatcher::send_protocol and the values a decoder hands a handler.
//
// Kinds: nil, bool, integer, double, string, list, map and record. Integers
// are exact over the whole signed and unsigned 64-bit range (an integer
// holds either an int64_t or, above INT64_MAX, a uint64_t), so entity handles,
// role ids and item series pass unchanged from the packet to the model and
// back. Feature code converts to typed fields at once through the typed
// accessors, which throw ValueError with a clear text on a wrong kind or an
// out-of-range number.
//
// A record is anything that can write its own fields into a packet
// (WireRecord): the wire records on StructBase, or an ad-hoc record made
// from a function with Value::record.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace native {
class NetPacket;
}

// A wrong kind or an out-of-range number asked of a Value.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record that writes its own fields into a packet.
class WireRecord {
public:
    virtual ~WireRecord() = default;
    virtual void write_pack(native::NetPacket& pack) const = 0;
    // A short text for logs.
    virtual std::string describe() const { return "record"; }
};

class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;
    using RecordPtr = std::shared_ptr<const WireRecord>;

    enum class Kind : std::uint8_t { Nil, Bool, Integer, Double, String, List, Map, Record };

    Value() noexcept = default;
    // Out of line: keeps the variant's copies and moves in one place.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    // Inline for the kinds that own nothing (nil, bool, the integers,
    // double): a decoded message drops most of its values that way, without a
    // call. The others release what they own out of line.
    ~Value() {
        if (ownsStorage()) releaseStorage();
        // What the release leaves, told to the compiler, so that the
        // variant's own destruction that follows reduces to nothing.
        if (ownsStorage()) __builtin_unreachable();
    }
    Value(std::nullptr_t) noexcept {}
    Value(bool b) noexcept : v_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T n)
    noexcept : v_(integerVariant(n)) {}
    Value(double d) noexcept : v_(d) {}
    Value(float f) noexcept : v_(static_cast<double>(f)) {}
    Value(const char* s) : v_(std::string(s ? s : "")) {}
    Value(std::string s) noexcept : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(List list) : v_(Box<List>(std::move(list))) {}
    Value(Map map) : v_(Box<Map>(std::move(map))) {}
    Value(RecordPtr record) noexcept;

    static Value list(std::initializer_list<Value> items) { return Value(List(items)); }
    static Value map(std::initializer_list<std::pair<const std::string, Value>> items) { return Value(Map(items)); }
    // An ad-hoc record whose writer is the given function.
    static Value record(std::function<void(native::NetPacket&)> writer, std::string description = "record");

    Kind kind() const noexcept {
        switch (v_.index()) {
            case 0:
                return Kind::Nil;
            case 1:
                return Kind::Bool;
            case 2:
            case 3:
                return Kind::Integer;
            case 4:
                return Kind::Double;
            case 5:
                return Kind::String;
            case 6:
                return Kind::List;
            case 7:
                return Kind::Map;
            default:
                return Kind::Record;
        }
    }
    // "nil", "boolean", "integer", "double", "string", "list", "map", "record".
    std::string_view kindName() const noexcept;
    static std::string_view kindName(Kind kind) noexcept;

    bool isNil() const noexcept { return kind() == Kind::Nil; }
    bool isBool() const noexcept { return kind() == Kind::Bool; }
    bool isInteger() const noexcept { return kind() == Kind::Integer; }
    bool isDouble() const noexcept { return kind() == Kind::Double; }
    bool isNumber() const noexcept { return isInteger() || isDouble(); }
    bool isString() const noexcept { return kind() == Kind::String; }
    bool isList() const noexcept { return kind() == Kind::List; }
    bool isMap() const noexcept { return kind() == Kind::Map; }
    bool isRecord() const noexcept { return kind() == Kind::Record; }
    // An integer above INT64_MAX (held as uint64_t).
    bool isBigUnsigned() const noexcept { return std::holds_alternative<std::uint64_t>(v_); }

    // The typed accessors: each throws ValueError on another kind; the
    // integer ones also when the number does not fit the asked type.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const {
        if (const auto* n = std::get_if<std::int64_t>(&v_)) return *n;
        notInt64();
    }
    std::uint64_t asUInt64() const;
    // An integer or a double, as a double (an integer beyond 2^53 rounds).
    double asDouble() const;
    const std::string& asString() const;
    const List& asList() const;
    List& asList();
    const Map& asMap() const;
    Map& asMap();
    const RecordPtr& asRecord() const;

    // List element (throws on another kind or a position out of range).
    const Value& at(std::size_t index) const;
    // Map member (throws on another kind or a missing key).
    const Value& at(std::string_view key) const;
    // Map member, or nullptr when the value is no map or lacks the key.
    const Value* find(std::string_view key) const noexcept;
    // Elements of a list, members of a map, bytes of a string; 0 otherwise.
    std::size_t size() const noexcept;

    // The kind names the encoders' argument check uses: "nil", "boolean",
    // "number", "string", "table".
    std::string_view checkTypeName() const noexcept;

    // A readable text for logs: numbers exact (doubles in their shortest
    // form), a string as itself at the top level and quoted inside a list
    // or map, lists as [a, b], maps as {k=v, ...}, records by their describe().
    std::string toString() const;

    bool operator==(const Value& other) const;

private:
    // Deep-copying owner, so that a Value list or map has value semantics.
    template <typename T>
    class Box {
    public:
        explicit Box(T value) : p_(std::make_unique<T>(std::move(value))) {}
        Box(const Box& other) : p_(std::make_unique<T>(*other.p_)) {}
        Box(Box&&) noexcept = default;
        Box& operator=(const Box& other) {
            if (this != &other) p_ = std::make_unique<T>(*other.p_);
            return *this;
        }
        Box& operator=(Box&&) noexcept = default;
        T& get() { return *p_; }
        const T& get() const { return *p_; }

    private:
        std::unique_ptr<T> p_;
    };

    using Variant =
        std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Box<List>, Box<Map>, RecordPtr>;
    // An integer as it is held: int64_t up to INT64_MAX, uint64_t above.
    template <std::integral T>
    static Variant integerVariant(T n) noexcept {
        if constexpr (std::is_signed_v<T>) {
            return Variant(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(n));
        } else {
            const auto u = static_cast<std::uint64_t>(n);
            if (u > static_cast<std::uint64_t>(INT64_MAX)) return Variant(std::in_place_type<std::uint64_t>, u);
            return Variant(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(u));
        }
    }

    // The alternatives from the string on own memory; those before it are
    // trivially destroyed.
    static constexpr std::size_t kFirstOwning = 5;
    bool ownsStorage() const noexcept { return v_.index() >= kFirstOwning; }
    // Releases what the value owns and leaves it nil.
    void releaseStorage() noexcept;

    void appendText(std::string& out, bool nested) const;
    [[noreturn]] void wrongKind(std::string_view wanted) const;
    // asInt64 of a value that holds no int64_t.
    [[noreturn]] void notInt64() const;

    Variant v_;
};

using ValueList = Value::List;
using ValueMap = Value::Map;
