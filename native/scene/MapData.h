// A map in memory: the logic grid of 32 x 32 map-pixel tiles (walkable and
// shield flags), the drawn tile layers with their tileset, and the object
// layers. The map file reader (MapFile.h) fills one from a ".mmap" file;
// tests and tools build one directly. The format is in docs/map-format.md.
//
// Coordinates: map pixels have their origin at the map's top-left, y down;
// tile (x, y) covers map pixels [32x, 32x + 32) x [32y, 32y + 32).
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace native {

// A logic tile is this many map pixels wide and high.
inline constexpr int kLogicTileSize = 32;

class MapSearchIndex;

// The logic grid: one byte of flags per tile, row by row from the top-left.
class MapGrid {
public:
    static constexpr std::uint8_t kWalkable = 1;
    static constexpr std::uint8_t kShield = 2;
    static constexpr std::uint8_t kKnownFlags = kWalkable | kShield;
    // The largest side, in tiles, of a map (files claiming more are refused).
    static constexpr int kMaxSide = 4096;

    MapGrid() = default;
    // A grid of width x height tiles, every tile with `flags`. Sizes outside
    // 0..kMaxSide throw std::invalid_argument (a program error: file sizes
    // are checked before a grid is made).
    MapGrid(int width, int height, std::uint8_t flags = kWalkable);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // A tile outside the grid has no flags: not walkable, not shield.
    std::uint8_t flags(int x, int y) const { return contains(x, y) ? cells_[index(x, y)] : 0; }
    bool canMove(int x, int y) const { return (flags(x, y) & kWalkable) != 0; }
    bool isShield(int x, int y) const { return (flags(x, y) & kShield) != 0; }

    // Changes outside the grid are ignored.
    void setFlags(int x, int y, std::uint8_t flags);
    void setWalkable(int x, int y, bool on);
    void setShield(int x, int y, bool on);
    // Sets the flags of every tile of the rectangle (x0, y0)-(x1, y1), both
    // corners included, clipped to the grid.
    void fillRect(int x0, int y0, int x1, int y1, std::uint8_t flags);

    // width x height flag bytes, row by row from the top-left tile.
    const std::vector<std::uint8_t>& cells() const { return cells_; }

    // What the path search reads (padded walk grid, regions), kept until the
    // grid changes; copies of a grid share it. Made by prepareSearchIndex,
    // or else on first use. When a preparation is still running, the first
    // use waits for it.
    const MapSearchIndex& searchIndex() const;
    // Starts making the search index on a worker thread over a copy of the
    // grid (about 2 s for a 1024 x 1024 debug build), so that a map can
    // have it made while its scene loads instead of at its first search.
    // Nothing when it is made or being made. A change of the grid, or the
    // end of the last grid sharing it, drops a running preparation after
    // waiting for its worker to end.
    void prepareSearchIndex() const;
    // The index is made or being made.
    bool hasSearchIndex() const { return index_ != nullptr || pending_.valid(); }

private:
    void dropSearchIndex();
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;
    mutable std::shared_ptr<const MapSearchIndex> index_;
    // The running preparation's result, until searchIndex takes it.
    mutable std::shared_future<std::shared_ptr<const MapSearchIndex>> pending_;
};

// One tile of the tileset: its colour (drawn as a solid quad when the tileset
// image is missing, and on the mini map) and its animation: `frames` tiles
// from this one on are shown in turn, each for `frameMs` milliseconds
// (frames 0 or 1: not animated).
struct MapTile {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    std::uint8_t frames = 1;
    std::uint16_t frameMs = 0;
};

// The images the tile layers and object looks draw from: one image cut into
// tiles of tileWidth x tileHeight texels, `columns` to a row, numbered row by
// row from the top-left. The image is named relative to the map folder.
struct MapTileset {
    std::string image;
    int tileWidth = 0;
    int tileHeight = 0;
    int columns = 0;
    std::vector<MapTile> tiles;
};

// A drawn layer: columns x rows cells of tileWidth x tileHeight map pixels
// covering the map (the last column and row may reach past its edge). A cell
// holds 0 (nothing drawn) or 1 + the number of a tileset tile.
struct MapTileLayer {
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint16_t> cells;

    std::uint16_t cell(int column, int row) const {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                     static_cast<std::size_t>(column)];
    }
};

// An object of an object layer. Its name is "object_" + id; x, y is its point
// in map pixels; `look` is 0 (drawn as nothing) or 1 + the number of the
// tileset tile drawn centred on the point.
struct MapObject {
    int id = 0;
    int type = 0;
    int x = 0;
    int y = 0;
    int look = 0;
    std::string data;
    std::string data2;

    std::string name() const { return "object_" + std::to_string(id); }
};

struct MapObjectLayer {
    int id = 0;
    std::string name;
    std::vector<MapObject> objects;
};

struct MapData {
    MapGrid grid;
    MapTileset tileset;
    std::vector<MapTileLayer> tileLayers;
    std::vector<MapObjectLayer> objectLayers;

    int widthInPixels() const { return grid.width() * kLogicTileSize; }
    int heightInPixels() const { return grid.height() * kLogicTileSize; }

    // A tile layer of tileWidth x tileHeight cells sized to cover the map,
    // every cell `fill`.
    MapTileLayer makeTileLayer(std::string name, int tileWidth, int tileHeight, std::uint16_t fill = 0) const;
};

// What a map holder (the map scene) offers the path search: the map it
// shows, or nullptr while it shows none.
class MapScene {
public:
    virtual ~MapScene() = default;
    virtual const MapData* currentMap() const = 0;
};

}  // namespace native
