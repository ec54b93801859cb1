// The sword rain around a target point (a skill's "randomEffect" event). For
// now it keeps what it was asked to show; the look comes with the skill
// presentation. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gamecore/action/SkillEvent.h"
#include "gamecore/entity/ActorTypes.h"

class Entity;

class RandomEffect {
public:
    RandomEffect() = delete;
    struct Shown {
        std::int64_t handle = 0;
        SkillEvent record;
        std::optional<TargetInfo> target;
    };
    static void create(const std::shared_ptr<Entity>& entity, const SkillEvent& record,
                       const std::optional<TargetInfo>& target);
    static const std::vector<Shown>& shown();
    static void resetForTests();
};
