// The decision maker of the hero's own pet, set on the pet's action queue
// when the pet is made. It knows its pet; for now it never takes over, so
// the idle pet stands in its idle animation.
// Game thread only.
#pragma once

#include "gamecore/ai/AI.h"

class PlayerPet;

class PetAI : public AI {
public:
    // The pet's own queue holds the AI, so the pet outlives every think.
    explicit PetAI(PlayerPet& pet) : pet_(pet) {}

    bool think() override;
    PlayerPet& getPet() const { return pet_; }

private:
    PlayerPet& pet_;
};
