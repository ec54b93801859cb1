// The ".mmap" map file: reading, writing, checking, and the checked names
// of map files and of the images they use. The format is described in
// docs/map-format.md.
//
// Reading never trusts a size: every count is checked against its limit and
// against the bytes that are really left before anything is allocated, so a
// header claiming a billion tiles is refused at once. Any fault gives one
// error text and no map; nothing throws out of the reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "native/scene/MapData.h"

namespace native {

struct MapReadResult {
    std::optional<MapData> map;
    // Empty when a map was read; else what is wrong, with the byte offset.
    std::string error;
    explicit operator bool() const { return map.has_value(); }
};

class MapFile {
public:
    static constexpr char kMagic[4] = {'M', 'M', 'A', 'P'};
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr std::size_t kMaxTileLayers = 16;
    static constexpr std::size_t kMaxObjectLayers = 64;
    static constexpr std::size_t kMaxObjectsPerLayer = 65535;
    static constexpr int kMinDrawTile = 8;
    static constexpr int kMaxDrawTile = 1024;
    static constexpr int kFirstObjectLayerId = 100;
    static constexpr int kMaxObjectLayerId = 65535;
    static constexpr std::size_t kMaxNameBytes = 64;

    static MapReadResult parse(std::span<const std::uint8_t> bytes);
    static MapReadResult parse(std::string_view bytes);
    // Reads and parses a file; a missing, unreadable or oversized file is an error.
    static MapReadResult readFile(const std::string& path);

    // The file of a map. The map must pass check(); a map that does not
    // gives an empty result.
    static std::vector<std::uint8_t> write(const MapData& map);

    // Empty when the map is sound (sizes, tile numbers, layer and object ids,
    // image name), else the first fault found. The reader runs it on every
    // file; the map scene runs it on maps built in memory. Object texts are
    // not judged here (see checkObjectTexts).
    static std::string check(const MapData& map);
    // What the reader also asks of a file's objects: texts of valid UTF-8
    // without control characters, and for a jump point (type above 0) data
    // of at least six whole numbers in pairs separated by ",".
    static std::string checkObjectTexts(const MapData& map);

    // The map file of a scene by its number: "<id>.mmap" (empty for a negative id).
    static std::string fileNameForScene(int sceneId);
};

}  // namespace native
