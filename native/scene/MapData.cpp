/*
 * Holds the edits of a map's cell flags and builds the index that path searches use. Each edit
 * that reaches the cells drops the index; searchIndex() makes it again on demand or collects one
 * that prepareSearchIndex() started on another thread. The MapSearchIndex constructor copies
 * walkability into an array with a blocked border, then derives bit lines and connected regions
 * from it. Maps up to a size limit also get a jump table and landmarks, which read that finished
 * array.
 */
#include "native/scene/MapData.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <system_error>

#include "native/scene/MapSearchIndex.h"

namespace native {

namespace {
// Atomic because indexes may be built on several threads at once. The first serial is 1, so 0 is
// never given out.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}
}  // namespace

MapGrid::MapGrid(int width, int height, std::uint8_t flags) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw std::invalid_argument("MapGrid: a side outside 0.." + std::to_string(kMaxSide));
    }
    width_ = width;
    height_ = height;
    cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), flags);
}

void MapGrid::setFlags(int x, int y, std::uint8_t flags) {
    if (!contains(x, y)) return;
    cells_[index(x, y)] = flags;
    dropSearchIndex();
}

// Changes one bit and keeps the cell's other flags. The write goes through setFlags() so that the
// search index is dropped with it.
void MapGrid::setWalkable(int x, int y, bool on) {
    if (!contains(x, y)) return;
    const std::uint8_t f = cells_[index(x, y)];
    setFlags(x, y, static_cast<std::uint8_t>(on ? f | kWalkable : f & ~kWalkable));
}

void MapGrid::setShield(int x, int y, bool on) {
    if (!contains(x, y)) return;
    const std::uint8_t f = cells_[index(x, y)];
    setFlags(x, y, static_cast<std::uint8_t>(on ? f | kShield : f & ~kShield));
}

// Both corners are included and clipped to the map: x from -3 to 2 writes columns 0 to 2. A
// rectangle that is reversed or wholly outside writes nothing.
void MapGrid::fillRect(int x0, int y0, int x1, int y1, std::uint8_t flags) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_ - 1);
    y1 = std::min(y1, height_ - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) cells_[index(x, y)] = flags;
    }
    dropSearchIndex();
}

// Both must go, or a preparation begun before the edit would later deliver an index of the old
// cells. Letting go of the last reference to a std::async result waits for its thread, so an edit
// during a preparation can block.
void MapGrid::dropSearchIndex() {
    index_.reset();
    pending_ = {};
}

// Waits for a running preparation instead of building a second index beside it. The reference must
// not be kept across an edit, which releases the index.
const MapSearchIndex& MapGrid::searchIndex() const {
    if (!index_ && pending_.valid()) {
        // Taken before the future goes, so a failed preparation (out of
        // memory) is made again here and reports its error to this caller.
        auto pending = std::move(pending_);
        pending_ = {};
        try {
            index_ = pending.get();
        } catch (...) {
            index_.reset();
        }
    }
    if (!index_) index_ = std::make_shared<const MapSearchIndex>(*this);
    return *index_;
}

// The thread works on its own copy of the grid, so this one may be edited or destroyed meanwhile
// without a data race.
void MapGrid::prepareSearchIndex() const {
    if (hasSearchIndex()) return;
    MapGrid copy = *this;
    try {
        pending_ = std::async(std::launch::async, [grid = std::move(copy)] {
                       return std::make_shared<const MapSearchIndex>(grid);
                   }).share();
    } catch (const std::system_error&) {
        // No thread to be had: the first search makes it.
    }
}

MapTileLayer MapData::makeTileLayer(std::string name, int tileWidth, int tileHeight, std::uint16_t fill) const {
    MapTileLayer layer;
    layer.name = std::move(name);
    layer.tileWidth = tileWidth;
    layer.tileHeight = tileHeight;
    if (tileWidth > 0 && tileHeight > 0) {
        // Rounds up so that a partly covered tile still gets a column: 1000 pixels in tiles of 64
        // give 1063 / 64 = 16. Tile sizes of zero or less skip the division.
        layer.columns = (widthInPixels() + tileWidth - 1) / tileWidth;
        layer.rows = (heightInPixels() + tileHeight - 1) / tileHeight;
    }
    layer.cells.assign(static_cast<std::size_t>(layer.columns) * static_cast<std::size_t>(layer.rows), fill);
    return layer;
}

MapSearchIndex::MapSearchIndex(const MapGrid& grid)
    : serial_(nextSerial()), width_(grid.width()), height_(grid.height()), stride_(grid.width() + 2) {
    // Just above 2^56 / stride, so multiplying by it and shifting right by 56 divides by the
    // stride for small enough numbers. The stride is at least 2 even for an empty map, so this
    // division is defined.
    reciprocal_ = ((1ull << 56) / static_cast<std::uint64_t>(stride_)) + 1;
    walk_.assign(static_cast<std::size_t>(height_ + 2) * static_cast<std::size_t>(stride_), 0);
    region_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    // Each bit line: one word of padding, the cells, and words past the last cell.
    rowWords_ = static_cast<std::size_t>(width_ + 2 + 63) / 64 + 3;
    columnWords_ = static_cast<std::size_t>(height_ + 2 + 63) / 64 + 3;
    rowBits_.assign(static_cast<std::size_t>(height_ + 2) * rowWords_, 0);
    columnBits_.assign(static_cast<std::size_t>(width_ + 2) * columnWords_, 0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!grid.canMove(x, y)) continue;
            walk_[at(x, y)] = 1;
            // One for the border and 64 for the padding word: cell x = 0 is bit 65, which is bit 1
            // of word 1. The column lines hold the same cells transposed, so a vertical run lies
            // in consecutive bits too.
            const auto px = static_cast<std::size_t>(x + 1 + 64);
            const auto py = static_cast<std::size_t>(y + 1 + 64);
            rowBits_[static_cast<std::size_t>(y + 1) * rowWords_ + px / 64] |= 1ull << (px % 64);
            columnBits_[static_cast<std::size_t>(x + 1) * columnWords_ + py / 64] |= 1ull << (py % 64);
        }
    }
    // Flood fill by straight steps.
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < height_; ++y0) {
        for (int x0 = 0; x0 < width_; ++x0) {
            if (!walk_[at(x0, y0)] || regionOf(x0, y0)) continue;
            const std::uint32_t label = ++regions_;
            const auto mark = [&](int x, int y) {
                // The border is blocked: a neighbour off the map is never marked.
                if (!walk_[at(x, y)]) return;
                std::uint32_t& r = region_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                           static_cast<std::size_t>(x)];
                if (r == 0) {
                    // Labelled when pushed, not when popped, so no cell enters the stack twice.
                    r = label;
                    stack.emplace_back(x, y);
                }
            };
            mark(x0, y0);
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                mark(x - 1, y);
                mark(x + 1, y);
                mark(x, y - 1);
                mark(x, y + 1);
            }
        }
    }
    layout_ = MapBlockLayout(static_cast<std::uint32_t>(stride_), static_cast<std::uint32_t>(height_ + 2));
    // The table takes eight 16-bit values per padded cell, about 166 KB for a map of 100 x 100.
    // Larger maps than the limit get neither table nor landmarks.
    if (static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) <= kMaxJumpTableTiles) {
        buildJumpTable();
        landmarks_.build(walk_.data(), static_cast<std::uint32_t>(stride_), static_cast<std::uint32_t>(height_ + 2),
                         layout_);
    }
}

// Bit d is set when the cell in direction d is walkable. The cell number i is a padded one and
// must lie inside the border, or the lookups would leave the array.
std::uint8_t MapSearchIndex::neighbours(std::uint32_t i) const {
    std::uint8_t bits = 0;
    for (int d = 0; d < 8; ++d) {
        if (walk_[i + offset(d)]) bits = static_cast<std::uint8_t>(bits | (1u << d));
    }
    return bits;
}

// Fills one value per cell and direction. A positive k means a stop k steps away; zero or a
// negative -k means k free steps and then an obstacle, with no stop between. Each value comes from
// the next cell's, so the order of the passes matters: the diagonal ones read finished straight
// values.
void MapSearchIndex::buildJumpTable() {
    jumps_.assign(walk_.size() * 8, 0);
    const std::uint8_t* w = walk_.data();
    const auto value = [&](std::uint32_t c, int dir) -> std::int16_t& {
        return jumps_[static_cast<std::size_t>(c) * 8 + static_cast<std::size_t>(dir)];
    };
    // The value of a cell from that of the next one along the direction.
    const auto follow = [](std::int16_t next) {
        return static_cast<std::int16_t>(next > 0 ? next + 1 : next - 1);
    };
    // Straight: a cell n has a forced neighbour when a side cell of it is
    // walkable and the one behind that is not.
    const auto straight = [&](int x, int y, int dir, std::uint32_t side) {
        const std::uint32_t c = at(x, y);
        if (!w[c]) return;
        const std::uint32_t n = c + offset(dir);
        // Tested first because n may be a border cell, whose side cells could lie outside the
        // array.
        if (!w[n]) {
            value(c, dir) = 0;
        } else if ((w[n + side] && !w[c + side]) || (w[n - side] && !w[c - side])) {
            value(c, dir) = 1;
        } else {
            value(c, dir) = follow(value(n, dir));
        }
    };
    // Diagonal: one step needs both side cells; it stops where a straight
    // scan along either component stops.
    const auto diagonal = [&](int x, int y, int dir, int dirX, int dirY) {
        const std::uint32_t c = at(x, y);
        if (!w[c]) return;
        const std::uint32_t n = c + offset(dir);
        // No cutting of corners: if either side cell is blocked, the diagonal step is refused even
        // when its target is open.
        if (!w[c + offset(dirX)] || !w[c + offset(dirY)] || !w[n]) {
            value(c, dir) = 0;
        } else if (value(n, dirX) > 0 || value(n, dirY) > 0) {
            value(c, dir) = 1;
        } else {
            value(c, dir) = follow(value(n, dir));
        }
    };
    const auto s = static_cast<std::uint32_t>(stride_);
    // Each pass visits a cell after the next one along its direction.
    for (int y = 0; y < height_; ++y) {
        for (int x = width_ - 1; x >= 0; --x) straight(x, y, kEast, s);
        for (int x = 0; x < width_; ++x) straight(x, y, kWest, s);
    }
    for (int x = 0; x < width_; ++x) {
        for (int y = height_ - 1; y >= 0; --y) straight(x, y, kSouth, 1u);
        for (int y = 0; y < height_; ++y) straight(x, y, kNorth, 1u);
    }
    // South-going diagonals read row y + 1, so rows run from the bottom up; the north-going ones
    // below need the reverse.
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = width_ - 1; x >= 0; --x) diagonal(x, y, kSouthEast, kEast, kSouth);
        for (int x = 0; x < width_; ++x) diagonal(x, y, kSouthWest, kWest, kSouth);
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = width_ - 1; x >= 0; --x) diagonal(x, y, kNorthEast, kEast, kNorth);
        for (int x = 0; x < width_; ++x) diagonal(x, y, kNorthWest, kWest, kNorth);
    }
}

}  // namespace native
