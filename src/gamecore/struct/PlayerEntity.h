// Player properties: one value per row of the actor property table
// (Actor::GAMEOBJECT_PROPERTYS), rows in index order. A row names a member and
// one of "int", "uint" or "float" (32-bit signed, 32-bit unsigned, 32-bit
// float); a row with another text reads nothing and leaves its member empty
// (nil).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/Value.h"
#include "native/net/NetPacket.h"

struct PlayerPropertyRow {
    std::string member;
    std::string type;
};

class PlayerEntity {
public:
    using PropertyTable = std::vector<PlayerPropertyRow>;

    // Reads by the actor property table.
    explicit PlayerEntity(native::NetPacket& pack);
    // Reads by the given rows instead.
    PlayerEntity(native::NetPacket& pack, const PropertyTable& rows);

    // The member's value; nil for an unknown member or an empty one.
    const Value& get(std::string_view member) const;

    std::map<std::string, Value, std::less<>> properties;

private:
    void read(native::NetPacket& pack, std::string_view member, std::string_view type);
};
