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
    // The pixel at (x, y) from the top-left as 0xRRGGBBAA; 0 outside the image.
    std::uint32_t at(int x, int y) const {
        const std::uint8_t* p = pixel(x, y);
        if (!p) return 0;
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
    // One channel (0 red .. 3 alpha) of the pixel at (x, y); 0 outside.
    std::uint8_t channel(int x, int y, int c) const {
        const std::uint8_t* p = c >= 0 && c <= 3 ? pixel(x, y) : nullptr;
        return p ? p[c] : 0;
    }
    // The four bytes of the pixel at (x, y), or nullptr outside the image.
    const std::uint8_t* pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    }
};

// False (logged) when the file cannot be read as an image.
bool readImageFile(const std::string& path, RgbaImage& out);
// The same without the log: `error` says why it failed.
bool decodeImageFile(const std::string& path, RgbaImage& out, std::string& error);

}  // namespace engine
