// The logic tile of the maps: the cell of the server's map grid and of the
// walk grid, in map units.
#pragma once

namespace maptile {

inline constexpr int kWidth = 32;
inline constexpr int kHeight = 32;

}  // namespace maptile
