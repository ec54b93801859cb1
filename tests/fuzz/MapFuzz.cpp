// Fuzz entry of the map file reader: the bytes are read as a ".mmap" file.
// A file the reader takes must be sound for everything after it: written
// back, it reads again to the same bytes; the map scene's check accepts it;
// and the path search and the jump-point route run on it between a few
// points the bytes pick (on maps small enough to keep a run quick).
//
// Built two ways, as the receive-path entry is: with clang's libFuzzer
// (tests/fuzz/libfuzzer) and with the project's compiler as a replay driver
// over the seed corpus plus deterministic mutations (ReplayMain.cpp).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "native/scene/MapFile.h"
#include "native/scene/SceneHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const native::MapReadResult read = native::MapFile::parse(std::span(data, size));
    if (!read) {
        if (read.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const native::MapData& map = *read.map;
    if (!native::MapFile::check(map).empty()) std::abort();
    const std::vector<std::uint8_t> again = native::MapFile::write(map);
    const native::MapReadResult reread = native::MapFile::parse(again);
    if (!reread || native::MapFile::write(*reread.map) != again) std::abort();

    if (static_cast<std::size_t>(map.grid.width()) * static_cast<std::size_t>(map.grid.height()) > 1u << 16) return 0;
    static native::SceneHelper helper;
    native::MapPath path;
    const float w = static_cast<float>(map.widthInPixels());
    const float h = static_cast<float>(map.heightInPixels());
    for (std::size_t k = 0; k + 4 <= size && k < 64; k += 4) {
        // Points inside the map and a little outside it.
        const float fx = (data[k] / 255.0f) * (w + 64) - 32;
        const float fy = (data[k + 1] / 255.0f) * (h + 64) - 32;
        const float tx = (data[k + 2] / 255.0f) * (w + 64) - 32;
        const float ty = (data[k + 3] / 255.0f) * (h + 64) - 32;
        helper.setJumpTableEnabled(k % 8 == 0);
        if (helper.findPath(map.grid, fx, fy, tx, ty, path) && (path.empty() || path.size() % 2 != 0)) std::abort();
        (void)helper.findJumpRoute(map, fx, fy, tx, ty);
    }
    return 0;
}
