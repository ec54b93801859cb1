#include "gamecore/struct/PlayerEntity.h"

namespace {

std::function<const PlayerEntity::PropertyTable&()>& tableSource() {
    static std::function<const PlayerEntity::PropertyTable&()> source;
    return source;
}

const Value kNil;

}  // namespace

PlayerEntity::PlayerEntity(native::NetPacket& pack, const PropertyTable& rows) {
    read(pack, rows);
}

PlayerEntity::PlayerEntity(native::NetPacket& pack) {
    static const PropertyTable kEmpty;
    const auto& source = tableSource();
    read(pack, source ? source() : kEmpty);
}

void PlayerEntity::setPropertyTableSource(std::function<const PropertyTable&()> source) {
    tableSource() = std::move(source);
}

void PlayerEntity::read(native::NetPacket& pack, const PropertyTable& rows) {
    for (const PlayerPropertyRow& row : rows) {
        Value v;
        if (row.type == "int") {
            v = Value(pack.readInt());
        } else if (row.type == "uint") {
            v = Value(pack.readUInt());
        } else if (row.type == "float") {
            v = Value(pack.readFloat());
        }
        properties[row.member] = std::move(v);
    }
}

const Value& PlayerEntity::get(std::string_view member) const {
    auto it = properties.find(member);
    return it == properties.end() ? kNil : it->second;
}
