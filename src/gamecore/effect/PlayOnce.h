// An effect animation fired and forgotten: the file is loaded under the
// parent, placed, played once (at the speed given) and removed at its last
// frame; the object is kept alive until then. A file that never loads leaves
// nothing behind. Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

class CsbFileEffect;

namespace playonce {

// The animation object (already placed and playing when it came from the
// file cache), or none without a parent.
std::shared_ptr<CsbFileEffect> play(engine::Node* parent, const std::string& path, const std::string& action,
                                    engine::Vec2 at, float speed = 1.0f);

// Animations started and not ended yet.
std::size_t playingCount();
// Ends every animation still playing (each removed from its parent).
void stopAll();

}  // namespace playonce
