// Landmark distances for the path search's heuristic.
//
// For a few landmark tiles of each region (chosen far apart, so that they lie
// near its rim), the walking distance from the landmark to every tile of the
// region. By the triangle inequality |d(L, goal) - d(L, n)| is a lower bound
// of the distance from n to the goal; on maps whose walls force detours
// (random clutter makes paths some 15 % longer than the octile distance) it
// is a far closer bound than the octile distance, so A* opens much less.
//
// The distances are 16-bit whole numbers on a grid whose step costs are
// lower bounds of the search's own: a straight step `straight()` (a power of
// two, at most 128, as large as lets every distance of the map fit) and a
// diagonal step `diagonal()` = floor(straight() x sqrt 2). Shifted left by
// `shift()` a straight step is exactly the search's fixed-point step (2^32)
// and a diagonal step is at most the search's, so the bound of every
// landmark is consistent with the search's costs in exact integer
// arithmetic: a heuristic made of them never makes A* take a key out of
// order, and the search stays optimal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "native/scene/MapBlockLayout.h"

namespace native {

class MapLandmarks {
public:
    static constexpr int kCount = 20;
    // The distance of a tile the landmark does not serve (another region, a
    // region too small to be given landmarks, or a blocked tile).
    static constexpr std::uint16_t kUnknown = 0xFFFF;
    // Regions of fewer tiles get no landmarks (their searches are short).
    static constexpr std::size_t kMinRegionTiles = 64;

    MapLandmarks() = default;

    // From the padded walk flags (`rows` rows of `stride` cells with a
    // blocked border one cell wide); the distances of padded cell (x, y) go
    // to slot layout(x, y). Maps whose distances do not fit even the
    // smallest units get none (empty()).
    void build(const std::uint8_t* walk, std::uint32_t stride, std::uint32_t rows, const MapBlockLayout& layout);

    bool empty() const { return dist_.empty(); }
    std::uint32_t straight() const { return straight_; }
    std::uint32_t diagonal() const { return diagonal_; }
    int shift() const { return shift_; }
    // The kCount distances of a slot; kUnknown where a landmark does not
    // serve the tile. A landmark serves every tile of its region or none.
    const std::uint16_t* at(std::uint32_t slot) const { return dist_.data() + static_cast<std::size_t>(slot) * kCount; }

private:
    std::vector<std::uint16_t> dist_;
    std::uint32_t straight_ = 0;
    std::uint32_t diagonal_ = 0;
    int shift_ = 0;
};

}  // namespace native
