#include "gamecore/ai/childAI/ChildAI.h"

#include "gamecore/entity/player/Child.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"

ChildAI::ChildAI(const PlayerChild& child) : CompanionAI(child) {}

std::shared_ptr<PlayerChild> ChildAI::getChild() const {
    return std::dynamic_pointer_cast<PlayerChild>(owner());
}

std::optional<std::string> ChildAI::talkLine() const {
    return BringUpConfig::getChildTalkStr();
}

void ChildAI::requestAttack(std::int64_t targetHandle, int mapX, int mapY) {
    // Without a child skill table there is no attack to ask for.
    if (const auto skillId = BringUpConfig::getNormalAttackId()) {
        BringUpModel::instance().requestUseSkill(*skillId, targetHandle, mapX, mapY, 0);
    }
}
