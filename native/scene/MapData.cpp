#include "native/scene/MapData.h"

#include <algorithm>
#include <stdexcept>

#include "native/scene/MapSearchIndex.h"

namespace native {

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
    index_.reset();
}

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

void MapGrid::fillRect(int x0, int y0, int x1, int y1, std::uint8_t flags) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_ - 1);
    y1 = std::min(y1, height_ - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) cells_[index(x, y)] = flags;
    }
    index_.reset();
}

const MapSearchIndex& MapGrid::searchIndex() const {
    if (!index_) index_ = std::make_shared<const MapSearchIndex>(*this);
    return *index_;
}

MapTileLayer MapData::makeTileLayer(std::string name, int tileWidth, int tileHeight, std::uint16_t fill) const {
    MapTileLayer layer;
    layer.name = std::move(name);
    layer.tileWidth = tileWidth;
    layer.tileHeight = tileHeight;
    if (tileWidth > 0 && tileHeight > 0) {
        layer.columns = (widthInPixels() + tileWidth - 1) / tileWidth;
        layer.rows = (heightInPixels() + tileHeight - 1) / tileHeight;
    }
    layer.cells.assign(static_cast<std::size_t>(layer.columns) * static_cast<std::size_t>(layer.rows), fill);
    return layer;
}

MapSearchIndex::MapSearchIndex(const MapGrid& grid)
    : width_(grid.width()), height_(grid.height()), stride_(grid.width() + 2) {
    const std::size_t size = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_ + 2);
    walk_.assign(size, 0);
    region_.assign(size, 0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) walk_[at(x, y)] = grid.canMove(x, y) ? 1 : 0;
    }
    // Flood fill by straight steps; the border keeps every step inside.
    std::vector<std::uint32_t> stack;
    const std::uint32_t s = static_cast<std::uint32_t>(stride_);
    for (std::uint32_t i = 0; i < size; ++i) {
        if (!walk_[i] || region_[i]) continue;
        const std::uint32_t label = ++regions_;
        region_[i] = label;
        stack.push_back(i);
        while (!stack.empty()) {
            const std::uint32_t c = stack.back();
            stack.pop_back();
            for (const std::uint32_t n : {c - 1, c + 1, c - s, c + s}) {
                if (walk_[n] && !region_[n]) {
                    region_[n] = label;
                    stack.push_back(n);
                }
            }
        }
    }
}

}  // namespace native
