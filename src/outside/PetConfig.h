// The pet configuration lies outside the client. This stand-in is the least its callers
// need: the skill id of the pet's normal attack.
#pragma once

class PetConfig {
public:
    static constexpr int kNormalAttackId = 1;
    static int getNormalAttackId() { return kNormalAttackId; }
};
