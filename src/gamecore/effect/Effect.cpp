/*
 * Turns a skill event into an animation on a node of its own. create() decides whether the effect
 * may show, then reuses one kept by the hero or builds a new one; build() picks the parent, places
 * the node and asks for the file. Once the file is there, onLoaded() leads through an optional
 * delay to start(), which arranges the end and plays the action. A static set owns the effects
 * until destroy(), and the callbacks hold them weakly.
 */
#include "gamecore/effect/Effect.h"

#include <cmath>
#include <numbers>
#include <set>

#include "common/Log.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/effect/EffectNodes.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// Effects stay in this set while hidden for reuse, so liveCount() counts those as well.
std::set<std::shared_ptr<Effect>>& live() {
    static std::set<std::shared_ptr<Effect>> effects;
    return effects;
}

bool isMapOrRole(const std::string& effectType) {
    return effectType == "mapEffect" || effectType == "roleEffect";
}

bool isKnownType(const std::string& effectType) {
    return isMapOrRole(effectType) || effectType == "selfEffect" || effectType == "selfRootEffect";
}

// Actors that can be hidden: their effects play visible only while they show.
bool canBeHidden(const Actor* actor) {
    return EntityManager::isMonster(actor) || EntityManager::isPlayer(actor) || EntityManager::isPet(actor) ||
           EntityManager::isChild(actor);
}

bool hasActionTag(const std::string& path) {
    return path.find("act_all") != std::string::npos;
}

}  // namespace

std::shared_ptr<Effect> Effect::create(const SkillEvent& record, const std::shared_ptr<Actor>& entity,
                                       const std::optional<TargetInfo>& target, std::optional<float> hueShift) {
    if (!record.id) return nullptr;
    auto& registry = EntityManager::instance();
    bool shown = showsEffectOf(entity.get());
    // The exempt id gets past the display settings, but not past the forced hiding tested next.
    if (*record.id == kAlwaysShownId) shown = true;
    if (!shown || registry.forceHideOtherAvatarEffect(entity.get())) return nullptr;
    auto hero = registry.get_player_avatar();
    if (!hero || !hero->getIsCreateFinish()) return nullptr;
    const bool isHero = entity && entity.get() == hero.get();

    if (isHero) {
        // destroy() doesn't take an effect out of the hero's store, so a destroyed one can still
        // turn up here and must be passed over; the new effect then takes its place if it can be
        // cached.
        if (auto cached = std::dynamic_pointer_cast<Effect>(hero->keptEffects().find(*record.id));
            cached && !cached->destroyed_) {
            cached->reset(record, entity, target, hueShift, true);
            return cached;
        }
    }

    auto effect = std::make_shared<Effect>();
    effect->effectId_ = *record.id;
    effect->use_ = {record, entity, target, hueShift, isHero};
    // Every failure in build() comes before the file is requested and leaves no node in the scene,
    // so there is nothing to undo.
    if (!effect->build(effect->use_)) return nullptr;
    live().insert(effect);
    if (isHero) {
        if (effect->canCache_) hero->keptEffects().keep(effect->effectId_, effect);
    } else if (entity && !isMapOrRole(effect->effectType_)) {
        // Only effects on the actor's body or model root are attached to it; map and role effects
        // live under scene nodes and end by themselves.
        entity->effects().set(effect->key(), effect);
    }
    // The loader completes at once with a node from the file cache.
    effect->building_ = false;
    // A file that arrived during build() was only set aside, so that playback starts when the
    // effect is already registered and a destroy() can find its entries.
    if (auto ready = std::move(effect->ready_)) effect->onLoaded(ready);
    return effect->destroyed_ ? nullptr : effect;
}

// Effects turned toward a target use direction 0, as playAction() rotates them; those of type
// "self" take the art of the actor's direction, unless the record's dir is 0. No name means the
// effect can't play.
std::optional<std::string> Effect::actionName(const Use& use) const {
    const std::string rotateType = use.record.rotateType.value_or("");
    if (rotateType == "target") return SkillConfig::getActionName(effectId_, 0);
    if (rotateType != "self") return std::nullopt;
    if (use.record.dir.value_or(-1) == 0) return SkillConfig::getActionName(effectId_, 0);
    auto actor = use.actor.lock();
    if (!actor) return std::nullopt;
    return SkillConfig::getActionName(effectId_, actor->getDirStr());
}

bool Effect::build(const Use& use) {
    effectType_ = use.record.effectType.value_or("");
    if (!isKnownType(effectType_)) return false;
    const std::string rotateType = use.record.rotateType.value_or("");
    if (rotateType != "target" && rotateType != "self") return false;
    auto actor = use.actor.lock();
    // Remembers whether there was an actor at the start, so that playAction() can tell an effect
    // that never had one from one whose actor has gone.
    hasActor_ = actor != nullptr;
    // Turning toward the target needs both ends.
    if (rotateType == "target" && use.target && !actor) return false;
    auto action = actionName(use);
    if (!action) return false;

    engine::Node* parent = nullptr;
    auto& scene = SceneManager::instance();
    if (effectType_ == "mapEffect") {
        parent = scene.getSceneEffectRoot();
    } else if (effectType_ == "roleEffect") {
        parent = scene.getRoleEffectRoot();
    } else if (!actor) {
        return false;
    } else if (effectType_ == "selfEffect") {
        const auto& model = actor->getModel();
        parent = model && model->getNode() ? model->getNode().get() : nullptr;
    } else {
        parent = actor->getModelRoot().get();
    }
    if (!parent) return false;

    root_ = engine::Node::create();
    if (!place(use)) {
        root_.reset();
        return false;
    }
    parent->addChild(root_, 0);
    // An event with a time loops until that time is up; one without plays once and ends at its
    // last frame.
    looping_ = use.record.time.has_value();

    const std::string path = SkillConfig::getEffectCsbPath(effectId_).first;
    canCache_ = hasActionTag(path);
    std::weak_ptr<Effect> weak = weak_from_this();
    file_ = CsbFileEffect::create(root_.get(), path, [weak](const std::shared_ptr<CsbFileEffect>& file, int code) {
        // A failed load is ignored here; the load limit below then destroys the effect.
        if (code != 0 && code != 1) return;
        auto self = weak.lock();
        // An effect that went before its file was ready shows nothing.
        if (!self || self->destroyed_) return;
        if (self->building_) {
            self->ready_ = file;
        } else {
            self->onLoaded(file);
        }
    });
    loadLimit_.start(kLoadLimitSeconds, [weak](float) {
        if (auto self = weak.lock(); self && !self->csb_ && !self->ready_) self->destroy();
    });
    return true;
}

// Map and role effects get a scene position, the others an offset from the actor's node they hang
// on. False means that the target or the actor needed for the position is absent.
bool Effect::place(const Use& use) {
    auto actor = use.actor.lock();
    if (isMapOrRole(effectType_)) {
        const std::string posType = use.record.posTypeName.value_or("");
        if (posType == "target") {
            if (!use.target) return false;
            float y = use.target->y;
            if (effectId_ == 10033 || effectId_ == 10028) y += kRaisedAtTarget;
            root_->setPosition(use.target->x, y);
            return true;
        }
        if (!actor) return false;
        engine::Vec2 at = actor->getPos().value_or(engine::Vec2{});
        if (posType == "half") {
            const auto& model = actor->getModel();
            // For a model 180 high this raises the effect by 90.
            if (model) at.y += model->getContentSize().height / 2.0f;
        }
        root_->setPosition(at);
        return true;
    }
    float y = 0.0f;
    const int posType = use.record.posType.value_or(0);
    if (posType == POS_TYPE_SELF_TOP) {
        y = (actor && actor->getHeadRoot() ? actor->getHeadRoot()->getPositionY() : 0.0f) + kAboveHead;
        if (effectId_ == 3005) y -= kLoweredOnHead;
    } else if (posType == POS_TYPE_SELF_HALF) {
        y = kHalfHeight;
    }
    root_->setPosition(0.0f, y);
    return true;
}

void Effect::onLoaded(const std::shared_ptr<CsbFileEffect>& file) {
    loadLimit_.cancel();
    csb_ = file;
    // The delay is in milliseconds: 300 waits 0.3 s with the animation hidden. A delay of zero or
    // less starts at once.
    if (use_.record.delay && *use_.record.delay > 0.0 && csb_->getNode()) {
        csb_->setVisible(false);
        std::weak_ptr<Effect> weak = weak_from_this();
        csb_->getNode()->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(*use_.record.delay / 1000.0)),
             engine::CallFunc::create([weak] {
                 if (auto self = weak.lock(); self && !self->destroyed_) self->start();
             })}));
        return;
    }
    start();
}

void Effect::start() {
    if (!csb_) return;
    csb_->setVisible(wantVisible_);
    // The end is arranged before playback, so that the last-frame callback is in place when the
    // action starts.
    scheduleEnd();
    playAction();
    csb_->setLocalZOrder(kAnimationZ);
}

void Effect::scheduleEnd() {
    std::weak_ptr<Effect> weak = weak_from_this();
    auto ended = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed_) self->end();
    };
    if (use_.record.time) {
        if (!root_) return;
        root_->runAction(engine::Sequence::create({engine::DelayTime::create(static_cast<float>(*use_.record.time / 1000.0)),
                                                   engine::CallFunc::create(ended)}));
    } else if (csb_) {
        csb_->registerLastFrameFunc(ended);
    }
}

// The hero's cacheable effects are only hidden, ready for reset() at the next use; wantVisible_
// stays as it was. The others are destroyed.
void Effect::end() {
    if (use_.isHero && canCache_) {
        if (csb_) csb_->setVisible(false);
        return;
    }
    destroy();
}

void Effect::playAction() {
    if (!csb_) return;
    auto& registry = EntityManager::instance();
    auto actor = use_.actor.lock();
    // An effect whose actor has left the world since creation doesn't play, except on the map,
    // where it needs no actor to stay with.
    if (effectType_ != "mapEffect" && hasActor_ && (!actor || !registry.isEntityExist(actor.get()))) return;
    // Asked for again, because the actor may have turned while the file loaded or the delay ran.
    auto action = actionName(use_);
    if (!action) return;

    const std::string rotateType = use_.record.rotateType.value_or("");
    float rotation = 0.0f;
    if (rotateType == "target" && use_.target && actor) {
        const engine::Vec2 from = actor->getPos().value_or(engine::Vec2{});
        const double bearing = Utils::calAngle(from, {use_.target->x, use_.target->y}) * 180.0 / std::numbers::pi;
        // Radians become degrees and a quarter turn comes off: a bearing of pi / 2 gives a
        // rotation of 0.
        rotation = static_cast<float>(bearing) - 90.0f;
    }
    csb_->setRotation3D(0.0f, 0.0f, rotation);
    if (isMapOrRole(effectType_) && actor && rotateType != "target") {
        if (const auto& model = actor->getModel()) {
            // These effects are not children of the model, so they take over its horizontal scale,
            // and with it any mirroring.
            csb_->setScaleX(model->getScaleX());
        } else {
            Log::release_print("model不存在");
        }
    }
    bool visible = true;
    if (actor && canBeHidden(actor.get())) visible = !actor->isHide();
    // Both must agree: the actor is not hidden, and nobody has hidden the effect through
    // setVisible().
    visible = visible && wantVisible_;
    csb_->playByName(*action, looping_, visible);
    if (use_.record.scale) csb_->setScale(static_cast<float>(*use_.record.scale));
    if (use_.hue) csb_->setHSV(*use_.hue);
    if (use_.record.timeSpeed) csb_->setTimeSpeed(static_cast<float>(*use_.record.timeSpeed));
}

// Reuses the loaded animation for a new event; type and parent stay those of the first build.
// While the file is still loading the new values are only stored, and start() plays with them
// later.
void Effect::reset(const SkillEvent& record, const std::shared_ptr<Actor>& entity,
                   const std::optional<TargetInfo>& target, std::optional<float> hueShift, bool isHero) {
    if (destroyed_) return;
    use_ = {record, entity, target, hueShift, isHero};
    looping_ = record.time.has_value();
    wantVisible_ = true;
    if (!csb_) return;
    csb_->setVisible(true);
    place(use_);
    scheduleEnd();
    playAction();
}

void Effect::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    auto keep = shared_from_this();
    loadLimit_.cancel();
    // The slot is cleared only if it still holds this effect, since a newer one may have taken the
    // same key.
    if (auto actor = use_.actor.lock(); actor && actor->effects().get(key()).get() == this)
        actor->effects().set(key(), nullptr);
    ready_.reset();
    csb_.reset();
    releaseEffectNodes(file_, root_);
    live().erase(keep);
}

void Effect::setVisible(bool visible) {
    // Remembered so that an animation still loading obeys it when it starts.
    wantVisible_ = visible;
    if (csb_) csb_->setVisible(visible);
}

bool Effect::isVisible() const {
    return wantVisible_ && (!csb_ || csb_->isVisible());
}

std::size_t Effect::liveCount() {
    return live().size();
}

void Effect::destroyAll() {
    // destroy() erases from the set, so the loop needs a copy.
    auto all = live();
    for (const auto& effect : all) effect->destroy();
    live().clear();
}
