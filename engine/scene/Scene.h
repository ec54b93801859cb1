// The root of a node tree that the director runs. Its content size is the
// director's window size (design units) at the time it is made.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace engine
