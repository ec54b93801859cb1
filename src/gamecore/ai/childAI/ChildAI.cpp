#include "gamecore/ai/childAI/ChildAI.h"

#include "gamecore/entity/FeatureAnswers.h"

std::optional<std::string> ChildKind::talkLine() {
    const auto* answers = FeatureAnswers::port.get();
    return answers ? answers->childTalk() : std::nullopt;
}

void ChildKind::requestAttack(std::int64_t targetHandle, int mapX, int mapY) {
    // Without a child skill table there is no attack to ask for.
    auto* answers = FeatureAnswers::port.get();
    if (!answers) return;
    if (const auto skillId = answers->childAttackSkill()) answers->childUseSkill(*skillId, targetHandle, mapX, mapY, 0);
}
