/*
 * Empties the store before destroying what it held, so no effect is found by its key while it
 * goes.
 */
#include "gamecore/entity/actor/ActorEffects.h"

#include "gamecore/effect/AttachedEffect.h"

void ActorEffects::removeAll() {
    auto all = std::move(effects_);
    effects_.clear();
    for (const auto& [key, effect] : all) {
        if (effect) effect->destroy();
    }
}
