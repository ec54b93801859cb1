// The decision maker of the hero's own pet, set on the pet's action queue
// when the pet is made (the rules and the switch are CompanionAI's). The pet
// says the pet configuration's line and attacks through the pet model's
// skill request with the pet's normal attack. Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamecore/ai/CompanionAI.h"

class PlayerPet;

// What the pet's AI does its own way.
struct PetKind {
    using Figure = PlayerPet;
    static std::optional<std::string> talkLine();
    static void requestAttack(std::int64_t targetHandle, int mapX, int mapY);
};

class PetAI : public CompanionKindAI<PetKind> {
public:
    using CompanionKindAI::CompanionKindAI;
};
