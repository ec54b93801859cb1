/*
 * Selects the male sequence for a hero; null changes nothing.
 */
#include "gamecore/systems/role/config/SkillConfig.h"

#include "gamecore/entity/Entity.h"

void SkillConfig::updateSkillUseSequence(const std::shared_ptr<Entity>& hero) {
    if (!hero) return;
    sequence_ = UseSequence::Male;
}
