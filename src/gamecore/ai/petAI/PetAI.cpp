/*
 * Passes the pet's two own choices, its spoken line and its normal attack, to the pet
 * configuration and model.
 */
#include "gamecore/ai/petAI/PetAI.h"

#include "outside/PetConfig.h"
#include "outside/PetModel.h"

std::optional<std::string> PetKind::talkLine() {
    return PetConfig::getPetStr();
}

void PetKind::requestAttack(std::int64_t targetHandle, int mapX, int mapY) {
    PetModel::instance().reqUseSkill(PetConfig::getNormalAttackId(), targetHandle, mapX, mapY, 0);
}
