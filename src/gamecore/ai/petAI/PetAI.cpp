#include "gamecore/ai/petAI/PetAI.h"

#include "gamecore/entity/player/Pet.h"
#include "outside/PetConfig.h"
#include "outside/PetModel.h"

PetAI::PetAI(const PlayerPet& pet) : CompanionAI(pet) {}

std::shared_ptr<PlayerPet> PetAI::getPet() const {
    return std::dynamic_pointer_cast<PlayerPet>(owner());
}

std::optional<std::string> PetAI::talkLine() const {
    return PetConfig::getPetStr();
}

void PetAI::requestAttack(std::int64_t targetHandle, int mapX, int mapY) {
    PetModel::instance().reqUseSkill(PetConfig::getNormalAttackId(), targetHandle, mapX, mapY, 0);
}
