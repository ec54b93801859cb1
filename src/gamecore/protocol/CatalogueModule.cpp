/*
 * Turns the short notation of the catalogue modules into checked protocol tables. The functions in
 * wire build the steps of a message body, the methods from enc to noDecoder each append one row
 * through add, and the returned RowRef adjusts that row in place. Nothing but the sub id's range
 * is checked while rows are being written, since their settings arrive later in the chain. The
 * rest waits for install, which has build validate and merge the rows of each direction and then
 * hands the two tables to the registries.
 */
#include "gamecore/protocol/CatalogueModule.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "gamecore/protocol/ProtocolFuncMap.h"

namespace wire {

namespace {
// The element sits behind a shared pointer to const, so copies of a step, and of the rows holding
// it, share one element that none of them can change.
FieldStep withElement(FieldStep::Kind kind, WireType type, ListElement element) {
    return FieldStep(kind, type, std::make_shared<const ListElement>(std::move(element)));
}
}  // namespace

FieldStep boolean() {
    return FieldStep(FieldStep::Kind::Boolean, WireType::Int8);
}
FieldStep opt(WireType type) {
    return FieldStep(FieldStep::Kind::Optional, type);
}
FieldStep noArg(WireType type) {
    return FieldStep(FieldStep::Kind::NoArg, type);
}
FieldStep fixed(WireType type, std::int64_t value) {
    FieldStep step(FieldStep::Kind::Fixed, type);
    step.fixedValue = value;
    return step;
}
FieldStep skip() {
    return FieldStep(FieldStep::Kind::Skip, WireType::Int32);
}
FieldStep count(WireType type) {
    return FieldStep(FieldStep::Kind::Count, type);
}
FieldStep list(ListElement element) {
    // Int32 is not the type of the count here: that type belongs to the count step, which validate
    // requires somewhere before this one.
    return withElement(FieldStep::Kind::List, WireType::Int32, std::move(element));
}
FieldStep list(WireType countType, ListElement element) {
    return withElement(FieldStep::Kind::CountedList, countType, std::move(element));
}
FieldStep toEnd(ListElement element) {
    return withElement(FieldStep::Kind::ToEnd, WireType::Int32, std::move(element));
}
FieldStep record() {
    return FieldStep(FieldStep::Kind::Record, WireType::Int32);
}
FieldStep recordRows(std::vector<WireType> fields) {
    // Shares the kind Record with record(); what sets the two apart is that this step carries an
    // element and record() leaves it unset.
    return withElement(FieldStep::Kind::Record, WireType::Int32, records(std::move(fields)));
}
FieldStep keyed(std::vector<KeyedMember> members) {
    return withElement(FieldStep::Kind::Keyed, WireType::Int32, keys(std::move(members)));
}

ListElement records() {
    return ListElement{ListElement::Kind::Record, {}, {}};
}
ListElement records(std::vector<WireType> fields) {
    return ListElement{ListElement::Kind::Record, std::move(fields), {}};
}
ListElement plain(WireType type) {
    return ListElement{ListElement::Kind::Plain, {type}, {}};
}
ListElement plainOrZero(WireType type) {
    ListElement e{ListElement::Kind::Plain, {type}, {}};
    e.zeroFill = true;
    return e;
}
ListElement tuple(std::vector<WireType> types) {
    return ListElement{ListElement::Kind::Tuple, std::move(types), {}};
}
ListElement keys(std::vector<KeyedMember> members) {
    return ListElement{ListElement::Kind::Keyed, {}, std::move(members)};
}

}  // namespace wire

// Each setting returns the same RowRef so that calls can be chained. The RowRef handed out by enc,
// dec and the like is a temporary, so a reference returned by a setting is good only until the end
// of that statement.
CatalogueModule::RowRef& CatalogueModule::RowRef::noCheck() {
    row_.withoutCheck = true;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::ignoresArgs() {
    row_.argumentsIgnored = true;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::packetArg() {
    row_.argumentToPacketStep = true;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::header(int otherSub) {
    row_.headerSub = static_cast<std::uint8_t>(otherSub);
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::log(std::string text) {
    row_.logText = std::move(text);
    row_.logAfterWriting = false;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::logAfter(std::string text) {
    // Shares its text field with log(), so of the two the one called last decides both the text
    // and the moment.
    row_.logText = std::move(text);
    row_.logAfterWriting = true;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::logArgs() {
    row_.logArguments = true;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::logCut() {
    row_.logCutArguments = true;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::checkAlways() {
    row_.checkInEveryBuild = true;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::logAfterSend(std::string text) {
    row_.logAfterSendText = std::move(text);
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::check(std::initializer_list<const char*> kinds) {
    // Set apart from the list itself, so check({}) still differs from a row on which check was not
    // called.
    row_.customCheck = true;
    row_.checkKinds.assign(kinds.begin(), kinds.end());
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::order(std::initializer_list<int> positions) {
    row_.order.clear();
    for (int p : positions) row_.order.push_back(static_cast<std::uint8_t>(p));
    return *this;
}

// Common path of all the row writers. The header's sub id starts out equal to the row's own and
// differs only after header() is called.
CatalogueModule::RowRef CatalogueModule::add(int sub, Direction direction, RowShape shape,
                                             std::initializer_list<FieldStep> fields) {
    // Tested while still an int: after the narrowing below, 256 would pass as sub id 0.
    if (sub < 0 || sub > 255) throw std::logic_error(fmt::format("system {}: sub id {} is out of range", sys_, sub));
    // A deque keeps references to its elements valid when more are appended at the end, so the
    // RowRef returned below still points at its row after later rows are added.
    ProtocolRow& row = rows_.emplace_back();
    row.sys = sys_;
    row.sub = static_cast<std::uint8_t>(sub);
    row.headerSub = row.sub;
    row.direction = direction;
    row.shape = shape;
    row.fields.assign(fields.begin(), fields.end());
    return RowRef(row);
}

CatalogueModule::RowRef CatalogueModule::enc(int sub, std::initializer_list<FieldStep> fields) {
    return add(sub, Direction::ToServer, RowShape::Write, fields);
}
CatalogueModule::RowRef CatalogueModule::encDispatch(int sub) {
    return add(sub, Direction::ToServer, RowShape::DispatchFirst, {});
}
CatalogueModule::RowRef CatalogueModule::noEncoder(int sub, std::initializer_list<FieldStep> fields) {
    return add(sub, Direction::ToServer, RowShape::Outside, fields);
}
CatalogueModule::RowRef CatalogueModule::dec(int sub, std::initializer_list<FieldStep> fields) {
    return add(sub, Direction::ToClient, RowShape::Read, fields);
}
CatalogueModule::RowRef CatalogueModule::raw(int sub) {
    return add(sub, Direction::ToClient, RowShape::RawPass, {});
}
CatalogueModule::RowRef CatalogueModule::none(int sub) {
    return add(sub, Direction::ToClient, RowShape::NoValues, {});
}
CatalogueModule::RowRef CatalogueModule::lead(int sub, std::initializer_list<FieldStep> fields) {
    return add(sub, Direction::ToClient, RowShape::LeadingPacket, fields);
}
CatalogueModule::RowRef CatalogueModule::drop(int sub, std::initializer_list<FieldStep> fields) {
    return add(sub, Direction::ToClient, RowShape::ReadDrop, fields);
}
CatalogueModule::RowRef CatalogueModule::text(int sub) {
    return add(sub, Direction::ToClient, RowShape::TextTemplate, {});
}
CatalogueModule::RowRef CatalogueModule::noDecoder(int sub, std::initializer_list<FieldStep> fields) {
    return add(sub, Direction::ToClient, RowShape::Outside, fields);
}

namespace {

[[noreturn]] void badRow(const ProtocolRow& row, std::string_view what) {
    throw std::logic_error(
        fmt::format("catalogue row ({}, {}) {}: {}", row.sys, row.sub, directionName(row.direction), what));
}

// Plain needs exactly one type, Tuple at least one type and Keyed at least one member. A Record
// element may have none, because records() leaves the layout to the caller.
void checkElement(const ProtocolRow& row, const FieldStep& f) {
    if (!f.element) badRow(row, "a list step without its element");
    const ListElement& e = *f.element;
    if ((e.kind == ListElement::Kind::Plain && e.types.size() != 1) ||
        (e.kind == ListElement::Kind::Tuple && e.types.empty()) ||
        (e.kind == ListElement::Kind::Keyed && e.members.empty())) {
        badRow(row, "an element without its types");
    }
}

// Throws on the first broken rule. Rows to the server are checked for how they take arguments,
// rows to the client for how many values they yield.
void validate(const ProtocolRow& row) {
    using K = FieldStep::Kind;
    if (row.shape == RowShape::Outside) return;
    if (row.direction == Direction::ToServer) {
        if (row.shape == RowShape::DispatchFirst) return;
        if (row.argumentsIgnored && !row.fields.empty()) badRow(row, "arguments ignored, but fields given");
        // True while a count still waits for its list. Other steps may stand between the two, but
        // each list uses up the count: count, list, list fails at the second list.
        bool haveCount = false;
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            const FieldStep& f = row.fields[i];
            if (f.kind == K::Optional && i + 1 != row.fields.size()) badRow(row, "an optional field that is not last");
            if (f.kind == K::Count) haveCount = true;
            if (f.kind == K::List) {
                if (!haveCount) badRow(row, "a list without a count before it");
                haveCount = false;
            }
            if (f.kind == K::List || f.kind == K::CountedList || f.kind == K::ToEnd || f.kind == K::Keyed) {
                checkElement(row, f);
            }
        }
        if (haveCount) badRow(row, "a count without its list");
        if (!row.order.empty()) {
            std::size_t taken = 0;
            for (const FieldStep& f : row.fields) {
                // A counted list takes two arguments, the count and the list. For the fields I32
                // and list(U16, plain(I32)) the sum is 1 + 2, so an order must name three
                // positions.
                if (f.takesArgument()) taken += f.kind == K::CountedList ? 2 : 1;
            }
            if (row.order.size() != taken) badRow(row, "an order that does not name one position per argument");
        }
        return;
    }
    std::size_t values = 0;
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        const FieldStep& f = row.fields[i];
        if (f.kind == K::CountedList) {
            // Only the Read shape may carry a counted list; rows written with lead() or drop() are
            // refused even when it comes last.
            if (row.shape != RowShape::Read || i + 1 != row.fields.size()) {
                badRow(row, "a decoder's counted list must be its last field");
            }
            checkElement(row, f);
            if (f.element->kind == ListElement::Kind::Record) badRow(row, "a decoder cannot read records");
            // The count and the list are passed on as separate values, so I32 followed by a
            // counted list yields three values, at positions 0 to 2.
            values += 2;
        } else if (f.kind == K::Scalar || f.kind == K::Boolean) {
            ++values;
        } else {
            badRow(row, "a decoder reads plain fields and one counted list only");
        }
    }
    if ((row.shape == RowShape::RawPass || row.shape == RowShape::NoValues || row.shape == RowShape::TextTemplate) &&
        !row.fields.empty()) {
        badRow(row, "this form reads no fields");
    }
    // Only the upper bound is tested, so a decoder's order may name fewer positions than there are
    // values. A row without fields yields no values and therefore accepts no order.
    for (std::uint8_t at : row.order) {
        if (at >= values) badRow(row, "an order position beyond the values read");
    }
}

}  // namespace

// Rows are validated before they are merged, so a broken row throws even when a later one would
// replace it. The map is keyed by sub id, which makes the result ascend by sub id whatever order
// the rows were written in.
std::vector<ProtocolRow> CatalogueModule::build(Direction direction) const {
    std::map<std::uint8_t, ProtocolRow> bySub;
    for (const ProtocolRow& row : rows_) {
        if (row.direction != direction) continue;
        validate(row);
        auto [it, inserted] = bySub.try_emplace(row.sub, row);
        if (!inserted) {
            // Worked out before the assignment, which overwrites the earlier row. The mark is set
            // only when both rows are entries; otherwise the later row replaces the earlier one
            // unmarked.
            const bool twice = it->second.isEntry() && row.isEntry();
            it->second = row;
            it->second.definedTwice = twice;
        }
    }
    std::vector<ProtocolRow> out;
    out.reserve(bySub.size());
    for (auto& [sub, row] : bySub) out.push_back(std::move(row));
    return out;
}

// Both tables are built before either is assigned, so a row that fails validation in one direction
// leaves both registries as they were for this system.
void CatalogueModule::install() const {
    auto client = std::make_shared<const SystemTable>(sys_, build(Direction::ToServer));
    auto server = std::make_shared<const SystemTable>(sys_, build(Direction::ToClient));
    protocol_func_map_client.assign(sys_, std::move(client));
    protocol_func_map_server.assign(sys_, std::move(server));
}
