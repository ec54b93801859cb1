// Which of the registered players and monsters are on screen. Other players
// and mirrors show up to MAX_SHOW_AVATAR at once (fewer under the
// players-on-screen setting), monsters up to MAX_SHOW_MONSTER; those beyond
// are created hidden, and a hidden player's pet and child hide with it. The
// counts go to the config as they change. Owned by the entity registry; holds
// its entities weakly. Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/base/BlockPool.h"
#include "gamecore/entity/EntityFwd.h"

class ShownEntities {
public:
    using EntityPtr = std::shared_ptr<Entity>;
    // The registry's map: its entries come and go with the entities, by the
    // thousand with a scene, from a pool of their own size.
    using EntityMap = std::unordered_map<std::int64_t, EntityPtr, std::hash<std::int64_t>, std::equal_to<std::int64_t>,
                                         engine::PoolAllocator<std::pair<const std::int64_t, EntityPtr>>>;

    // Counts a new entity of the type in, or hides it when its kind is at its
    // cap; a pet or child is remembered with its master.
    void admit(const EntityPtr& entity, int type, std::optional<std::int64_t> masterHandle);
    // Frees the display slot of the handle, and forgets the pet and child
    // remembered with it.
    void release(std::int64_t handle);
    // Applies the players-on-screen setting (none: MAX_SHOW_AVATAR): hides
    // shown players beyond it, or shows hidden players of the registry up to it.
    void applySetting(std::optional<int> count, const EntityMap& entities);
    std::optional<int> setting() const { return settingMaxNum_; }
    int avatarCount() const { return shown_.maxShowAvatar; }
    int monsterCount() const { return shown_.maxShowMonster; }
    bool isShownAvatar(std::int64_t handle) const { return shown_.showAvatar.contains(handle); }
    bool isShownMonster(std::int64_t handle) const { return shown_.showMonster.contains(handle); }
    // Forgets what is on screen; the setting stays.
    void clearShown() { shown_ = Shown{}; }
    // Forgets the setting too.
    void reset() {
        clearShown();
        settingMaxNum_.reset();
    }

private:
    using WeakMap = std::unordered_map<std::int64_t, std::weak_ptr<Entity>>;
    struct Shown {
        WeakMap showAvatar;
        int maxShowAvatar = 0;
        WeakMap showAvatarPet;
        WeakMap showAvatarChild;
        WeakMap showMonster;
        int maxShowMonster = 0;
    };
    void reportCounts() const;

    Shown shown_;
    std::optional<int> settingMaxNum_;
};
