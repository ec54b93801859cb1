// Reads an image file (PNG, JPG) into RGBA pixels through SDL2_image, without
// a window; for tools and tests that look at screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel
    // The pixel at (x, y) from the top-left; (0, 0, 0, 0) outside the image.
    std::uint32_t at(int x, int y) const;
    std::uint8_t channel(int x, int y, int c) const;
};

// False (logged) when the file cannot be read as an image.
bool readImageFile(const std::string& path, RgbaImage& out);
// The same without the log: `error` says why it failed.
bool decodeImageFile(const std::string& path, RgbaImage& out, std::string& error);

}  // namespace engine
