// The one generic decoder of the catalogue.
#include <fmt/format.h>

#include <array>
#include <bit>
#include <deque>

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "native/net/ByteOrder.h"

namespace {

// Built on first use, so it can be set from other static initialisers whatever their order. It
// starts empty, which runDecoder tests before calling it.
TextTemplateDecoder& textTemplateDecoder() {
    static TextTemplateDecoder decoder;
    return decoder;
}

// The arguments of the messages being decoded, one per nesting level (a
// handler may decode a message of its own). Each keeps its value list's
// storage from message to message, so a message of fixed fields allocates
// nothing once the first few have passed (a string value still holds its own
// text), and the handler is given them where they were read.
class ValueLists {
public:
    // Claims the next free level for as long as it lives. Leases must end in the reverse order of
    // their creation, as scoped locals do, because the destructor just lowers the depth by one. A
    // copy would lower it twice, so copying is deleted.
    class Lease {
    public:
        Lease() : owner_(instance()) {
            // Depths 0 to 3 use the array; depth 4 is slot 0 of the deque and depth 5 is slot 1.
            if (owner_.depth_ < kShallow) {
                args_ = &owner_.shallow_[owner_.depth_];
            } else {
                const std::size_t deep = owner_.depth_ - kShallow;
                // One new slot is enough: the depth rises one at a time and deep slots are never
                // removed.
                if (owner_.deep_.size() <= deep) owner_.deep_.emplace_back();
                args_ = &owner_.deep_[deep];
            }
            // Raised after the slot exists: if emplace_back throws, no destructor runs for this
            // lease, and the depth must still be right.
            ++owner_.depth_;
            args_->values.clear();
            args_->packet = nullptr;
        }
        // Runs during unwinding too, so a failed read gives its level back. The packet belongs to
        // the caller, so its pointer must not outlast the message.
        ~Lease() {
            args_->values.clear();
            args_->packet = nullptr;
            --owner_.depth_;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<Value>& list() { return args_->values; }
        ProtocolArgs& args() { return *args_; }

    private:
        ValueLists& owner_;
        ProtocolArgs* args_;
    };

private:
    static ValueLists& instance() {
        static ValueLists lists;
        return lists;
    }
    // The levels a message and a message decoded by its handler use, in
    // place; deeper ones in a deque, where a new level never moves the
    // levels above.
    static constexpr std::size_t kShallow = 4;
    std::array<ProtocolArgs, kShallow> shallow_;
    std::deque<ProtocolArgs> deep_;
    // The number of live leases, which is also the index of the next free level.
    std::size_t depth_ = 0;
};

// Hands the handler the values read into the lease, with the packet when the
// row passes it on.
void dispatchValues(const ProtocolRow& row, ValueLists::Lease& lease, native::NetPacket* pack = nullptr) {
    lease.args().packet = pack;
    PacketDispatcher::dispather(row.sys, row.sub, lease.args());
}

// The bytes of a field of fixed width; 0 for a string (its width is in its text).
std::size_t fixedWidth(WireType type) {
    return type == WireType::String ? 0 : wireTypeMinBytes(type);
}

// One counted list: the count, then its elements, as two values.
void readCountedList(const FieldStep& f, native::NetPacket& pack, std::vector<Value>& values) {
    // Noted before the count is read, so that checkCount is given the place where the count field
    // starts.
    const std::size_t countAt = pack.position();
    Value countValue = readWireValue(pack, f.type);
    // A negative count is taken as an empty list, but the handler still sees the number as sent:
    // -1 gives the two values -1 and an empty list. A big unsigned count is never read as signed.
    const bool negative = !countValue.isBigUnsigned() && countValue.asInt64() < 0;
    const std::uint64_t n = negative ? 0 : countValue.asUInt64();
    const ListElement& element = *f.element;
    // The least one element can take: a string adds only its minimum, as its real length is not
    // known yet.
    std::size_t elementBytes = 0;
    if (element.kind == ListElement::Kind::Keyed) {
        for (const KeyedMember& m : element.members) elementBytes += wireTypeMinBytes(m.type);
    } else {
        for (WireType t : element.types) elementBytes += wireTypeMinBytes(t);
    }
    // Must stay ahead of the reserve below, which would otherwise allocate for whatever count the
    // packet carries.
    pack.checkCount(n, elementBytes, countAt);
    Value::List items;
    items.reserve(static_cast<std::size_t>(n));
    for (std::uint64_t i = 0; i < n; ++i) {
        switch (element.kind) {
            case ListElement::Kind::Plain:
                items.push_back(readWireValue(pack, element.types.front()));
                break;
            case ListElement::Kind::Tuple: {
                Value::List members;
                members.reserve(element.types.size());
                for (WireType t : element.types) members.push_back(readWireValue(pack, t));
                items.emplace_back(std::move(members));
                break;
            }
            case ListElement::Kind::Keyed: {
                Value::Map members;
                // Members are read in the order of element.members, so that order must match the
                // wire. If two shared a name, the later value would replace the earlier.
                for (const KeyedMember& m : element.members) members[m.name] = readWireValue(pack, m.type);
                items.emplace_back(std::move(members));
                break;
            }
            case ListElement::Kind::Record:
                break;
        }
    }
    // Both values are added only after the last element is read, so a list cut short adds neither.
    values.push_back(std::move(countValue));
    values.emplace_back(std::move(items));
}

// A run of fixed-width fields whose bytes are all there, from `at`.
void readFixedRun(const WireType* types, std::size_t count, const std::uint8_t* at, std::vector<Value>& values) {
    using native::byteorder::loadLE;
    // Nothing here checks the bytes left; the caller must have compared them with the step's
    // total. The widths added to `at` must match those in the plan: a uint8, an int32 and a float
    // take 1 + 4 + 4 = 9 bytes.
    for (std::size_t i = 0; i < count; ++i) {
        switch (types[i]) {
            case WireType::UInt8:
                values.emplace_back(at[0]);
                at += 1;
                break;
            case WireType::Int8:
                values.emplace_back(static_cast<std::int8_t>(at[0]));
                at += 1;
                break;
            case WireType::UInt16:
                values.emplace_back(loadLE<std::uint16_t>(at));
                at += 2;
                break;
            case WireType::Int16:
                // Loaded unsigned, then cast to bring back the sign: the bytes FF FF give -1.
                values.emplace_back(static_cast<std::int16_t>(loadLE<std::uint16_t>(at)));
                at += 2;
                break;
            case WireType::UInt32:
                values.emplace_back(loadLE<std::uint32_t>(at));
                at += 4;
                break;
            case WireType::Int32:
                values.emplace_back(static_cast<std::int32_t>(loadLE<std::uint32_t>(at)));
                at += 4;
                break;
            case WireType::Float:
                // Keeps the bits as they are, where a cast would convert the number: 0x3F800000
                // becomes 1.0.
                values.emplace_back(std::bit_cast<float>(loadLE<std::uint32_t>(at)));
                at += 4;
                break;
            case WireType::Int64:
                values.emplace_back(static_cast<std::int64_t>(loadLE<std::uint64_t>(at)));
                at += 8;
                break;
            case WireType::UInt64:
                values.emplace_back(loadLE<std::uint64_t>(at));
                at += 8;
                break;
            case WireType::String:
                break;  // never in a fixed run
        }
    }
}

void readFields(const ProtocolRow& row, const DecodePlan& plan, native::NetPacket& pack, std::vector<Value>& values) {
    // A counted list is counted as two here, so the reserve covers all the values of the row.
    values.reserve(plan.values);
    for (const DecodePlan::Step& step : plan.steps) {
        const WireType* types = plan.types.data() + step.field;
        if (step.count == 0) {
            const FieldStep& f = row.fields[step.field];
            if (f.kind == FieldStep::Kind::CountedList) {
                readCountedList(f, pack, values);
            } else {
                appendWireValue(values, pack, types[0]);
            }
        } else if (pack.remaining() >= step.bytes) {
            // readFixedRun works on the raw bytes and leaves the packet's position alone. Without
            // the skip after it, the next step would read the same bytes again.
            readFixedRun(types, step.count, pack.data().data() + pack.position(), values);
            pack.skip(step.bytes);
        } else {
            // Cut short: field by field, so that the error names the field it meets.
            for (std::size_t i = 0; i < step.count; ++i) appendWireValue(values, pack, types[i]);
        }
    }
}

void readFields(const ProtocolRow& row, native::NetPacket& pack, std::vector<Value>& values) {
    if (row.plan) {
        readFields(row, *row.plan, pack, values);
    } else {
        // A plan built here serves this one message and is not stored in the row. The temporary
        // pointer lives until the call returns, so the reference passed on stays valid.
        readFields(row, *compileDecodePlan(row), pack, values);
    }
}

}  // namespace

bool readsFields(const ProtocolRow& row) {
    return row.shape == RowShape::Read || row.shape == RowShape::LeadingPacket || row.shape == RowShape::ReadDrop;
}

// Joins neighbouring fixed-width fields into one step. For uint8, int32, string, uint16 the steps
// {field, count, bytes} are {0, 2, 5}, {2, 0, 0} and {3, 1, 2}: the string stands alone and ends
// the run before it.
std::shared_ptr<const DecodePlan> compileDecodePlan(const ProtocolRow& row) {
    auto plan = std::make_shared<DecodePlan>();
    plan->types.reserve(row.fields.size());
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        const FieldStep& f = row.fields[i];
        const bool list = f.kind == FieldStep::Kind::CountedList;
        const WireType type = f.kind == FieldStep::Kind::Boolean ? WireType::Int8 : f.type;
        // Every field gets an entry, even a list, whose entry is the type of its count. A step's
        // field number can then index both this vector and row.fields.
        plan->types.push_back(type);
        plan->values += list ? 2 : 1;
        const std::size_t width = list ? 0 : fixedWidth(type);
        const auto field = static_cast<std::uint16_t>(i);
        if (width == 0) {
            plan->steps.push_back({field, 0, 0});
        } else if (!plan->steps.empty() && plan->steps.back().count > 0) {
            ++plan->steps.back().count;
            plan->steps.back().bytes += static_cast<std::uint32_t>(width);
        } else {
            plan->steps.push_back({field, 1, static_cast<std::uint32_t>(width)});
        }
    }
    return plan;
}

// Where a shape reads fields, all of them are read before the handler is called, so it never sees
// half a message. Errors from the handler are caught by the guard inside dispather; errors from
// reading leave this function for the guard in do_game_logic.
void runDecoder(const ProtocolRow& row, native::NetPacket& pack) {
    if (!row.logText.empty()) Log::print(row.logText);
    switch (row.shape) {
        case RowShape::RawPass:
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs({}, &pack));
            return;
        case RowShape::NoValues:
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs());
            return;
        case RowShape::Read: {
            ValueLists::Lease lease;
            std::vector<Value>& values = lease.list();
            readFields(row, pack, values);
            if (row.order.empty()) {
                dispatchValues(row, lease);
                return;
            }
            // The reordered values need a level of their own, as the first is still their source.
            // Both stay held while the handler runs, so a message decoded inside it starts two
            // levels up.
            ValueLists::Lease orderedLease;
            std::vector<Value>& ordered = orderedLease.list();
            ordered.reserve(row.order.size());
            // An order of {2, 0} over [a, b, c] gives [c, a]. Positions count values, not fields,
            // so a counted list takes up two. Copying lets a position appear twice, and at()
            // throws for one that does not exist.
            for (std::uint8_t at : row.order) ordered.push_back(values.at(at));
            dispatchValues(row, orderedLease);
            return;
        }
        case RowShape::LeadingPacket: {
            ValueLists::Lease lease;
            readFields(row, pack, lease.list());
            dispatchValues(row, lease, &pack);
            return;
        }
        case RowShape::ReadDrop: {
            ValueLists::Lease lease;
            // The values are not passed on, but reading them still matters: a packet that is too
            // short throws here, and the handler is not called.
            readFields(row, pack, lease.list());
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs());
            return;
        }
        case RowShape::TextTemplate: {
            const TextTemplateDecoder& decoder = textTemplateDecoder();
            // Calling an empty std::function would throw as well, but with a text that does not
            // name the cause.
            if (!decoder) throw std::runtime_error("no text template decoder is installed");
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs(decoder(row, pack)));
            return;
        }
        default:
            throw std::logic_error("an encoder row reached the decoder");
    }
}

void setTextTemplateDecoder(TextTemplateDecoder decoder) {
    // Replaces the reader set before. Passing an empty function removes it, and later
    // text-template rows then throw in runDecoder.
    textTemplateDecoder() = std::move(decoder);
}
