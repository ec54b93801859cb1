// The effects attached to an actor's body, by key (a skill's or a buff's
// looping effect). They belong to the body model: a new model and the
// actor's destruction remove them all. Owned by its actor
// (Actor::effects()). Game thread only.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

class AttachedEffect;

class ActorEffects {
public:
    // Stores the effect under the key, or forgets the key for none.
    void set(const std::string& key, std::shared_ptr<AttachedEffect> effect) {
        if (effect) {
            effects_[key] = std::move(effect);
        } else {
            effects_.erase(key);
        }
    }
    std::shared_ptr<AttachedEffect> get(const std::string& key) const {
        auto it = effects_.find(key);
        return it == effects_.end() ? nullptr : it->second;
    }
    std::size_t count() const { return effects_.size(); }
    // Destroys every effect (an effect's destruction may not add one back).
    void removeAll();

private:
    std::map<std::string, std::shared_ptr<AttachedEffect>> effects_;
};
