/*
 * Keeps one shared effect per id and takes an entry out of the map before destroying it, so a
 * destroy() that calls back into this object no longer finds the dying effect.
 */
#include "gamecore/entity/player/HeroKeptEffects.h"

#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/effect/Effect.h"

std::shared_ptr<AttachedEffect> HeroKeptEffects::find(int effectId) const {
    auto it = effects_.find(effectId);
    return it == effects_.end() ? nullptr : it->second;
}

void HeroKeptEffects::keep(int effectId, std::shared_ptr<AttachedEffect> effect) {
    auto it = effects_.find(effectId);
    // Keeping the same object again under its id skips the destroy, so it stays alive.
    if (it != effects_.end() && it->second && it->second != effect) {
        auto replaced = std::move(it->second);
        effects_.erase(it);
        replaced->destroy();
    }
    if (effect) {
        effects_[effectId] = std::move(effect);
    } else {
        effects_.erase(effectId);
    }
}

void HeroKeptEffects::dropBodyEffects() {
    for (auto it = effects_.begin(); it != effects_.end();) {
        auto* effect = dynamic_cast<Effect*>(it->second.get());
        // An attached effect that is not an Effect fails the cast and stays kept.
        if (effect && effect->getEffectType() == "selfEffect") {
            auto dropped = std::move(it->second);
            it = effects_.erase(it);
            dropped->destroy();
        } else {
            ++it;
        }
    }
}

void HeroKeptEffects::destroyAll() {
    auto kept = std::move(effects_);
    // A moved-from map is valid but not guaranteed empty, hence the explicit clear.
    effects_.clear();
    for (const auto& [id, effect] : kept) {
        if (effect) effect->destroy();
    }
}
