// The transformation skills the skill feature keeps for the hero: their
// table (with its cooldowns, which the hero counts down), the next ready one,
// the normal attack, and the switch into and out of a transformation.
//
// A port (docs/layering.md): the skill feature answers, installed at start-up.
#pragma once

#include <optional>
#include <vector>

#include "common/Port.h"
#include "gamecore/struct/UserSkill.h"

class HeroSkills {
public:
    static inline Port<HeroSkills> port{"HeroSkills"};

    virtual SkillTable& transformSkills() = 0;
    virtual std::optional<int> readyTransformSkill() const = 0;
    virtual std::optional<int> normalSkillId() const = 0;
    // The hero took a transformation: its normal attack and offered skills.
    virtual void transformed(std::optional<int> normalAttack, std::vector<int> skills) = 0;
    // The transformation ended: the hero's own skills again.
    virtual void transformEnded() = 0;

protected:
    ~HeroSkills() = default;
};
