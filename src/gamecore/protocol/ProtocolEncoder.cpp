// The one generic encoder of the catalogue.
#include <fmt/format.h>

#include "common/Log.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "native/net/Framing.h"

namespace {

using wirecodec::integerBits;

// Stands in for an argument, tuple member or keyed member that was not given. It lives as long as
// the program, so argAt can return a reference to it.
const Value kMissing;

// A request body never grows beyond what a frame may carry.
constexpr std::size_t kMaxPacketBytes = native::framing::kDefaultMaxFrameBytes;

// Gives a reference into args, or to kMissing for a position past the end, so a short argument
// list is never read out of bounds. The reference holds only while the vector lives unchanged.
const Value& argAt(const std::vector<Value>& args, std::size_t index) {
    return index < args.size() ? args[index] : kMissing;
}

// Runs after each list element and after each step of a row, so a huge count stops soon after the
// limit is passed instead of filling memory first. A size equal to the limit still passes.
void checkSize(const native::NetPacket& pack) {
    if (pack.size() > kMaxPacketBytes) {
        throw EncodeError(fmt::format("the message grows beyond {} bytes", kMaxPacketBytes));
    }
}

// Writes the elements of one list; a count field, if there is one, has been written before. With
// wholeList the count is ignored and every item goes out. Otherwise exactly count elements do, and
// surplus items are not sent: a count of 2 with a list of 5 writes the first two.
void writeElements(native::NetPacket& pack, const ListElement& element, const Value& list, std::uint64_t count,
                   bool wholeList) {
    static const Value::List kNoItems;
    if (!list.isList()) {
        // With a count of 0 nothing is read from the argument, so its kind does not matter. A
        // whole list has no count to say that it is empty and goes on to the check below.
        if (!wholeList && count == 0) return;
        // A list of values that go out as 0 where missing may be left out.
        if (!(element.zeroFill && list.isNil())) {
            throw EncodeError(fmt::format("the list argument is a {}", list.kindName()));
        }
    }
    // A value that is no list gets here only as nil with zeroFill. As a whole list it then writes
    // nothing; with a count of 3 it writes three missing values.
    const Value::List& items = list.isList() ? list.asList() : kNoItems;
    const std::uint64_t n = wholeList ? items.size() : count;
    for (std::uint64_t i = 0; i < n; ++i) {
        if (i >= items.size() && element.zeroFill) {
            writeWireValue(pack, element.types.front(), kMissing);
            // The check is repeated here because continue skips the one at the end of the loop,
            // and a large count over a short list runs through this branch.
            checkSize(pack);
            continue;
        }
        // Otherwise a count above its list is refused whatever the elements
        // are: no element is made up (a 0 the sender never gave would go out
        // as data).
        if (i >= items.size()) {
            throw EncodeError(
                fmt::format("element {} is missing: the list holds {} for a count of {}", i + 1, items.size(), count));
        }
        const Value& item = items[i];
        switch (element.kind) {
            case ListElement::Kind::Record:
                if (!item.isRecord()) {
                    throw EncodeError(
                        fmt::format("element {} of the list is a {}, not a record", i + 1, item.kindName()));
                }
                // The record writes its own layout; element.types plays no part in it.
                item.asRecord()->write_pack(pack);
                break;
            case ListElement::Kind::Plain:
                writeWireValue(pack, element.types.front(), item);
                break;
            case ListElement::Kind::Tuple: {
                if (!item.isList()) {
                    throw EncodeError(
                        fmt::format("element {} of the list is a {}, not a tuple", i + 1, item.kindName()));
                }
                const Value::List& members = item.asList();
                // The declared types drive the loop, not the tuple's length. With three types, a
                // tuple of two members has its third field written from kMissing, and a fourth
                // member would not be sent.
                for (std::size_t j = 0; j < element.types.size(); ++j) {
                    writeWireValue(pack, element.types[j], j < members.size() ? members[j] : kMissing);
                }
                break;
            }
            case ListElement::Kind::Keyed: {
                if (!item.isMap()) {
                    throw EncodeError(
                        fmt::format("element {} of the list is a {}, not a keyed element", i + 1, item.kindName()));
                }
                // Members go out in the declared order, whatever order the map has. A declared
                // name the map lacks is written from kMissing, and a name that is not declared is
                // not sent.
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

// The largest count a count field of the type can carry.
std::uint64_t maxCount(WireType type) {
    switch (type) {
        case WireType::UInt8:
            return 0xFF;
        case WireType::Int8:
            return 0x7F;
        case WireType::UInt16:
            return 0xFFFF;
        case WireType::Int16:
            return 0x7FFF;
        case WireType::UInt32:
            return 0xFFFFFFFFu;
        case WireType::Int32:
            return 0x7FFFFFFF;
        case WireType::UInt64:
            return ~std::uint64_t{0};
        // Int64 ends up here and gets the largest signed 64-bit value.
        default:
            return 0x7FFFFFFFFFFFFFFF;
    }
}

// A count is written as the caller gives it, and exactly that many elements
// follow. A count its field cannot carry (300 in a uint8) would go out cut
// (as 44) and the receiver would read a list other than the one sent, so it
// is refused, and so is a negative count.
std::uint64_t checkedCount(WireType type, const Value& count) {
    const std::uint64_t bits = integerBits(count, type);
    // For every type but UInt64 the top bit is read as a sign. The limits catch the rest: 40000 in
    // an int16 count is above 0x7FFF and is refused.
    const bool negative = type != WireType::UInt64 && static_cast<std::int64_t>(bits) < 0;
    if (negative || bits > maxCount(type)) {
        throw EncodeError(
            fmt::format("a count of {} does not fit its {} count field", count.toString(), wireTypeName(type)));
    }
    return bits;
}

// Whether an integer argument fits its field without being cut.
bool fitsField(WireType type, const Value& v) {
    // Text, booleans and missing values are not judged here and count as fitting.
    if (!v.isInteger()) return true;
    // Asked before asInt64, so that the signed comparisons below never see such a value.
    if (v.isBigUnsigned()) return type == WireType::UInt64;
    const std::int64_t n = v.asInt64();
    switch (type) {
        case WireType::UInt8:
            return n >= 0 && n <= 0xFF;
        case WireType::Int8:
            return n >= -0x80 && n <= 0x7F;
        case WireType::UInt16:
            return n >= 0 && n <= 0xFFFF;
        case WireType::Int16:
            return n >= -0x8000 && n <= 0x7FFF;
        case WireType::UInt32:
            return n >= 0 && n <= 0xFFFFFFFFll;
        case WireType::Int32:
            return n >= -0x80000000ll && n <= 0x7FFFFFFFll;
        case WireType::UInt64:
            return n >= 0;
        default:
            return true;
    }
}

// An optional field is left out for a missing value and for false.
bool givenOptional(const Value& v) {
    // An integer 0 is neither nil nor false, so it is written.
    return !v.isNil() && !(v.isBool() && !v.asBool());
}

// Lists the expected type of each argument and hands the list over in one call. A mismatch is only
// logged there; the encoder goes on to write the message.
void checkArguments(const ProtocolRow& row, const std::vector<Value>& args) {
    std::vector<protocol_func_map::ParamCheck> checks;
    // The row's own kinds replace those derived from its fields. Kind i is checked against
    // argument i, and wide stays off, so text does not pass for a number.
    if (row.customCheck) {
        for (std::size_t i = 0; i < row.checkKinds.size(); ++i) {
            checks.push_back({i < args.size() ? &args[i] : nullptr, row.checkKinds[i], false});
        }
        protocol_func_map::check_param_type(checks);
        return;
    }
    std::size_t a = 0;
    // The entry points into args, so checks must not outlive it. An argument past the end goes in
    // as a null pointer, which the check refuses. The position moves on with each entry and has to
    // stay in step with writeField.
    auto entry = [&](std::string_view type, bool wide = false) {
        checks.push_back({a < args.size() ? &args[a] : nullptr, type, wide});
        ++a;
    };
    auto scalar = [&](WireType t) {
        entry(t == WireType::String ? "string" : "number", t == WireType::Int64 || t == WireType::UInt64);
    };
    for (const FieldStep& f : row.fields) {
        switch (f.kind) {
            case FieldStep::Kind::Scalar:
            case FieldStep::Kind::Count:
                scalar(f.type);
                break;
            case FieldStep::Kind::Boolean:
                entry("boolean");
                break;
            case FieldStep::Kind::Fixed:
                // The caller still passes an argument at this place and it is checked, although
                // writeField sends the row's fixed value instead.
                scalar(f.type);
                break;
            case FieldStep::Kind::Optional:
                if (a < args.size() && givenOptional(args[a])) {
                    scalar(f.type);
                } else {
                    // An optional argument that is not given needs no check but still holds its
                    // place; without this step the later fields would be checked against the wrong
                    // arguments.
                    ++a;
                }
                break;
            case FieldStep::Kind::NoArg:
                break;
            case FieldStep::Kind::Skip:
                ++a;
                break;
            case FieldStep::Kind::CountedList:
                // Two arguments belong to this step, the count and then the list.
                scalar(f.type);
                entry("table");
                break;
            case FieldStep::Kind::List:
            case FieldStep::Kind::ToEnd:
            case FieldStep::Kind::Record:
            case FieldStep::Kind::Keyed:
                entry("table");
                break;
        }
    }
    protocol_func_map::check_param_type(checks);
}

std::string argumentText(const std::vector<Value>& args) {
    std::string out;
    for (const Value& v : args) {
        if (!out.empty()) out += ' ';
        out += v.toString();
    }
    return out;
}

// Names each integer argument of a scalar field that the field cuts.
void logCutArguments(const ProtocolRow& row, const std::vector<Value>& args) {
    std::size_t a = 0;
    for (const FieldStep& f : row.fields) {
        // Steps without an argument must not move the position, or the later arguments would be
        // matched to the wrong fields.
        if (!f.takesArgument()) continue;
        const std::size_t at = a;
        // A counted list takes two places: for a scalar, a counted list and a scalar the positions
        // are 0, 1 and 3.
        a += f.kind == FieldStep::Kind::CountedList ? 2 : 1;
        if (f.kind != FieldStep::Kind::Scalar || at >= args.size()) continue;
        if (!fitsField(f.type, args[at])) {
            Log::release_print(fmt::format("({}, {}) argument {} = {} does not fit its {} field and is cut to it",
                                           row.sys, row.sub, at + 1, args[at].toString(), wireTypeName(f.type)));
        }
    }
}

// Writes one step of a row from the arguments, `a` the next argument to take
// and `pendingCount` the last count written.
void writeField(native::NetPacket& pack, const FieldStep& f, const std::vector<Value>& args, std::size_t& a,
                std::uint64_t& pendingCount) {
    switch (f.kind) {
        case FieldStep::Kind::Scalar:
            writeWireValue(pack, f.type, argAt(args, a++));
            break;
        case FieldStep::Kind::Boolean:
            // A boolean travels as one int8.
            writeWireValue(pack, WireType::Int8, argAt(args, a++));
            break;
        case FieldStep::Kind::Optional: {
            const Value& v = argAt(args, a++);
            if (givenOptional(v)) writeWireValue(pack, f.type, v);
            break;
        }
        case FieldStep::Kind::Fixed:
            // The argument's place is used up but its value is not read.
            ++a;
            writeWireValue(pack, f.type, Value(f.fixedValue));
            break;
        case FieldStep::Kind::NoArg:
            writeWireValue(pack, f.type, kMissing);
            break;
        case FieldStep::Kind::Skip:
            ++a;
            break;
        case FieldStep::Kind::Count:
        case FieldStep::Kind::CountedList: {
            const Value& c = argAt(args, a++);
            // Checked before anything is written. The count is kept for a later List step, which
            // may follow after other fields: a count of 3 here makes that step write three
            // elements.
            pendingCount = checkedCount(f.type, c);
            writeWireValue(pack, f.type, c);
            if (f.kind == FieldStep::Kind::CountedList) {
                writeElements(pack, *f.element, argAt(args, a++), pendingCount, false);
            }
            break;
        }
        case FieldStep::Kind::List:
            writeElements(pack, *f.element, argAt(args, a++), pendingCount, false);
            break;
        case FieldStep::Kind::ToEnd:
            // No count goes out with this list; every item is written.
            writeElements(pack, *f.element, argAt(args, a++), 0, true);
            break;
        case FieldStep::Kind::Record: {
            const Value& r = argAt(args, a++);
            // An argument that is no record, a missing one included, writes nothing.
            if (r.isRecord()) r.asRecord()->write_pack(pack);
            break;
        }
        case FieldStep::Kind::Keyed: {
            const Value& m = argAt(args, a++);
            // A missing argument is no map either and is refused here.
            if (!m.isMap()) throw EncodeError(fmt::format("the keyed argument is a {}", m.kindName()));
            for (const KeyedMember& member : f.element->members) {
                const Value* v = m.find(member.name);
                writeWireValue(pack, member.type, v ? *v : kMissing);
            }
            break;
        }
    }
}

}  // namespace

// Runs one row: reorder, check, log, then write and send. If a step throws, the packet is released
// by its unique_ptr and nothing is sent, so a half-written message never goes out.
void runEncoder(const ProtocolRow& row, const std::vector<Value>& callerArgs) {
    // Arguments in another order: the fields take the caller's arguments at
    // the row's positions.
    std::vector<Value> reordered;
    if (!row.order.empty()) {
        reordered.reserve(row.order.size());
        // Positions count from 0: an order of {2, 0} turns the arguments (x, y, z) into (z, x). A
        // position past the end yields kMissing.
        for (std::uint8_t at : row.order) reordered.push_back(argAt(callerArgs, at));
    }
    const std::vector<Value>& args = row.order.empty() ? callerArgs : reordered;
    // withoutCheck wins over checkInEveryBuild.
    if (!row.withoutCheck) {
#ifdef NDEBUG
        if (row.checkInEveryBuild) checkArguments(row, args);
#else
        checkArguments(row, args);
#endif
    }
    if (row.logCutArguments) logCutArguments(row, args);
    // The first argument goes straight to the dispatcher under the row's ids. No packet is made,
    // and the row's log texts are not used.
    if (row.shape == RowShape::DispatchFirst) {
        PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs({argAt(args, 0)}));
        return;
    }
    // The arguments appear in the caller's order, not the row's. With logArguments the line holds
    // at least the separating space, so it is printed even when logText is empty.
    const std::string logLine =
        row.logArguments ? fmt::format("{} {}", row.logText, argumentText(callerArgs)) : row.logText;
    if (!logLine.empty() && !row.logAfterWriting) Log::print(logLine);

    std::unique_ptr<native::NetPacket> pack = NetManager::instance().get_NetPacket(row.sys, row.headerSub);
    // Without a packet the call ends quietly, though a line logged before writing is already out.
    if (!pack) return;

    if (!row.argumentsIgnored) {
        std::size_t a = 0;
        std::uint64_t pendingCount = 0;
        std::size_t field = 0;
        for (const FieldStep& f : row.fields) {
            // Skip steps write nothing and are not counted, so the number in an error is the
            // field's place in the row's layout, from 1.
            if (f.kind != FieldStep::Kind::Skip) ++field;
            // Errors from the codec or from a record's write_pack are caught as well and leave as
            // EncodeError with the field's place. The size check stands outside, so its error
            // carries no place.
            try {
                writeField(*pack, f, args, a, pendingCount);
            } catch (const std::exception& e) {
                // The field by its place and type, never by its value (a
                // value may be a player's text or a gift code).
                throw EncodeError(fmt::format("field {} ({}): {}", field, fieldStepText(f), e.what()));
            }
            checkSize(*pack);
        }
    }

    // Reached only when every step was written; the line still comes before the send.
    if (!logLine.empty() && row.logAfterWriting) Log::print(logLine);
    NetManager::instance().send_packet(*pack);
    if (!row.logAfterSendText.empty()) Log::print(row.logAfterSendText);
}
