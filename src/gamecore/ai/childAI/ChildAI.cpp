#include "gamecore/ai/childAI/ChildAI.h"

#include "gamecore/entity/FeatureAnswers.h"
#include "gamecore/entity/player/Child.h"

ChildAI::ChildAI(const PlayerChild& child) : CompanionAI(child) {}

std::shared_ptr<PlayerChild> ChildAI::getChild() const {
    return std::dynamic_pointer_cast<PlayerChild>(owner());
}

std::optional<std::string> ChildAI::talkLine() const {
    const auto* answers = FeatureAnswers::port.get();
    return answers ? answers->childTalk() : std::nullopt;
}

void ChildAI::requestAttack(std::int64_t targetHandle, int mapX, int mapY) {
    // Without a child skill table there is no attack to ask for.
    auto* answers = FeatureAnswers::port.get();
    if (!answers) return;
    if (const auto skillId = answers->childAttackSkill()) answers->childUseSkill(*skillId, targetHandle, mapX, mapY, 0);
}
