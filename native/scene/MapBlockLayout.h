// Where the search keeps the per-cell data of a padded grid: the grid cut
// into blocks of 8 x 8 cells stored one after the other, so that the data of
// nearby cells (a jump's two ends are near each other) share cache lines and
// pages.
#pragma once

#include <cstddef>
#include <cstdint>

namespace native {

struct MapBlockLayout {
    std::uint32_t blocksPerRow = 1;
    std::uint32_t blockRows = 1;

    MapBlockLayout() = default;
    // For a padded grid of `columns` x `rows` cells.
    MapBlockLayout(std::uint32_t columns, std::uint32_t rows) : blocksPerRow((columns + 7) / 8), blockRows((rows + 7) / 8) {}

    // The slot of padded cell (x, y).
    std::uint32_t operator()(std::uint32_t x, std::uint32_t y) const {
        return (((y >> 3) * blocksPerRow + (x >> 3)) << 6) | ((y & 7) << 3) | (x & 7);
    }
    std::size_t size() const { return static_cast<std::size_t>(blocksPerRow) * blockRows * 64; }
};

}  // namespace native
