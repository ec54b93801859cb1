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

// The parts of an actor in one block, each at its place, in the order of the
// members that point at them: one allocation for all of them (from the pool
// of its size) instead of one each, as actors come and go with the scenes.
struct ActorParts {
    alignas(ActionManager) std::byte actionManager[sizeof(ActionManager)];
    alignas(ActorMovement) std::byte movement[sizeof(ActorMovement)];
    alignas(ActorSkills) std::byte skills[sizeof(ActorSkills)];
    alignas(ActorHurt) std::byte hurt[sizeof(ActorHurt)];
    alignas(ActorBuffs) std::byte buffs[sizeof(ActorBuffs)];
    alignas(ActorHpBar) std::byte hpBar[sizeof(ActorHpBar)];
    alignas(ActorTouch) std::byte touch[sizeof(ActorTouch)];
    alignas(ActorBubble) std::byte bubble[sizeof(ActorBubble)];
    alignas(ActorEffects) std::byte effects[sizeof(ActorEffects)];
    alignas(ActorFacing) std::byte facing[sizeof(ActorFacing)];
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

// Ends the parts one after the other, in the order given.
template <typename... Parts>
void endInOrder(Parts&... parts) {
    (endPart(parts), ...);
}

}  // namespace

Actor::Actor(std::int64_t handle, int entityType) : Entity(handle, entityType) {
    // Made in the order of the members, each one's member set before the next
    // is made (a part may ask the actor for an earlier one).
    ActorParts* block = PartsAllocator{}.allocate(1);
    try {
        actionManager_.reset(new (block->actionManager) ActionManager(*this));
        movement_.reset(new (block->movement) ActorMovement(*this));
        skills_.reset(new (block->skills) ActorSkills(*this));
        hurt_.reset(new (block->hurt) ActorHurt(*this));
        buffs_.reset(new (block->buffs) ActorBuffs(*this));
        hpBar_.reset(new (block->hpBar) ActorHpBar(*this));
        touch_.reset(new (block->touch) ActorTouch(*this));
        bubble_.reset(new (block->bubble) ActorBubble(*this));
        effects_.reset(new (block->effects) ActorEffects());
        facing_.reset(new (block->facing) ActorFacing(*this));
    } catch (...) {
        endInOrder(facing_, effects_, bubble_, touch_, hpBar_, buffs_, hurt_, skills_, movement_, actionManager_);
        PartsAllocator{}.deallocate(block, 1);
        throw;
    }
}

Actor::~Actor() {
    stopTick();
    auto* block = reinterpret_cast<ActorParts*>(actionManager_.get());
    // In the reverse order of the members, as their own destruction would run.
    endInOrder(facing_, effects_, bubble_, touch_, hpBar_, buffs_, hurt_, skills_, movement_, actionManager_);
    PartsAllocator{}.deallocate(block, 1);
}

std::shared_ptr<Actor> Actor::sharedActor() {
    return std::static_pointer_cast<Actor>(weak_from_this().lock());
}

std::weak_ptr<Actor> Actor::weakActor() {
    return sharedActor();
}

// ---- creation and the frame tick ----

void Actor::startTick() {
    if (isTicking()) return;
    // Every frame while the actor lives: the lifeline drops the entry once
    // the actor has gone and keeps it alive for the length of each call.
    engine::ScheduleOptions options;
    options.interval = 0.0f;
    options.key = "actor tick";
    options.lifeline = weak_from_this();
    options.fetchAhead = &Actor::fetchTickAhead;
    tick_ = engine::Director::instance().getScheduler().schedule([this](float dt) { onTickTimer(dt); }, this,
                                                                 std::move(options));
}

void Actor::stopTick() {
    std::exchange(tick_, {}).cancel();
}

void Actor::fetchTickAhead(const void* owner, int step) {
    const auto& self = *static_cast<const Actor*>(owner);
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

void Actor::onTickTimer(float dt) {
    tick(dt);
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
    effects_->removeAll();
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
    const auto usingSkill = skills().getUsingSkillId();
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
