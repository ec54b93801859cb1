/*
 * Ignores its arguments and hands back a new empty object, so never null.
 */
#include "gamecore/effect/PloygonEffect.h"

std::shared_ptr<PloygonEffect> PloygonEffect::create(const std::shared_ptr<Actor>& /*actor*/,
                                                     const SkillEvent& /*record*/, engine::Node* /*parent*/) {
    return std::make_shared<PloygonEffect>();
}
