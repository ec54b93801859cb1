// A skill an actor can use, with its cooldown state: the record the skill
// model hands the hero (and the transformation skills it keeps).
#pragma once

#include <optional>

struct ActorSkill {
    int skillId = 0;
    int level = 1;
    // Cooldown left and the full cooldown, in seconds.
    double cd = 0.0;
    double maxCD = 0.0;
    // The slot of the skill buttons, when the skill has one.
    std::optional<int> skillIndex;
};
