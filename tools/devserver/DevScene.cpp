/*
 * Turns what the world knows of a hero into the two frames that bring it into a scene, and
 * converts map points to directions and wire coordinates. heroAppearance asks heroValues for the
 * figures by name, then writes them through writeProperty in the property table's order. The
 * functions keep no state between calls; frames leave with series 0 for the caller to number.
 */
#include "tools/devserver/DevScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gamecore/entity/EntityEnums.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevHeroProps.h"

namespace devserver {

namespace {

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

std::uint8_t direction(MapPoint a, MapPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (dx == 0 && dy == 0) return OBJECT_DIR::DOWN;
    // Swapping the arguments and negating dy measures clockwise from up. A step from (0, 0) to
    // (32, 0) gives 90 degrees, then (90 + 22.5) / 45 = 2.5, floored to 2. The added half sector
    // centres each direction on its axis, and the modulo turns 350 degrees, which gives 8, back to
    // 0.
    double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    if (degrees < 0) degrees += 360.0;
    return static_cast<std::uint8_t>(static_cast<int>(std::floor((degrees + 22.5) / 45.0)) % 8);
}

std::uint16_t pixel16(double v) {
    return static_cast<std::uint16_t>(std::clamp(std::lround(v), 0L, 65535L));
}

native::Frame sceneEntry(MapPoint at, int sceneId, int fubenId) {
    native::NetPacket out;
    out.writeWord(static_cast<std::uint16_t>(fubenId));
    out.writeWord(static_cast<std::uint16_t>(sceneId));
    out.writeInt(static_cast<std::int32_t>(std::lround(at.x)));
    out.writeInt(static_cast<std::int32_t>(std::lround(at.y)));
    out.writeInt(0);
    return unnumbered(0, 13, out);
}

std::map<std::string, std::int64_t, std::less<>> heroValues(const HeroLook& hero) {
    std::map<std::string, std::int64_t, std::less<>> values{
        {"id", hero.roleId},
        {"x", std::lround(hero.at.x)},
        {"y", std::lround(hero.at.y)},
        {"modelId", hero.sex == 1 ? kFemaleBody : kMaleBody},
        {"iconId", hero.icon},
        {"dir", 4},
        {"level", hero.level},
        {"moveSpeed", kHeroMoveSpeed},
        {"sex", hero.sex},
        {"job", hero.job},
        {"weaponModelId", kHeroWeapon},
        {"jingjie", 1},
        {"pkMode", 0},
        {"bagVolumn", 60},
        {"storeVolumn", 30},
        {"bindCoin", 5000},
        {"noBindCoin", 20000},
        {"bindYuanBao", 100},
        {"noBindYuanBao", 888},
        // Features 0 to 15 open; the world puts each role's own words in
        // (the features of its level and those a GM line opened: DevFeatures.h).
        {"systemOpenL", 0xFFFF},
        {"systemOpenH", 0},
        {"bagGridCount_equip", 40},
        {"bagGridCount_Upset", 40},
        {"bagGridCount_Mater", 40},
        {"storeGridCount_equip", 30},
        {"storeGridCount_Upset", 30},
        {"storeGridCount_Mater", 30},
    };
    // Later writes win: looks are laid over the level figures and rows come last, so a rows entry
    // bindCoin = 70 replaces the 5000 above.
    applyLevelFigures(values, hero.level, hero.exp);
    for (const auto& [field, id] : hero.looks) values[field] = id;
    for (const auto& [field, value] : hero.rows) values[field] = value;
    return values;
}

void writeProperty(native::NetPacket& out, std::string_view wire, std::int64_t value) {
    if (wire == "int") {
        out.writeInt(static_cast<std::int32_t>(value));
    } else if (wire == "uint") {
        out.writeUInt(static_cast<std::uint32_t>(value));
    } else if (wire == "float") {
        out.writeFloat(static_cast<float>(value));
    } else {
        out.writeUint64(static_cast<std::uint64_t>(value));
    }
}

native::Frame heroAppearance(std::uint64_t handle, const HeroLook& hero) {
    const auto values = heroValues(hero);
    native::NetPacket data;
    // The table, not the map, sets the order and the count. A row without a value still writes 0
    // to hold its place, and a value whose name is in no row is not sent.
    for (const playerprops::Row& row : playerprops::kHeroRows) {
        const auto it = values.find(row.field);
        writeProperty(data, row.wire, it == values.end() ? 0 : it->second);
    }
    data.writeString(hero.name);
    data.writeUInt(hero.createTime);
    data.writeInt(kPlatformId);

    // The properties are gathered in their own packet first, because their length has to go ahead
    // of them.
    native::NetPacket out;
    out.writeUint64(handle);
    // The data length: the bytes that follow (never 0, which would say the
    // message carries the handle only).
    out.writeWord(static_cast<std::uint16_t>(std::min<std::size_t>(data.size(), 0xFFFF)));
    for (const std::uint8_t byte : data.data()) out.writeByte(byte);
    return unnumbered(0, 3, out);
}

}  // namespace devserver
