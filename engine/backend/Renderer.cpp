/*
 * Holds the shared parts of every renderer: the table of program names and a render target made
 * from an ordinary texture.
 */
#include "engine/backend/Renderer.h"

#include <algorithm>

namespace engine {

ProgramId Renderer::registerProgram(std::string_view name) {
    if (name.empty()) return kStandardProgram;
    auto it = std::find(_programs.begin(), _programs.end(), name);
    // Ids are the index plus one, because 0 is the standard program: the first name registered
    // gets 1.
    if (it != _programs.end()) return static_cast<ProgramId>(it - _programs.begin()) + 1;
    _programs.emplace_back(name);
    return static_cast<ProgramId>(_programs.size());
}

TextureInfo Renderer::createRenderTarget(int width, int height) {
    // A size out of range goes on without pixels, so nothing is allocated here and createTexture
    // decides the outcome.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return createTexture(width, height, {});
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
    return createTexture(width, height, pixels);
}

std::string_view Renderer::programName(ProgramId id) const {
    if (id == kStandardProgram || id > _programs.size()) return {};
    return _programs[id - 1];
}

}  // namespace engine
