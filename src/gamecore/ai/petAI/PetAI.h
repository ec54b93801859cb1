// The decision maker of the hero's own pet, set on the pet's action queue
// when the pet is made (the rules are CompanionAI's). The pet says the pet
// configuration's line and attacks through the pet model's skill request
// with the pet's normal attack. One switch serves every PetAI.
// Game thread only.
#pragma once

#include <memory>

#include "gamecore/ai/CompanionAI.h"

class PlayerPet;

class PetAI : public CompanionAI {
public:
    explicit PetAI(const PlayerPet& pet);

    // The pet, while it is still in the registry; none once it is gone.
    std::shared_ptr<PlayerPet> getPet() const;

    // Flips the switch of every pet's AI (on at start).
    static void togglePetAI() { switchOn_ = !switchOn_; }
    static bool isPetAIOn() { return switchOn_; }

protected:
    bool isSwitchOn() const override { return switchOn_; }
    std::optional<std::string> talkLine() const override;
    void requestAttack(std::int64_t targetHandle, int mapX, int mapY) override;

private:
    static inline bool switchOn_ = true;
};
