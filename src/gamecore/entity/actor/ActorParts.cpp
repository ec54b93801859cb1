/*
 * Builds and ends the parts of an actor inside one pooled block of raw storage, using placement
 * new and explicit destructor calls. One pointer per part serves as both its address and its "has
 * been made" flag: the constructor fills the first four, and an accessor that finds a null pointer
 * calls the matching make method. A part is therefore made at most once while its pointer stays
 * set. The destructor ends whatever was made and returns the block last, since the parts live in
 * its memory.
 */
#include "gamecore/entity/actor/ActorParts.h"

#include <cstddef>
#include <new>
#include <utility>

#include "engine/base/BlockPool.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/actor/ActorHpBar.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/actor/ActorStats.h"
#include "gamecore/entity/actor/ActorTouch.h"

// The places of the parts: those every actor makes first, those made on
// first use after them.
struct ActorParts::Block {
    // Allocating the block constructs no part. Each array needs the alignment of its part, because
    // plain bytes could start at any address and placement new requires an aligned one. A new part
    // needs an array here, a slot and an endAt call in the destructor.
    alignas(ActionManager) std::byte actionManager[sizeof(ActionManager)];
    alignas(ActorMovement) std::byte movement[sizeof(ActorMovement)];
    alignas(ActorHpBar) std::byte hpBar[sizeof(ActorHpBar)];
    alignas(ActorFacing) std::byte facing[sizeof(ActorFacing)];
    alignas(ActorSkills) std::byte skills[sizeof(ActorSkills)];
    alignas(ActorHurt) std::byte hurt[sizeof(ActorHurt)];
    alignas(ActorBuffs) std::byte buffs[sizeof(ActorBuffs)];
    alignas(ActorTouch) std::byte touch[sizeof(ActorTouch)];
    alignas(ActorBubble) std::byte bubble[sizeof(ActorBubble)];
    alignas(ActorEffects) std::byte effects[sizeof(ActorEffects)];
    alignas(ActorStats) std::byte stats[sizeof(ActorStats)];
};

namespace {

// Makes a part in its place and points its slot at it.
template <typename T, typename... Args>
T& makeAt(T*& slot, std::byte* place, Args&&... args) {
    // The slot is set only after the constructor has returned. A part that throws leaves it null,
    // and a part made on first use must not ask for itself while it is being constructed, or it
    // would be made a second time in the same place.
    slot = new (place) T(std::forward<Args>(args)...);
    return *slot;
}

// Ends a part that was made (its slot still points at it while it ends, as a
// member's own destruction would) and empties the slot.
template <typename T>
void endAt(T*& slot) noexcept {
    if (T* part = slot) {
        part->~T();
        slot = nullptr;
    }
}

}  // namespace

ActorParts::ActorParts(Actor& actor) : block_(engine::PoolAllocator<Block>{}.allocate(1)), actor_(actor) {
    try {
        makeAt(actionManager_, block_->actionManager, actor_);
        makeAt(movement_, block_->movement, actor_);
        makeAt(hpBar_, block_->hpBar, actor_);
        makeAt(facing_, block_->facing, actor_);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the work is undone
        // by hand. Slots not reached are null and are skipped: if the HP bar throws, only the
        // movement and the action manager are ended.
        endAt(facing_);
        endAt(hpBar_);
        endAt(movement_);
        endAt(actionManager_);
        engine::PoolAllocator<Block>{}.deallocate(block_, 1);
        throw;
    }
}

ActorParts::~ActorParts() {
    // A part may still reach parts with earlier places while it ends. Asking for a later one
    // through its making accessor would build it again after its turn to end has passed.
    endAt(stats_);
    endAt(effects_);
    endAt(bubble_);
    endAt(touch_);
    endAt(buffs_);
    endAt(hurt_);
    endAt(skills_);
    endAt(facing_);
    endAt(hpBar_);
    endAt(movement_);
    endAt(actionManager_);
    engine::PoolAllocator<Block>{}.deallocate(block_, 1);
}

ActorSkills& ActorParts::makeSkills() const {
    // The slot is mutable, so asking a const actor for the part can make it too.
    return makeAt(skills_, block_->skills, actor_);
}

ActorHurt& ActorParts::makeHurt() const {
    return makeAt(hurt_, block_->hurt, actor_);
}

ActorBuffs& ActorParts::makeBuffs() const {
    return makeAt(buffs_, block_->buffs, actor_);
}

ActorTouch& ActorParts::makeTouch() const {
    return makeAt(touch_, block_->touch, actor_);
}

ActorBubble& ActorParts::makeBubble() const {
    return makeAt(bubble_, block_->bubble, actor_);
}

ActorEffects& ActorParts::makeEffects() const {
    return makeAt(effects_, block_->effects);
}

ActorStats& ActorParts::makeStats() {
    return makeAt(stats_, block_->stats);
}

const ActorStats& ActorParts::stats() const {
    // One unset object serves every actor without combat values. A reference taken from here does
    // not follow when the actor's own values are made later, so ask again instead of keeping it.
    static const ActorStats none{};
    return stats_ ? *stats_ : none;
}

// Ranges from 0 to 7. An actor with only skills and hurt made gives 2.
int ActorParts::madeOnUse() const {
    return int{skills_ != nullptr} + int{hurt_ != nullptr} + int{buffs_ != nullptr} + int{touch_ != nullptr} +
           int{bubble_ != nullptr} + int{effects_ != nullptr} + int{stats_ != nullptr};
}
