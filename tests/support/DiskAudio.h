// What the desktop's audio played, as SDL's disk driver writes it: the mixed
// output (signed 16-bit samples, the mixer's format) goes into a file of the
// build folder instead of a device. start() points the driver at a fresh
// file before the backend opens its audio; loudest() reads it back.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

struct DiskAudio {
    // Chooses the disk driver and its file <build folder>/diskaudio/<name>.raw
    // (emptied); returns the file.
    static std::filesystem::path start(const std::string& name) {
        const char* build = std::getenv("RPG_BUILD_DIR");
        const auto folder = std::filesystem::path(build ? build : "build/dev") / "diskaudio";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".raw");
        std::ofstream(file, std::ios::binary | std::ios::trunc);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
        return file;
    }

    // The bytes written so far: a mark for loudest() between two moments.
    static std::uintmax_t written(const std::filesystem::path& file) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        return ec ? 0 : size;
    }

    // The largest absolute sample written from byte `from` on, up to byte
    // `to` when given (0: silence, or nothing written).
    static int loudest(const std::filesystem::path& file, std::uintmax_t from = 0, std::uintmax_t to = UINTMAX_MAX) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t end = static_cast<std::size_t>(std::min<std::uintmax_t>(to, bytes.size()));
        int peak = 0;
        for (std::size_t i = static_cast<std::size_t>(from) & ~std::size_t{1}; i + 1 < end; i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                          (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
            const int level = sample < 0 ? -static_cast<int>(sample) : sample;
            if (level > peak) peak = level;
        }
        return peak;
    }
};

}  // namespace testsupport
