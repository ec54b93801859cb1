// The colour at the middle of a picture file (by its resource name): the body
// a text laid over that picture reads on. Empty when the file cannot be read.
#pragma once

#include <optional>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/base/Types.h"
#include "engine/render/ResourceFiles.h"

namespace testsupport {

inline std::optional<engine::Color3B> middleColour(const std::string& picture) {
    engine::RgbaImage image;
    if (!engine::readImageFile(engine::ResourceFiles::fullPath(picture), image)) return std::nullopt;
    const int x = image.width / 2, y = image.height / 2;
    return engine::Color3B(image.channel(x, y, 0), image.channel(x, y, 1), image.channel(x, y, 2));
}

// A text's colour without its alpha, for a contrast.
inline engine::Color3B rgb(engine::Color4B c) { return {c.r, c.g, c.b}; }

}  // namespace testsupport
