/*
 * Turns a pet's model id into a file path for the delayed body load, and gives the hero's own pet
 * its AI on construction.
 */
#include "gamecore/entity/player/Pet.h"

#include <fmt/format.h>

#include "gamecore/action/ActionManager.h"
#include "gamecore/ai/petAI/PetAI.h"
#include "gamecore/entity/player/CompanionMove.h"

std::string Pet::modelPath(int modelId) {
    return fmt::format("frame_res/csb/player/pet/{}/act_all.csb", modelId);
}

void Pet::setModelID(int modelId) {
    if (takeModelId(modelId)) createModel(modelId);
}

// The second argument has no effect: the load waits the full delay either way.
void Pet::createModel(int modelId, bool /*immediately*/) {
    loadBody(kModelLoadDelay, modelPath(modelId));
}

PlayerPet::PlayerPet(std::int64_t handle, int entityType) : HeroCompanion(handle, entityType) {
    useAI(std::make_shared<PetAI>(*this));
}
