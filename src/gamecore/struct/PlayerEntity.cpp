/*
 * Fills a map from member name to value by walking the rows in order, which must match the order
 * in the packet because the values carry no names.
 */
#include "gamecore/struct/PlayerEntity.h"

namespace {

// Lets get() return a reference even when the member is unknown.
const Value kNil;

}  // namespace

PlayerEntity::PlayerEntity(native::NetPacket& pack, const PropertyTable& rows) {
    for (const PlayerPropertyRow& row : rows) read(pack, row.member, row.type);
}

void PlayerEntity::read(native::NetPacket& pack, std::string_view member, std::string_view type) {
    Value v;
    if (type == "int") {
        v = Value(pack.readInt());
    } else if (type == "uint") {
        v = Value(pack.readUInt());
    } else if (type == "float") {
        v = Value(pack.readFloat());
    }
    // When two rows name the same member, both are read from the packet and the later value stays.
    auto it = properties.find(member);
    if (it == properties.end()) {
        properties.emplace(std::string(member), std::move(v));
    } else {
        it->second = std::move(v);
    }
}

const Value& PlayerEntity::get(std::string_view member) const {
    auto it = properties.find(member);
    return it == properties.end() ? kNil : it->second;
}
