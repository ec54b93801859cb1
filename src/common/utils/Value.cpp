/*
 * Holds a dynamically typed value in a variant: nil, boolean, signed or unsigned 64-bit integer,
 * double, string, list, map or record. The typed accessors return what is held or throw
 * ValueError, mostly through wrongKind, which puts the value's own text into the message. Lookups
 * with at build on those accessors and throw too, while find and size answer for any kind without
 * throwing. Text output and equality switch on the variant's index, so their case numbers depend
 * on the order of its alternatives and must change with it.
 */
#include "common/utils/Value.h"

#include <fmt/format.h>

#include <limits>
#include <type_traits>

#include "common/utils/StringEx.h"

namespace {

// Adapts a plain function to the WireRecord interface, so a caller can supply packet contents
// without writing a class of its own.
class FunctionRecord final : public WireRecord {
public:
    FunctionRecord(std::function<void(native::NetPacket&)> writer, std::string description)
        : writer_(std::move(writer)), description_(std::move(description)) {}
    void write_pack(native::NetPacket& pack) const override {
        // Calling an empty std::function throws std::bad_function_call; a record without a writer
        // adds nothing to the packet instead.
        if (writer_) writer_(pack);
    }
    std::string describe() const override { return description_; }

private:
    std::function<void(native::NetPacket&)> writer_;
    std::string description_;
};

}  // namespace

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
void Value::releaseStorage() noexcept {
    // Pins kFirstOwning to the string alternative, with a trivially destructible one just before
    // it. Reordering the variant so that this no longer holds stops the build.
    static_assert(std::is_same_v<std::variant_alternative_t<kFirstOwning, Variant>, std::string>);
    static_assert(std::is_trivially_destructible_v<std::variant_alternative_t<kFirstOwning - 1, Variant>>);
    // Switching to monostate destroys the held alternative and leaves the value nil.
    v_.emplace<std::monostate>();
}

Value::Value(RecordPtr record) noexcept {
    // A null pointer leaves the value nil rather than making an empty record, because appendText
    // calls describe on a record without a null check.
    if (record) v_ = std::move(record);
}

Value Value::record(std::function<void(native::NetPacket&)> writer, std::string description) {
    return Value(RecordPtr(std::make_shared<FunctionRecord>(std::move(writer), std::move(description))));
}

std::string_view Value::kindName(Kind kind) noexcept {
    switch (kind) {
        case Kind::Nil:
            return "nil";
        case Kind::Bool:
            return "boolean";
        case Kind::Integer:
            return "integer";
        case Kind::Double:
            return "double";
        case Kind::String:
            return "string";
        case Kind::List:
            return "list";
        case Kind::Map:
            return "map";
        case Kind::Record:
            return "record";
    }
    // Reached only for a number outside the enumerators; it gives the function a result on every
    // path.
    return "nil";
}

std::string_view Value::kindName() const noexcept {
    return kindName(kind());
}

// Coarser than kindName, using the type names of Lua: both number kinds read "number", while
// lists, maps and records read "table".
std::string_view Value::checkTypeName() const noexcept {
    switch (kind()) {
        case Kind::Nil:
            return "nil";
        case Kind::Bool:
            return "boolean";
        case Kind::Integer:
        case Kind::Double:
            return "number";
        case Kind::String:
            return "string";
        default:
            return "table";
    }
}

// Always throws, which is why the accessors can end with this call and have no return after it.
void Value::wrongKind(std::string_view wanted) const {
    std::string shown = toString();
    // Keeps a long list or map from flooding the message: at most 40 bytes of it are shown,
    // followed by "...".
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    throw ValueError(fmt::format("expected {}, got {} {}", wanted, kindName(), shown));
}

bool Value::asBool() const {
    if (const bool* b = std::get_if<bool>(&v_)) return *b;
    wrongKind("boolean");
}

int Value::asInt() const {
    const std::int64_t n = asInt64();
    // A number outside the range is refused rather than wrapped: 3000000000 throws.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        throw ValueError(fmt::format("integer {} does not fit a 32-bit int", n));
    }
    return static_cast<int>(n);
}

void Value::notInt64() const {
    // An unsigned number that ends up here is an integer but too large for the signed type, so it
    // gets a range message instead of a wrong-kind one.
    if (const auto* u = std::get_if<std::uint64_t>(&v_)) {
        throw ValueError(fmt::format("integer {} does not fit a signed 64-bit int", *u));
    }
    wrongKind("integer");
}

std::uint64_t Value::asUInt64() const {
    if (const auto* u = std::get_if<std::uint64_t>(&v_)) return *u;
    if (const auto* n = std::get_if<std::int64_t>(&v_)) {
        // Without this check the cast would turn -1 into 18446744073709551615.
        if (*n < 0) throw ValueError(fmt::format("integer {} does not fit an unsigned 64-bit int", *n));
        return static_cast<std::uint64_t>(*n);
    }
    wrongKind("integer");
}

// Both integer forms are accepted, and beyond 2^53 the conversion may round. The reverse is not
// offered: asUInt64 throws for a double, even for 3.0.
double Value::asDouble() const {
    if (const auto* d = std::get_if<double>(&v_)) return *d;
    if (const auto* n = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*n);
    if (const auto* u = std::get_if<std::uint64_t>(&v_)) return static_cast<double>(*u);
    wrongKind("number");
}

const std::string& Value::asString() const {
    if (const auto* s = std::get_if<std::string>(&v_)) return *s;
    wrongKind("string");
}

// The reference points into this value and is valid only while the value goes on holding that
// list.
const Value::List& Value::asList() const {
    if (const auto* l = std::get_if<Box<List>>(&v_)) return l->get();
    wrongKind("list");
}

Value::List& Value::asList() {
    if (auto* l = std::get_if<Box<List>>(&v_)) return l->get();
    wrongKind("list");
}

const Value::Map& Value::asMap() const {
    if (const auto* m = std::get_if<Box<Map>>(&v_)) return m->get();
    wrongKind("map");
}

Value::Map& Value::asMap() {
    if (auto* m = std::get_if<Box<Map>>(&v_)) return m->get();
    wrongKind("map");
}

const Value::RecordPtr& Value::asRecord() const {
    if (const auto* r = std::get_if<RecordPtr>(&v_)) return *r;
    wrongKind("record");
}

const Value& Value::at(std::size_t index) const {
    const List& list = asList();
    // Positions count from 0, so an index equal to the size is already out of range.
    if (index >= list.size()) {
        throw ValueError(fmt::format("position {} is beyond the list of {} values", index, list.size()));
    }
    return list[index];
}

const Value& Value::at(std::string_view key) const {
    const Map& map = asMap();
    auto it = map.find(key);
    // An absent key is an error here; find is the lookup for members that may be missing.
    if (it == map.end()) throw ValueError(fmt::format("the map has no member \"{}\"", key));
    return it->second;
}

// Null means either that this is no map or that the key is absent. Otherwise the pointer leads
// into the map itself, not to a copy.
const Value* Value::find(std::string_view key) const noexcept {
    const auto* m = std::get_if<Box<Map>>(&v_);
    if (!m) return nullptr;
    auto it = m->get().find(key);
    return it == m->get().end() ? nullptr : &it->second;
}

std::size_t Value::size() const noexcept {
    if (const auto* l = std::get_if<Box<List>>(&v_)) return l->get().size();
    if (const auto* m = std::get_if<Box<Map>>(&v_)) return m->get().size();
    if (const auto* s = std::get_if<std::string>(&v_)) return s->size();
    // Nil, booleans, numbers and records have no size and give 0.
    return 0;
}

// Appends to one shared string while it descends through lists and maps. `nested` is true for
// their members and puts quotes around strings: the string a alone prints as a, but a list holding
// it prints as ["a"].
void Value::appendText(std::string& out, bool nested) const {
    switch (v_.index()) {
        case 0:
            out += "nil";
            break;
        case 1:
            out += std::get<bool>(v_) ? "true" : "false";
            break;
        case 2:
            out += fmt::to_string(std::get<std::int64_t>(v_));
            break;
        case 3:
            out += fmt::to_string(std::get<std::uint64_t>(v_));
            break;
        case 4:
            out += stringEX::numberText(std::get<double>(v_));
            break;
        case 5:
            if (nested) {
                out += '"';
                out += std::get<std::string>(v_);
                out += '"';
            } else {
                out += std::get<std::string>(v_);
            }
            break;
        case 6: {
            out += '[';
            bool first = true;
            for (const Value& item : std::get<Box<List>>(v_).get()) {
                if (!first) out += ", ";
                first = false;
                item.appendText(out, true);
            }
            out += ']';
            break;
        }
        case 7: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : std::get<Box<Map>>(v_).get()) {
                if (!first) out += ", ";
                first = false;
                // Keys are written without quotes, unlike nested strings: a map with k holding the
                // string a prints as {k="a"}.
                out += key;
                out += '=';
                item.appendText(out, true);
            }
            out += '}';
            break;
        }
        default:
            out += "<" + std::get<RecordPtr>(v_)->describe() + ">";
            break;
    }
}

std::string Value::toString() const {
    std::string out;
    appendText(out, false);
    return out;
}

bool Value::operator==(const Value& other) const {
    // Numbers held in different alternatives are unequal even when they agree in value: a signed 1
    // equals neither an unsigned 1 nor the double 1.0.
    if (v_.index() != other.v_.index()) return false;
    switch (v_.index()) {
        case 0:
            return true;
        case 1:
            return std::get<bool>(v_) == std::get<bool>(other.v_);
        case 2:
            return std::get<std::int64_t>(v_) == std::get<std::int64_t>(other.v_);
        case 3:
            return std::get<std::uint64_t>(v_) == std::get<std::uint64_t>(other.v_);
        case 4:
            // Doubles follow the usual floating-point rules, so a value holding NaN does not equal
            // even itself.
            return std::get<double>(v_) == std::get<double>(other.v_);
        case 5:
            return std::get<std::string>(v_) == std::get<std::string>(other.v_);
        case 6:
            // Compares the lengths and then the members through this same operator, so nested
            // lists and maps are compared in depth.
            return std::get<Box<List>>(v_).get() == std::get<Box<List>>(other.v_).get();
        case 7:
            return std::get<Box<Map>>(v_).get() == std::get<Box<Map>>(other.v_).get();
        default:
            // Compares the pointers, not the contents: two records are equal only when both values
            // refer to the same object.
            return std::get<RecordPtr>(v_) == std::get<RecordPtr>(other.v_);
    }
}
