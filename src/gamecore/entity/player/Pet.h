// A player's pet: another player's (type 4) and, through PlayerPet, the
// hero's own (type -2). It walks beside its master (CompanionFigure) and
// shows one model, its body, loaded 3 s after its id arrives.
#pragma once

#include <cstdint>
#include <string>

#include "gamecore/entity/player/CompanionFigure.h"
#include "gamecore/entity/player/HeroCompanion.h"

class PetAI;

class Pet : public CompanionFigure {
public:
    static constexpr float kModelLoadDelay = 3.0f;

    using CompanionFigure::CompanionFigure;

    static std::string modelPath(int modelId);

    // Shows the pet again; a new id above 0 starts the delayed load. The id
    // is stored in every case.
    void setModelID(int modelId) override;
    // Replaces any pending load with one of that id, 3 s later.
    void createModel(int modelId, bool immediately = false) override;
};

// The hero's own pet: its AI decides what it does when idle, it reports its
// walking legs to the server and it keeps a live target.
class PlayerPet : public HeroCompanion<Pet, PetAI> {
public:
    PlayerPet(std::int64_t handle, int entityType);
};
