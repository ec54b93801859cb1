// Fixed values of the actions that other parts read.
#pragma once

#include <array>

struct ActionConfig {
    ActionConfig() = delete;

    // The tint that the additive-highlight program gives a hurt model.
    static constexpr std::array<float, 4> hurtColor = {0.5f, 0.5f, 0.5f, 0.7f};

    // Skills whose animation loops while they are in use.
    static constexpr bool getNeedRepeat(int skillId) {
        return skillId == 189 || skillId == 193 || skillId == 196 || skillId == 199;
    }
};
