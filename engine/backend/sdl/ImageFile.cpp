/*
 * Decodes an image file through SDL_image into RGBA bytes without gaps between rows. readImageFile
 * wraps decodeImageFile and logs the error text that the latter hands back.
 */
#include "engine/backend/sdl/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

bool readImageFile(const std::string& path, RgbaImage& out) {
    std::string error;
    if (decodeImageFile(path, out, error)) return true;
    logError("readImageFile: '{}' is not readable: {}", path, error);
    return false;
}

bool decodeImageFile(const std::string& path, RgbaImage& out, std::string& error) {
    SDL_Surface* loaded = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!loaded) {
        error = path.empty() ? "no file name" : IMG_GetError();
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on any processor, whatever format the file had. Until
    // this succeeds, the caller's image is left unchanged.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4u);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows: at width 3 and pitch 16, row 2 is read from byte 32 but written at
        // byte 24.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
