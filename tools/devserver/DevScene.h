// Scene 1001 of the development world: its numbers and what entering it
// sends. The map itself is the client's (res/map/1001.mmap); the server keeps
// only the numbers it answers with.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <vector>

#include "native/net/Framing.h"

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

// Frames of this file come unnumbered (series 0); the world numbers them.

// (0, 13): the hero enters scene 1001 (a world scene, dungeon 0) at the
// point, entry kind 0.
native::Frame sceneEntry(MapPoint at);

// The hero after its first scene entry: (0, 3) in its short form (the handle
// and a data length of 0, without the property rows: the hero property table
// is the client's and the server must write every row of it in order, so
// until the two share that table the hero comes with its handle only), then
// (0, 7) with its id as property index 0 (the first row, "id", uint32).
std::vector<native::Frame> heroAppearance(std::uint64_t handle, std::int32_t roleId);

}  // namespace devserver
