// The corners of a quad command as the backends that really draw need them:
// node-space positions and texture coordinates (0..1 over the whole texture,
// origin top-left) of the bottom-left, bottom-right, top-right and top-left
// corners, with the source rectangle, its quarter turn (atlases) and the
// flips applied.
#pragma once

#include <array>

#include "engine/backend/Renderer.h"

namespace engine {

struct QuadCorners {
    std::array<Vec2, 4> position;
    std::array<Vec2, 4> texCoord;
};

// `textureWidth` and `textureHeight` are the texture's size in texels; a
// size below 1 counts as 1.
QuadCorners quadCorners(const QuadCommand& quad, int textureWidth, int textureHeight);

}  // namespace engine
