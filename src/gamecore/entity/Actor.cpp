// The actor core: construction with its parts, the frame tick, the
// model-load hook, motion blur and the animations by name.
#include "gamecore/entity/Actor.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "common/Log.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/BlockPool.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/actor/ActorHpBar.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "outside/HPBar.h"

namespace {

// The parts of an actor in one block, each at its place: one allocation for
// all of them (from the pool of its size) instead of one each, as actors come
// and go with the scenes. Those every actor makes lie first, on the block's
// first lines; those made on first use follow, and their lines are not
// touched while they are not made (a crowd of thousands reads and writes
// that much less memory as it comes and goes).
struct ActorParts {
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
static_assert(offsetof(ActorParts, actionManager) == 0, "the block starts with the first part");

using PartsAllocator = engine::PoolAllocator<ActorParts>;

// Ends a part made in the block. Its member keeps pointing at it while it is
// destroyed, as a member's own destruction would, and is empty afterwards:
// nothing deletes it on its own.
template <typename T>
void endPart(std::unique_ptr<T>& part) {
    if (T* p = part.get()) {
        p->~T();
        static_cast<void>(part.release());
    }
}

// Makes a part in its place of the block and points its member at it.
template <typename T, typename... Args>
T& makePart(std::unique_ptr<T>& part, std::byte* place, Args&&... args) {
    part.reset(new (place) T(std::forward<Args>(args)...));
    return *part;
}

// The block of the parts starts with the action manager's.
ActorParts& blockOf(const std::unique_ptr<ActionManager>& actionManager) {
    return *reinterpret_cast<ActorParts*>(actionManager.get());
}

// Ends the parts one after the other, in the order given.
template <typename... Parts>
void endInOrder(Parts&... parts) {
    (endPart(parts), ...);
}

}  // namespace

Actor::Actor(std::int64_t handle, int entityType) : Entity(handle, entityType) {
    // The parts every actor makes, in the order of the members, each one's
    // member set before the next is made (a part may ask the actor for an
    // earlier one); the others are made on first use.
    ActorParts* block = PartsAllocator{}.allocate(1);
    try {
        makePart(actionManager_, block->actionManager, *this);
        makePart(movement_, block->movement, *this);
        makePart(hpBar_, block->hpBar, *this);
        makePart(facing_, block->facing, *this);
    } catch (...) {
        endInOrder(facing_, effects_, bubble_, touch_, hpBar_, buffs_, hurt_, skills_, movement_, actionManager_);
        PartsAllocator{}.deallocate(block, 1);
        throw;
    }
}

Actor::~Actor() {
    stopTick();
    auto* block = &blockOf(actionManager_);
    // In the reverse order of the members, as their own destruction would run.
    if (stats_) stats_->~ActorStats();
    endInOrder(facing_, effects_, bubble_, touch_, hpBar_, buffs_, hurt_, skills_, movement_, actionManager_);
    PartsAllocator{}.deallocate(block, 1);
}

// ---- the parts made on first use ----

ActorSkills& Actor::makeSkills() const {
    return makePart(skills_, blockOf(actionManager_).skills, const_cast<Actor&>(*this));
}

ActorHurt& Actor::makeHurt() const {
    return makePart(hurt_, blockOf(actionManager_).hurt, const_cast<Actor&>(*this));
}

ActorBuffs& Actor::makeBuffs() const {
    return makePart(buffs_, blockOf(actionManager_).buffs, const_cast<Actor&>(*this));
}

ActorTouch& Actor::makeTouch() const {
    return makePart(touch_, blockOf(actionManager_).touch, const_cast<Actor&>(*this));
}

ActorBubble& Actor::makeBubble() const {
    return makePart(bubble_, blockOf(actionManager_).bubble, const_cast<Actor&>(*this));
}

ActorEffects& Actor::makeEffects() const { return makePart(effects_, blockOf(actionManager_).effects); }

ActorStats& Actor::makeStats() {
    stats_ = new (blockOf(actionManager_).stats) ActorStats();
    return *stats_;
}

int Actor::partsMadeOnUse() const {
    return int{skills_ != nullptr} + int{hurt_ != nullptr} + int{buffs_ != nullptr} + int{touch_ != nullptr} +
           int{bubble_ != nullptr} + int{effects_ != nullptr} + int{stats_ != nullptr};
}

std::shared_ptr<Actor> Actor::sharedActor() {
    return std::static_pointer_cast<Actor>(weak_from_this().lock());
}

std::weak_ptr<Actor> Actor::weakActor() {
    return sharedActor();
}

// ---- creation and the frame tick ----

// The ticking actors, stepped in one schedule of the director's scheduler,
// in the order they started ticking. An actor that starts during a pass
// ticks from the next one, as a callback scheduled during an update does; one
// that stops leaves an empty slot, and the list closes up after the pass.
// The pass asks for each actor's memory a few places ahead of its tick: the
// actor, then its action manager and root node, then its current action.
// A scheduler that has gone (a new director) or no longer runs the pass
// starts a new round: the actors of the old one tick no more, as their own
// schedules would not have.
class ActorTicks {
public:
    // Never destroyed: actors may go as late as the registry does.
    static ActorTicks& instance() {
        static ActorTicks* const ticks = new ActorTicks;
        return *ticks;
    }

    void join(Actor& actor) {
        const auto& scheduler = engine::Director::instance().getSchedulerPtr();
        if (!scheduler) return;
        if (scheduler_.lock() != scheduler || !handle_.isScheduled()) newRound(*scheduler);
        actor.tickSlot_ = actors_.size();
        actor.tickRound_ = round_;
        // An actor that no shared pointer holds ticks without a hold.
        actors_.push_back({&actor, !actor.weak_from_this().expired()});
    }

    void leave(Actor& actor) {
        const std::size_t slot = std::exchange(actor.tickSlot_, Actor::kNoTick);
        if (slot == Actor::kNoTick || actor.tickRound_ != round_) return;
        if (slot >= actors_.size() || actors_[slot].actor != &actor) return;
        actors_[slot].actor = nullptr;
        ++holes_;
        if (!inPass_ && holes_ > actors_.size() / 2) closeUp();
    }

private:
    struct Slot {
        Actor* actor;
        bool held;
    };
    static constexpr std::size_t kActorAhead = 8;
    static constexpr std::size_t kPartsAhead = 4;
    static constexpr std::size_t kActionAhead = 2;

    void newRound(engine::Scheduler& scheduler) {
        for (const Slot& slot : actors_) {
            if (slot.actor) slot.actor->tickRound_ = 0;
        }
        actors_.clear();
        holes_ = 0;
        ++round_;
        handle_.cancel();
        engine::ScheduleOptions options;
        options.interval = 0.0f;
        options.key = "actor ticks";
        handle_ = scheduler.schedule([this](float dt) { pass(dt); }, this, std::move(options));
        scheduler_ = engine::Director::instance().getSchedulerPtr();
    }

    void pass(float dt) {
        inPass_ = true;
        const std::size_t count = actors_.size();
        for (std::size_t i = 0; i < count; ++i) {
            fetchAhead(i, count);
            const Slot slot = actors_[i];
            if (!slot.actor) continue;
            // The actor lives to the end of its tick, whatever the tick lets
            // go (one that is going already is left alone).
            std::shared_ptr<Entity> keep;
            if (slot.held) {
                try {
                    keep = slot.actor->shared_from_this();
                } catch (const std::bad_weak_ptr&) {
                    continue;
                }
            }
            try {
                slot.actor->tick(dt);
            } catch (const std::exception& e) {
                Log::logError("Actor: the tick of", slot.actor->getHandle(), "failed:", e.what());
            } catch (...) {
                Log::logError("Actor: the tick of", slot.actor->getHandle(), "failed");
            }
        }
        inPass_ = false;
        if (holes_ > 0) closeUp();
    }

    // Only asks the memory for lines; reads no actor that has left.
    [[gnu::always_inline]] void fetchAhead(std::size_t i, std::size_t count) const {
        if (i + kActorAhead < count) {
            if (const Actor* a = actors_[i + kActorAhead].actor) {
                Actor::fetchTickAhead(*a, -1);
            }
        }
        if (i + kPartsAhead < count) {
            if (const Actor* a = actors_[i + kPartsAhead].actor) Actor::fetchTickAhead(*a, 0);
        }
        if (i + kActionAhead < count) {
            if (const Actor* a = actors_[i + kActionAhead].actor) Actor::fetchTickAhead(*a, 1);
        }
    }

    void closeUp() {
        std::size_t to = 0;
        for (std::size_t from = 0; from < actors_.size(); ++from) {
            if (!actors_[from].actor) continue;
            actors_[to] = actors_[from];
            actors_[to].actor->tickSlot_ = to;
            ++to;
        }
        actors_.resize(to);
        holes_ = 0;
    }

    std::vector<Slot> actors_;
    std::size_t holes_ = 0;
    std::uint64_t round_ = 0;
    bool inPass_ = false;
    std::weak_ptr<engine::Scheduler> scheduler_;
    engine::ScheduleHandle handle_;
};

void Actor::startTick() {
    if (isTicking()) return;
    ActorTicks::instance().join(*this);
}

void Actor::stopTick() {
    ActorTicks::instance().leave(*this);
}

void Actor::fetchTickAhead(const Actor& self, int step) {
    if (step < 0) {
        // The lines of the actor a tick reads, and only those (among
        // thousands of actors the memory's bandwidth is shared): the counts
        // before it (a hold is taken there) with its first fields, its nodes,
        // its life and parts.
        __builtin_prefetch(reinterpret_cast<const char*>(&self) - 16);
        __builtin_prefetch(&self.getRoot());
        __builtin_prefetch(&self.life_);
        __builtin_prefetch(&self.cannotMoveBySpeed_);
        return;
    }
    if (step == 0) {
        // The root's place (a walk and a watch read it) lies on its node's
        // first two lines.
        if (const auto& root = self.getRoot()) {
            const char* node = reinterpret_cast<const char*>(root.get());
            __builtin_prefetch(node);
            __builtin_prefetch(node + 64);
        }
    }
    if (self.actionManager_) self.actionManager_->fetchAhead(step);
}

void Actor::onCreateFinish() {
    startTick();
    hpBar_->allow();
    if (EntityManager::isPlayer(this)) setHpBarVisible(true);
    Entity::onCreateFinish();
}

void Actor::tick(float dt) {
    if (!isValid() || life_.isDeadFinish()) return;
    actionManager_->tick(dt);
}

// ---- HP bar ----

void Actor::setHpBarVisible(bool visible) {
    hpBar_->setVisible(visible);
}

const std::shared_ptr<HPBar>& Actor::getHpBar() const {
    return hpBar_->bar();
}

// ---- the body model ----

void Actor::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    // The effects belonged to the previous model.
    removeAllEffect();
    Entity::onModelLoadFinishCB(std::move(model));
    if (hp_ && *hp_ == 0) {
        startDead();
        doAction("dead");
    }
}

// ---- skills ----

void Actor::setID(std::int32_t id) {
    Entity::setID(id);
    initSkill();
}

// ---- motion blur ----

void Actor::startMotionBlur() {
    if (model_) model_->motionBlur();
    if (auto weapon = getWeaponModel()) weapon->motionBlur();
}

void Actor::endMotionBlur() {
    if (model_) model_->stopMotionBlur();
    if (auto weapon = getWeaponModel()) weapon->stopMotionBlur();
}

// ---- attached effects ----

void Actor::removeAllEffect() {
    if (effects_) effects_->removeAll();
}

// ---- animations ----

void Actor::doAttack(int index) {
    doAction("attack" + std::to_string(index));
    rootStopAllActions();
}

bool Actor::doAction(std::string_view name) {
    if (!model_) return false;
    doingAction_ = std::string(name);
    doModelAction(doingAction_ + "_" + std::to_string(getDirStr()));
    return true;
}

void Actor::doModelAction(std::string_view name) {
    if (!model_ || name.empty()) return;
    std::optional<bool> loop;
    const auto usingSkill = skills_ ? skills_->getUsingSkillId() : std::nullopt;
    if (usingSkill && ActionConfig::getNeedRepeat(*usingSkill)) loop = true;
    model_->playByName(name, loop);
}

std::string Actor::currentModelAction() const {
    return doingAction_ + "_" + std::to_string(getDirStr());
}

void Actor::resetCurAction() {
    actionManager_->resetCurAction();
}

// ---- display caps ----

const std::shared_ptr<engine::Sprite>& Actor::getDisplaySprite() const {
    static const std::shared_ptr<engine::Sprite> none;
    return none;
}

const std::shared_ptr<StaticMonsterModel>& Actor::getStaticModel() const {
    static const std::shared_ptr<StaticMonsterModel> none;
    return none;
}

void Actor::setHideAll(bool hide) {
    isHideAll_ = hide;
    if (getRoot()) getRoot()->setVisible(!hide);
}
