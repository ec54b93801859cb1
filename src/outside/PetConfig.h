// The pet configuration lies outside the client. This stand-in is the least
// the hero's pet needs: the line the pet says and the skill id of its normal
// attack. Game thread only.
// stand-in: outside
#pragma once

#include <string>

class PetConfig {
public:
    PetConfig() = delete;

    static constexpr int kNormalAttackId = 401;

    // The pet's talk line (a pet always has one).
    static std::string getPetStr() { return "主人，我来帮你！"; }
    // The skill the pet's attack request names.
    static int getNormalAttackId() { return kNormalAttackId; }
};
