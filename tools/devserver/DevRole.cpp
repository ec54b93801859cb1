/*
 * Answers the requests of system 7 about another player from fixed data, keeping no state between
 * calls. handle reads the role id and picks the builder by sub id. The panel depends on who is
 * asked for, the advancement line on the feature asked for, while the slot upgrades and the soul
 * fusion are the same for each id.
 */
#include "tools/devserver/DevRole.h"

#include <array>

#include <fmt/format.h>

#include "gamecore/struct/UserItem.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevFriends.h"
#include "tools/devserver/DevRobots.h"

namespace devserver {

namespace {

using Answer = DevRole::Answer;

native::Frame out(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

// The ids and levels are narrowed to the record's field widths, so itemId has to fit 16 bits and
// the other three 8 bits. Fields not set here keep UserItem's defaults.
void writePiece(native::NetPacket& p, std::int64_t series, int itemId, int colorLv, int strong, int legendStars) {
    UserItem u;
    u.series = series;
    u.itemId = static_cast<std::uint16_t>(itemId);
    u.colorLv = static_cast<std::uint8_t>(colorLv);
    u.strong = static_cast<std::uint8_t>(strong);
    u.count = 1;
    u.flag = 1;
    u.legendStarNum = static_cast<std::uint8_t>(legendStars);
    u.holes.assign(4, 0);
    u.write_pack(p);
}

// Positions 1 to 22 of the robot's attributes.
constexpr std::array<std::int32_t, 22> kAttributes = {
    0, 0, 80, 0,          // 3 level
    2001, 1000, 1002,     // 5-7 body, weapon, wing models (a wing of the wing table)
    88888,                // 8 fight value
    52000, 3100, 1800,    // 9-11 life, attack, defence
    420, 380, 260, 510, 300,  // 12-16 armour break, critical, dodge, hit, tenacity
    150, 120, 15000,      // 17-19 damage increase / reduction, critical damage
    4, 2, 1 * 65536 + 3,  // 20 head title, 21 rebirth, 22 immortal step 1 star 3
};

Answer panel(std::int32_t id) {
    native::NetPacket p;
    const bool robot = id == kRobotId;
    // A player of the rankings shows his name, sect, camp, level and fight
    // value with the robot's other attributes and pieces.
    const auto ranked = DevFriends::rankedPlayer(id);
    p.writeInt(id);
    p.writeString(robot ? kRobotName : ranked ? ranked->name : "");
    p.writeString(robot ? "云游宗" : ranked ? ranked->sect : "");
    p.writeString("");
    p.writeChar(static_cast<std::int8_t>(robot ? 1 : ranked ? ranked->camp : 0));
    // The empty panel still writes the three counts (attributes, lines, pieces) as 0, in the
    // widths the full panel uses, so both read by the same layout.
    if (!robot && !ranked) {
        p.writeInt(0);
        p.writeChar(static_cast<std::int8_t>(0));
        p.writeByte(0);
        return {{out(7, 5, p)}, fmt::format("empty panel of player {} sent", id)};
    }
    // A copy, as a ranked player's numbers replace two entries. Positions count from 1 and indexes
    // from 0: position 3 (level) is index 2, position 8 (fight value) is index 7.
    auto attributes = kAttributes;
    if (ranked) {
        attributes[2] = ranked->level;
        attributes[7] = static_cast<std::int32_t>(ranked->fightValue);
    }
    p.writeInt(static_cast<std::int32_t>(attributes.size()));
    for (auto v : attributes) p.writeInt(v);
    const std::array<std::int8_t, 3> lines = {6, 7, 9};
    p.writeChar(static_cast<std::int8_t>(lines.size()));
    for (auto l : lines) p.writeChar(l);
    // The piece count; it has to match the number of writePiece calls below.
    p.writeByte(3);
    writePiece(p, 880001, 100, 5, 12, 2);
    writePiece(p, 880002, 130, 3, 6, 0);
    writePiece(p, 880003, 138, 0, 0, 0);
    // Past the empty panel, an id that is not the robot's is ranked, so the dereference has a
    // value.
    return {{out(7, 5, p)}, fmt::format("panel of {} sent", robot ? kRobotName : ranked->name)};
}

// Two counted lists: two slots with their star colour (0 with 3, 1 with 1), then one slot with its
// enchant (0 with 5).
Answer upgrades() {
    native::NetPacket p;
    p.writeChar(static_cast<std::int8_t>(2));
    p.writeChar(static_cast<std::int8_t>(0));
    p.writeByte(3);
    p.writeChar(static_cast<std::int8_t>(1));
    p.writeByte(1);
    p.writeChar(static_cast<std::int8_t>(1));
    p.writeChar(static_cast<std::int8_t>(0));
    p.writeShort(5);
    return {{out(7, 52, p)}, "slot upgrades of the viewed player sent"};
}

Answer fusion() {
    native::NetPacket p;
    p.writeByte(2);
    p.writeByte(1);
    p.writeInt(3);
    p.writeByte(2);
    p.writeInt(0);
    return {{out(7, 55, p)}, "soul fusion of the viewed player sent"};
}

Answer line(std::int32_t id, std::int32_t featureId) {
    if (featureId < 6 || featureId > 12) return {{}, fmt::format("advancement line {} refused", featureId)};
    native::NetPacket p;
    p.writeInt(id);
    p.writeInt(featureId - 2);             // stage
    p.writeInt(100 * featureId + 1);       // model
    p.writeInt(10000 + 100 * featureId);   // fight value
    p.writeByte(3);
    const std::array<std::pair<std::int8_t, std::int32_t>, 3> attrs = {{{3, 9000}, {5, 700}, {7, 400}}};
    for (auto [t, v] : attrs) {
        p.writeChar(t);
        p.writeInt(v);
    }
    p.writeChar(static_cast<std::int8_t>(1));
    p.writeByte(0);
    writePiece(p, 890000 + featureId, 100, 2, 0, 0);
    return {{out(7, 20, p)}, fmt::format("advancement line {} of player {} sent", featureId, id)};
}

}  // namespace

std::optional<DevRole::Answer> DevRole::handle(const native::Frame& request) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (request.systemId != 7) return std::nullopt;
    switch (request.subId) {
        case 5: return panel(in.readInt());
        case 52:
            // The id does not alter the answer, but reading it makes a body that is too short
            // throw here as well.
            in.readInt();
            return upgrades();
        case 55:
            in.readInt();
            return fusion();
        case 20: {
            // Read into a local first: C++ leaves the order of argument evaluation open, so two
            // reads inside one call could swap id and line.
            const std::int32_t id = in.readInt();
            return line(id, in.readInt());
        }
        default: return std::nullopt;
    }
}

}  // namespace devserver
