// What the path search reads of a logic grid, made once per grid: the walk
// flags in a grid with a one-tile blocked border (so that a neighbour is
// always inside the array and needs no bounds test) and the regions.
//
// A region is a set of walkable tiles connected by straight steps. Since a
// diagonal step needs both side tiles walkable, diagonal steps join nothing
// that straight steps do not: two tiles are connected by any walk exactly
// when they are in the same region.
#pragma once

#include <cstdint>
#include <vector>

namespace native {

class MapGrid;

class MapSearchIndex {
public:
    explicit MapSearchIndex(const MapGrid& grid);

    int width() const { return width_; }
    int height() const { return height_; }
    // Cells per padded row (width + 2).
    int stride() const { return stride_; }
    // The padded index of tile (x, y); (-1, -1) is the border corner.
    std::uint32_t at(int x, int y) const {
        return static_cast<std::uint32_t>((y + 1) * stride_ + (x + 1));
    }
    int xOf(std::uint32_t i) const { return static_cast<int>(i % static_cast<std::uint32_t>(stride_)) - 1; }
    int yOf(std::uint32_t i) const { return static_cast<int>(i / static_cast<std::uint32_t>(stride_)) - 1; }
    std::size_t paddedSize() const { return walk_.size(); }

    // 1 for a walkable tile, 0 for a blocked one or the border.
    const std::uint8_t* walk() const { return walk_.data(); }
    // The region of a padded cell: 0 for blocked cells, else 1..regionCount.
    std::uint32_t region(std::uint32_t i) const { return region_[i]; }
    std::uint32_t regionOf(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? region_[at(x, y)] : 0;
    }
    std::uint32_t regionCount() const { return regions_; }

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 2;
    std::uint32_t regions_ = 0;
    std::vector<std::uint8_t> walk_;
    std::vector<std::uint32_t> region_;
};

}  // namespace native
