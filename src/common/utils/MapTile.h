// The logic tile of the maps: the cell of the server's map grid and of the
// walk grid, its size in map units, and a point of that grid.
#pragma once

namespace maptile {

inline constexpr int kWidth = 32;
inline constexpr int kHeight = 32;

}  // namespace maptile

// A point of the logic grid.
struct TilePos {
    int x = 0;
    int y = 0;
    bool operator==(const TilePos&) const = default;
};
