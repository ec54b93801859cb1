// Player properties: one value per row of the actor property table of the
// entity configuration, rows in index order. A row names a member and one of
// "int", "uint" or "float" (32-bit signed, 32-bit unsigned, 32-bit float); a
// row with another text reads nothing and leaves its member empty (nil).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/protocol/Value.h"
#include "native/net/NetPacket.h"

struct PlayerPropertyRow {
    std::string member;
    std::string type;
};

class PlayerEntity {
public:
    using PropertyTable = std::vector<PlayerPropertyRow>;

    PlayerEntity(native::NetPacket& pack, const PropertyTable& rows);
    // Reads by the property table the entity configuration installed.
    explicit PlayerEntity(native::NetPacket& pack);

    // The entity configuration hands its actor property table here.
    static void setPropertyTableSource(std::function<const PropertyTable&()> source);

    // The member's value; nil for an unknown member or an empty one.
    const Value& get(std::string_view member) const;

    std::map<std::string, Value, std::less<>> properties;

private:
    void read(native::NetPacket& pack, const PropertyTable& rows);
};
