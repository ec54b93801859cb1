// What the path search reads of a logic grid, made once per grid: the walk
// flags in a grid with a one-tile blocked border (so that a neighbour is
// always inside the array and needs no bounds test), the same as bit lines,
// the jump table, the landmark distances and the regions.
//
// A region is a set of walkable tiles connected by straight steps. Since a
// diagonal step needs both side tiles walkable, diagonal steps join nothing
// that straight steps do not: two tiles are connected by any walk exactly
// when they are in the same region.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "native/scene/MapBlockLayout.h"
#include "native/scene/MapLandmarks.h"

namespace native {

class MapGrid;

class MapSearchIndex {
public:
    explicit MapSearchIndex(const MapGrid& grid);

    // The eight directions; map y grows downwards (south).
    enum Direction { kEast, kWest, kSouth, kNorth, kSouthEast, kSouthWest, kNorthEast, kNorthWest };
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr int kDy[8] = {0, 0, 1, -1, 1, 1, -1, -1};

    // Unique to this index in the process (search helpers note which index
    // their records were filled from).
    std::uint64_t serial() const { return serial_; }

    int width() const { return width_; }
    int height() const { return height_; }
    // Cells per padded row (width + 2).
    int stride() const { return stride_; }
    // The padded index of tile (x, y); (-1, -1) is the border corner.
    std::uint32_t at(int x, int y) const {
        return static_cast<std::uint32_t>(y + 1) * static_cast<std::uint32_t>(stride_) +
               static_cast<std::uint32_t>(x + 1);
    }
    // Padded row and column of a padded index (a multiplication by the
    // stride's reciprocal instead of a division).
    std::uint32_t paddedY(std::uint32_t i) const {
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(i) * reciprocal_) >> 56);
    }
    std::uint32_t paddedX(std::uint32_t i) const {
        return i - paddedY(i) * static_cast<std::uint32_t>(stride_);
    }
    int xOf(std::uint32_t i) const { return static_cast<int>(paddedX(i)) - 1; }
    int yOf(std::uint32_t i) const { return static_cast<int>(paddedY(i)) - 1; }
    // The padded-index step of a direction.
    std::uint32_t offset(int dir) const {
        return static_cast<std::uint32_t>(kDx[dir] + kDy[dir] * stride_);
    }
    std::size_t paddedSize() const { return walk_.size(); }

    // 1 for a walkable tile, 0 for a blocked one or the border.
    const std::uint8_t* walk() const { return walk_.data(); }
    // Per padded cell, bit d set when the neighbour in direction d is walkable.
    std::uint8_t neighbours(std::uint32_t i) const;

    // The walk flags as bits, row by row and column by column, for scanning
    // 64 tiles at a time: bit p + 64 of a line is padded cell p of it (so
    // that reads up to 64 cells before the border stay inside), and every
    // bit past the border is 0.
    const std::uint64_t* rowBits(std::uint32_t paddedRow) const {
        return rowBits_.data() + static_cast<std::size_t>(paddedRow) * rowWords_;
    }
    const std::uint64_t* columnBits(std::uint32_t paddedColumn) const {
        return columnBits_.data() + static_cast<std::size_t>(paddedColumn) * columnWords_;
    }

    // Jump distances, made for maps of at most kMaxJumpTableTiles tiles: per
    // padded cell and direction, the number of steps to the next cell where a
    // scan in that direction stops (positive), or minus the number of
    // walkable steps before a blocked cell (zero or negative). For a straight
    // direction a stop is a cell with a forced neighbour (a side cell that is
    // walkable while the side cell behind it is blocked); for a diagonal one,
    // a cell from which a straight scan along either component stops. The
    // search then jumps with one lookup instead of a scan.
    static constexpr std::size_t kMaxJumpTableTiles = 1u << 22;
    bool hasJumpTable() const { return !jumps_.empty(); }
    const std::int16_t* jumps(std::uint32_t i) const { return jumps_.data() + static_cast<std::size_t>(i) * 8; }

    // The search's per-cell layout of this grid's padded cells.
    const MapBlockLayout& layout() const { return layout_; }
    // Landmark distances in that layout (for maps of at most
    // kMaxJumpTableTiles tiles; empty for larger ones).
    const MapLandmarks& landmarks() const { return landmarks_; }

    // The region of a tile: 0 for a blocked tile or one off the map, else
    // 1..regionCount.
    std::uint32_t regionOf(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_
                   ? region_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(x)]
                   : 0;
    }
    std::uint32_t regionCount() const { return regions_; }

private:
    void buildJumpTable();

    std::uint64_t serial_ = 0;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 2;
    std::uint64_t reciprocal_ = 0;
    std::uint32_t regions_ = 0;
    std::vector<std::uint8_t> walk_;
    std::vector<std::uint32_t> region_;
    std::size_t rowWords_ = 0;
    std::size_t columnWords_ = 0;
    std::vector<std::uint64_t> rowBits_;
    std::vector<std::uint64_t> columnBits_;
    std::vector<std::int16_t> jumps_;
    MapBlockLayout layout_;
    MapLandmarks landmarks_;
};

}  // namespace native
