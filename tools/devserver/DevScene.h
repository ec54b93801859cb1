// Scene 1001 of the development world: its numbers and what entering it
// sends. The map itself is the client's (res/map/1001.mmap); the server keeps
// only the numbers it answers with.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace native {
class NetPacket;
}

namespace devserver {

// The one map, scene 1001: 64 x 48 tiles of 32 map pixels. A hero first
// appears at the entry point, tile (32, 24).
inline constexpr int kSceneId = 1001;
inline constexpr int kSpawnX = 1040;
inline constexpr int kSpawnY = 784;
inline constexpr int kTilePixels = 32;
inline constexpr int kMapTilesX = 64;
inline constexpr int kMapTilesY = 48;
inline constexpr int kMapWidth = kMapTilesX * kTilePixels;
inline constexpr int kMapHeight = kMapTilesY * kTilePixels;

// A point in map pixels (origin top-left, y down).
struct MapPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MapPoint&) const = default;
};

// The centre of logic tile (x, y) in map pixels.
inline MapPoint tileCentre(int x, int y) { return {(x + 0.5) * kTilePixels, (y + 0.5) * kTilePixels}; }

// The eight-way direction (OBJECT_DIR, 0 up, clockwise) from a to b in map
// pixels (y down); down when the points are the same.
std::uint8_t direction(MapPoint a, MapPoint b);
// A pixel coordinate as the wire's uint16 carries it: rounded and clamped.
std::uint16_t pixel16(double v);

// Frames of this file come unnumbered (series 0); the world numbers them.

// (0, 13): the hero enters a scene (1001 unless told) of a dungeon (0, a
// world scene, unless told) at the point, entry kind 0.
native::Frame sceneEntry(MapPoint at, int sceneId = kSceneId, int fubenId = 0);

// What the world knows of a hero for its hero message.
struct HeroLook {
    std::int32_t roleId = 0;
    std::string name;
    int sex = 0;  // SEX of the entity enumerations
    int job = 0;
    int icon = 0;
    int level = 1;
    // The experience gathered within the level.
    std::int64_t exp = 0;
    // Seconds since the server clock's base (2010-01-01 00:00 at UTC+8).
    std::uint32_t createTime = 0;
    // Where the hero stands: the point of the scene entry that came before.
    MapPoint at{kSpawnX, kSpawnY};
    // Look rows (field name to model id) over those of the table: the wing,
    // the mounts, the companions and the aura.
    std::map<std::string, std::int64_t, std::less<>> looks;
    // Other rows over those of the table (the hero's money as the world keeps it).
    std::map<std::string, std::int64_t, std::less<>> rows;
};

// The hero's body and weapon, as the shipped figures have them: body 2001
// for a man, 2002 for a woman; weapon 1002 (1001 is the masked weapon).
inline constexpr int kMaleBody = 2001;
inline constexpr int kFemaleBody = 2002;
inline constexpr int kHeroWeapon = 1002;
// Hit points of a new hero (the hero table's level 1: DevHeroProps.h) and
// the walking speed (milliseconds for two tiles).
inline constexpr int kHeroHp = 1200;
inline constexpr int kHeroMoveSpeed = 400;
// Platform id of the development world.
inline constexpr std::int32_t kPlatformId = 1;

// The value of each hero property the world sends, by field name; a field
// it does not name is 0. The experience and money words are the low and
// high halves a client joins (experience = high * 2^32 + low); an ordinary
// role's figures fit the low half, so the world sends high halves of 0.
std::map<std::string, std::int64_t, std::less<>> heroValues(const HeroLook& hero);

// Writes a property value in its row's wire type ("int", "uint", "float";
// anything else: the 64-bit "double" form).
void writeProperty(native::NetPacket& out, std::string_view wire, std::int64_t value);

// The hero after its first scene entry: (0, 3) with every row of the hero
// property table in order (gamecore/struct/PlayerPropertyRows.h, the
// client's own definition) in its wire type, then the display name, the
// create time and the platform id. Its position is the scene entry's.
native::Frame heroAppearance(std::uint64_t handle, const HeroLook& hero);

}  // namespace devserver
