// The star effect: it shows nothing, and destroying it does nothing.
// Game thread only.
#pragma once

#include <memory>

#include "gamecore/action/SkillEvent.h"

namespace engine {
class Node;
}

class Actor;

class PloygonEffect {
public:
    static std::shared_ptr<PloygonEffect> create(const std::shared_ptr<Actor>& actor, const SkillEvent& record,
                                                 engine::Node* parent);
    void destroy() {}
};
