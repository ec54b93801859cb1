// One call to empty every render cache (textures, sprite frames, animations,
// custom programs): the application does it before it closes its backend,
// tests between cases.
#pragma once

namespace engine {

void resetRenderCaches();

}  // namespace engine
