#include "gamecore/protocol/CatalogueModule.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "gamecore/protocol/ProtocolFuncMap.h"

namespace wire {

namespace {
FieldSpec withElement(FieldSpec::Kind kind, WireType type, ElementSpec element) {
    return FieldSpec(kind, type, std::make_shared<const ElementSpec>(std::move(element)));
}
}  // namespace

FieldSpec boolean() {
    return FieldSpec(FieldSpec::Kind::Boolean, WireType::Int8);
}
FieldSpec opt(WireType type) {
    return FieldSpec(FieldSpec::Kind::Optional, type);
}
FieldSpec noArg(WireType type) {
    return FieldSpec(FieldSpec::Kind::NoArg, type);
}
FieldSpec skip() {
    return FieldSpec(FieldSpec::Kind::Skip, WireType::Int32);
}
FieldSpec count(WireType type) {
    return FieldSpec(FieldSpec::Kind::Count, type);
}
FieldSpec list(ElementSpec element) {
    return withElement(FieldSpec::Kind::List, WireType::Int32, std::move(element));
}
FieldSpec list(WireType countType, ElementSpec element) {
    return withElement(FieldSpec::Kind::CountedList, countType, std::move(element));
}
FieldSpec toEnd(ElementSpec element) {
    return withElement(FieldSpec::Kind::ToEnd, WireType::Int32, std::move(element));
}
FieldSpec record() {
    return FieldSpec(FieldSpec::Kind::Record, WireType::Int32);
}
FieldSpec keyed(std::vector<KeyedMember> members) {
    return withElement(FieldSpec::Kind::Keyed, WireType::Int32, keys(std::move(members)));
}

ElementSpec records() {
    return ElementSpec{ElementSpec::Kind::Record, {}, {}};
}
ElementSpec plain(WireType type) {
    return ElementSpec{ElementSpec::Kind::Plain, {type}, {}};
}
ElementSpec tuple(std::vector<WireType> types) {
    return ElementSpec{ElementSpec::Kind::Tuple, std::move(types), {}};
}
ElementSpec keys(std::vector<KeyedMember> members) {
    return ElementSpec{ElementSpec::Kind::Keyed, {}, std::move(members)};
}

}  // namespace wire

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
    row_.logText = std::move(text);
    row_.logAfterWriting = true;
    return *this;
}
CatalogueModule::RowRef& CatalogueModule::RowRef::order(std::initializer_list<int> positions) {
    row_.order.clear();
    for (int p : positions) row_.order.push_back(static_cast<std::uint8_t>(p));
    return *this;
}

CatalogueModule::RowRef CatalogueModule::add(int sub, Direction direction, RowShape shape,
                                             std::initializer_list<FieldSpec> fields) {
    if (sub < 0 || sub > 255) throw std::logic_error(fmt::format("system {}: sub id {} is out of range", sys_, sub));
    ProtocolRow& row = rows_.emplace_back();
    row.sys = sys_;
    row.sub = static_cast<std::uint8_t>(sub);
    row.headerSub = row.sub;
    row.direction = direction;
    row.shape = shape;
    row.fields.assign(fields.begin(), fields.end());
    return RowRef(row);
}

CatalogueModule::RowRef CatalogueModule::enc(int sub, std::initializer_list<FieldSpec> fields) {
    return add(sub, Direction::ToServer, RowShape::Write, fields);
}
CatalogueModule::RowRef CatalogueModule::encDispatch(int sub) {
    return add(sub, Direction::ToServer, RowShape::DispatchFirst, {});
}
CatalogueModule::RowRef CatalogueModule::noEncoder(int sub, std::initializer_list<FieldSpec> fields) {
    return add(sub, Direction::ToServer, RowShape::Outside, fields);
}
CatalogueModule::RowRef CatalogueModule::dec(int sub, std::initializer_list<FieldSpec> fields) {
    return add(sub, Direction::ToClient, RowShape::Read, fields);
}
CatalogueModule::RowRef CatalogueModule::raw(int sub) {
    return add(sub, Direction::ToClient, RowShape::RawPass, {});
}
CatalogueModule::RowRef CatalogueModule::none(int sub) {
    return add(sub, Direction::ToClient, RowShape::NoValues, {});
}
CatalogueModule::RowRef CatalogueModule::lead(int sub, std::initializer_list<FieldSpec> fields) {
    return add(sub, Direction::ToClient, RowShape::LeadingPacket, fields);
}
CatalogueModule::RowRef CatalogueModule::drop(int sub, std::initializer_list<FieldSpec> fields) {
    return add(sub, Direction::ToClient, RowShape::ReadDrop, fields);
}
CatalogueModule::RowRef CatalogueModule::text(int sub) {
    return add(sub, Direction::ToClient, RowShape::TextTemplate, {});
}
CatalogueModule::RowRef CatalogueModule::noDecoder(int sub, std::initializer_list<FieldSpec> fields) {
    return add(sub, Direction::ToClient, RowShape::Outside, fields);
}

namespace {

[[noreturn]] void badRow(const ProtocolRow& row, std::string_view what) {
    throw std::logic_error(
        fmt::format("catalogue row ({}, {}) {}: {}", row.sys, row.sub, directionName(row.direction), what));
}

void checkElement(const ProtocolRow& row, const FieldSpec& f) {
    if (!f.element) badRow(row, "a list step without its element");
    const ElementSpec& e = *f.element;
    if ((e.kind == ElementSpec::Kind::Plain && e.types.size() != 1) ||
        (e.kind == ElementSpec::Kind::Tuple && e.types.empty()) ||
        (e.kind == ElementSpec::Kind::Keyed && e.members.empty())) {
        badRow(row, "an element without its types");
    }
}

void validate(const ProtocolRow& row) {
    using K = FieldSpec::Kind;
    if (row.shape == RowShape::Outside) return;
    if (row.direction == Direction::ToServer) {
        if (row.shape == RowShape::DispatchFirst) return;
        if (row.argumentsIgnored && !row.fields.empty()) badRow(row, "arguments ignored, but fields given");
        bool haveCount = false;
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            const FieldSpec& f = row.fields[i];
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
        return;
    }
    std::size_t values = 0;
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        const FieldSpec& f = row.fields[i];
        if (f.kind == K::CountedList) {
            if (row.shape != RowShape::Read || i + 1 != row.fields.size()) {
                badRow(row, "a decoder's counted list must be its last field");
            }
            checkElement(row, f);
            if (f.element->kind == ElementSpec::Kind::Record) badRow(row, "a decoder cannot read records");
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
    for (std::uint8_t at : row.order) {
        if (at >= values) badRow(row, "an order position beyond the values read");
    }
}

}  // namespace

std::vector<ProtocolRow> CatalogueModule::build(Direction direction) const {
    std::map<std::uint8_t, ProtocolRow> bySub;
    for (const ProtocolRow& row : rows_) {
        if (row.direction != direction) continue;
        validate(row);
        auto [it, inserted] = bySub.try_emplace(row.sub, row);
        if (!inserted) {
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

void CatalogueModule::install() const {
    auto client = std::make_shared<const SystemTable>(sys_, build(Direction::ToServer));
    auto server = std::make_shared<const SystemTable>(sys_, build(Direction::ToClient));
    protocol_func_map_client.assign(sys_, std::move(client));
    protocol_func_map_server.assign(sys_, std::move(server));
}
