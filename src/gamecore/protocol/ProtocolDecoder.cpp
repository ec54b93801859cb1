// The one generic decoder of the catalogue.
#include <fmt/format.h>

#include <deque>

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolCodec.h"

namespace {

TextTemplateDecoder& textTemplateDecoder() {
    static TextTemplateDecoder decoder;
    return decoder;
}

// The value lists of the messages being decoded, one per nesting level (a
// handler may decode a message of its own). Each list keeps its storage from
// message to message, so a message of fixed fields allocates nothing once the
// first few have passed (a string value still holds its own text).
class ValueLists {
public:
    class Lease {
    public:
        Lease() : owner_(instance()) {
            if (owner_.lists_.size() <= owner_.depth_) owner_.lists_.emplace_back();
            list_ = &owner_.lists_[owner_.depth_++];
            list_->clear();
        }
        ~Lease() {
            list_->clear();
            --owner_.depth_;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<Value>& list() { return *list_; }

    private:
        ValueLists& owner_;
        std::vector<Value>* list_;
    };

private:
    static ValueLists& instance() {
        static ValueLists lists;
        return lists;
    }
    // A deque: a deeper level's list never moves the lists of the levels above.
    std::deque<std::vector<Value>> lists_;
    std::size_t depth_ = 0;
};

// Hands the handler the values of `list` without copying them; the list gets
// its storage back afterwards.
void dispatchValues(const ProtocolRow& row, std::vector<Value>& list, native::NetPacket* pack = nullptr) {
    ProtocolArgs args(std::move(list), pack);
    PacketDispatcher::dispather(row.sys, row.sub, args);
    list = std::move(args.values);
}

void readFields(const ProtocolRow& row, native::NetPacket& pack, std::vector<Value>& values) {
    for (const FieldStep& f : row.fields) {
        if (f.kind != FieldStep::Kind::CountedList) {
            appendWireValue(values, pack, f.kind == FieldStep::Kind::Boolean ? WireType::Int8 : f.type);
            continue;
        }
        const std::size_t countAt = pack.position();
        Value countValue = readWireValue(pack, f.type);
        const bool negative = !countValue.isBigUnsigned() && countValue.asInt64() < 0;
        const std::uint64_t n = negative ? 0 : countValue.asUInt64();
        const ListElement& element = *f.element;
        std::size_t elementBytes = 0;
        if (element.kind == ListElement::Kind::Keyed) {
            for (const KeyedMember& m : element.members) elementBytes += wireTypeMinBytes(m.type);
        } else {
            for (WireType t : element.types) elementBytes += wireTypeMinBytes(t);
        }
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
                    for (const KeyedMember& m : element.members) members[m.name] = readWireValue(pack, m.type);
                    items.emplace_back(std::move(members));
                    break;
                }
                case ListElement::Kind::Record:
                    break;
            }
        }
        values.push_back(std::move(countValue));
        values.emplace_back(std::move(items));
    }
}

}  // namespace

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
            if (!row.order.empty()) {
                std::vector<Value> ordered;
                ordered.reserve(row.order.size());
                for (std::uint8_t at : row.order) ordered.push_back(values.at(at));
                values = std::move(ordered);
            }
            dispatchValues(row, values);
            return;
        }
        case RowShape::LeadingPacket: {
            ValueLists::Lease lease;
            readFields(row, pack, lease.list());
            dispatchValues(row, lease.list(), &pack);
            return;
        }
        case RowShape::ReadDrop: {
            ValueLists::Lease lease;
            readFields(row, pack, lease.list());
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs());
            return;
        }
        case RowShape::TextTemplate: {
            const TextTemplateDecoder& decoder = textTemplateDecoder();
            if (!decoder) throw std::runtime_error("no text template decoder is installed");
            PacketDispatcher::dispather(row.sys, row.sub, ProtocolArgs(decoder(row, pack)));
            return;
        }
        default:
            throw std::logic_error("an encoder row reached the decoder");
    }
}

void setTextTemplateDecoder(TextTemplateDecoder decoder) {
    textTemplateDecoder() = std::move(decoder);
}
