// A moving ghost copy of a caster (a skill's "shadow" event), only when
// effects show and the caster still exists. For now it keeps what it was
// asked to show; the look comes with the skill presentation.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gamecore/action/SkillEvent.h"
#include "gamecore/entity/ActorTypes.h"

namespace engine {
class Node;
}

class Entity;

class Shadow {
public:
    Shadow() = delete;
    struct Shown {
        std::int64_t handle = 0;
        SkillEvent record;
        std::optional<TargetInfo> target;
        float degrees = 0.0f;
        float radians = 0.0f;
    };
    static void create(engine::Node* parent, const SkillEvent& record, const std::shared_ptr<Entity>& entity,
                       const std::optional<TargetInfo>& target, float degrees, float radians);
    static const std::vector<Shown>& shown();
    static void resetForTests();
};
