// The effects the hero keeps per effect id across model reloads, reused when
// shown again. Keeping another effect under an id destroys the one it
// replaces; a new body model destroys the ones bound to the old one
// ("selfEffect"). Owned by the hero (PlayerAvatar::keptEffects()). Game
// thread only.
#pragma once

#include <map>
#include <memory>

class AttachedEffect;

class HeroKeptEffects {
public:
    std::shared_ptr<AttachedEffect> find(int effectId) const;
    // Keeps the effect under the id (none forgets the id).
    void keep(int effectId, std::shared_ptr<AttachedEffect> effect);
    // Destroys and forgets the effects bound to the body model.
    void dropBodyEffects();
    // Destroys and forgets them all.
    void destroyAll();

private:
    std::map<int, std::shared_ptr<AttachedEffect>> effects_;
};
