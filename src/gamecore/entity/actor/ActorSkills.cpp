// The skill part of an actor: the skill table with its cooldown rules, the
// skill in use, the hit records, the cast with its frame events and the
// hit-stop; and the actor's forwarders to it.
#include "gamecore/entity/actor/ActorSkills.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/MathEx.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/BlockPool.h"
#include "gamecore/effect/BSJ.h"
#include "gamecore/effect/Ballistic.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/effect/RandomEffect.h"
#include "gamecore/effect/SelfShadow.h"
#include "gamecore/effect/Shadow.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/HeroSkills.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// How long the reactions of the targets last, against the shorter hit-stop of the attacker below.
constexpr float kHitSeconds = 0.5f;
constexpr float kHitStopSeconds = 0.2f;
// Pixels per second for a selfMove whose skill has no configured time.
constexpr float kSelfMoveSpeed = 500.0f;
// Multiplied to get degrees and divided by to get radians.
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// The colour screen of a skill starts at this opacity and keeps it while
// its colour turns to the end colour.
constexpr std::uint8_t kSceneColorAlpha = 100;

engine::Vec2 toScene(engine::Vec2 map) {
    return SceneManager::instance().mapPosToGLPos(map.x, map.y);
}

// The angle from one point to another, clockwise from up, in radians.
float angleBetween(engine::Vec2 from, engine::Vec2 to) {
    // The arguments are swapped against the usual y, x order, which measures from up instead of
    // from the right: a point straight to the right gives atan2(1, 0), a quarter turn or 90
    // degrees.
    return std::atan2(to.x - from.x, to.y - from.y);
}

float distanceBetween(engine::Vec2 a, engine::Vec2 b) {
    return static_cast<float>(mathEX::distance(a.x, a.y, b.x, b.y));
}

// A hit entity that frame events may still touch.
std::shared_ptr<Actor> livingTarget(const ActorSkills::HitRecord& record) {
    // The record holds its target weakly, so the target may be gone. One that is still held
    // somewhere may have left the registry, be dying or be no longer valid, and each of these
    // rules it out.
    auto entity = record.entity.lock();
    if (!entity || !EntityManager::instance().isEntityExist(entity.get()) || entity->isDead() || !entity->isValid()) {
        return nullptr;
    }
    return entity;
}

}  // namespace

// ---- the skill table ----

namespace {

// Every actor starts with two empty tables of its own: from the pool of
// their size, as actors come and go by the thousand with the scenes.
SkillTablePtr emptyTable() {
    return engine::makePooled<SkillTable>();
}

}  // namespace

// Neither table pointer is ever null, here or after setSkills, so the lookups below use them
// unchecked.
ActorSkills::ActorSkills(Actor& actor) : actor_(actor), skills_(emptyTable()), normalAttackSkills_(emptyTable()) {}

void ActorSkills::setSkills(SkillTablePtr skills, SkillTablePtr normalAttackSkills) {
    // The table is taken over and not copied. Cooldowns are written into it when a skill is used,
    // so a caller that keeps the same table sees them change.
    skills_ = skills ? std::move(skills) : emptyTable();
    normalAttackSkills_ = normalAttackSkills ? std::move(normalAttackSkills) : emptyTable();
}

UserSkill* ActorSkills::getSkillById(int skillId) {
    // The result points into the table, so it must not be kept across setSkills, which can release
    // that table.
    auto it = skills_->find(skillId);
    return it == skills_->end() ? nullptr : &it->second;
}

bool ActorSkills::canUseSkillById(int skillId) const {
    // While transformed, the actor's own table does not count: only skills of the transformation
    // type pass, and their cooldowns come from the hero's skill model.
    if (actor_.getTransformId() > 0) {
        if (SkillConfig::getSkillType(skillId) != SkillConfig::SKILL_TYPE_SHENBIAN) return false;
        // A transformation skill the skill model does not list counts as ready.
        auto* skills = HeroSkills::port.get();
        // Without a skill model no cooldown is known, and the skill counts as ready.
        if (!skills) return true;
        const auto& list = skills->transformSkills();
        auto it = list.find(skillId);
        if (it != list.end() && it->second.cd > 0.0) {
            // Asking has a visible effect here: a transformed hero gets a message when the skill
            // is cooling down. The check of the actor's own table further down refuses silently.
            if (auto* notices = Notices::port.get()) notices->toast("技能冷却中");
            return false;
        }
        return true;
    }
    auto it = skills_->find(skillId);
    // A skill missing from the table is refused. The cooldown has to be exactly 0; a rest of 0.01
    // still blocks.
    return it != skills_->end() && it->second.cd == 0.0;
}

const UserSkill* ActorSkills::getCanUseSkill() const {
    if (actor_.getTransformId() > 0) return nullptr;
    const auto& sequence = SkillConfig::getSkillUseSequence();
    if (!sequence.empty()) {
        // The sequence is a priority list. With 3 before 1, and 3 cooling down, skill 1 is
        // returned if it is ready.
        for (int id : sequence) {
            auto it = skills_->find(id);
            if (it != skills_->end() && it->second.cd == 0.0) return &it->second;
        }
        // With a sequence in place, a ready skill that it does not list is not offered.
        return nullptr;
    }
    // Without a sequence, the first ready skill in the table's own order wins.
    for (const auto& [id, skill] : *skills_) {
        if (skill.cd == 0.0) return &skill;
    }
    return nullptr;
}

// ---- the skill in use ----

void ActorSkills::setUsingSkillId(std::optional<int> skillId) {
    usingSkill_ = skillId;
    if (!skillId) return;
    // The full cooldown starts as soon as the skill is set as in use, not when it ends. An id
    // missing from the table is still recorded, but starts none. Clearing the id leaves running
    // cooldowns alone.
    if (auto it = skills_->find(*skillId); it != skills_->end()) it->second.cd = it->second.maxCD;
}

// ---- hit records ----

void ActorSkills::setAttackingTarget(int skillId, const std::shared_ptr<Actor>& hit, engine::Vec2 mapPos) {
    if (!hit) return;
    // One record per skill and target: a second hit on the same actor replaces the first, so the
    // last position counts.
    attackingTarget_[skillId][hit->getHandle()] = ActorSkills::HitRecord{hit, mapPos};
}

const std::map<std::int64_t, ActorSkills::HitRecord>* ActorSkills::getAttackingTargets(int skillId) const {
    // Null means that the skill has no records. The map returned is the live one, and onSkillDone
    // for this skill destroys it, so copy what has to outlast a reaction.
    auto it = attackingTarget_.find(skillId);
    return it == attackingTarget_.end() ? nullptr : &it->second;
}

void ActorSkills::onSkillDone(int skillId) {
    attackingTarget_.erase(skillId);
    // Frames the model still plays after this run no events. The id of the skill in use is not
    // touched here; setUsingSkillId clears it.
    if (const auto& model = actor_.getModel()) model->registerEventFunc(nullptr);
}

// ---- the cast ----

void ActorSkills::useSkill(const UserSkill& skill, int actionIndex, std::optional<engine::Vec2> movePos,
                           std::function<void()> lastFrame, std::optional<TargetInfo> target,
                           std::optional<float> hueShift) {
    auto model = actor_.getModel();
    // Without a model there are no frames to drive the cast. Nothing has been changed yet: no
    // cooldown starts, and the last-frame function is not called.
    if (!model) return;

    if (lastFrame) {
        // The model stores this function, so a strong pointer to the model inside it would keep
        // the model alive for good.
        std::weak_ptr<CsbFileAction> weakModel = model;
        model->registerLastFrameFunc([weakModel, lastFrame = std::move(lastFrame)] {
            // Copied first: clearing the model's function releases this one.
            auto fn = lastFrame;
            // Cleared before the call and not after it, so that the called function can register a
            // new one, for example by starting the next cast, without losing it.
            if (auto m = weakModel.lock()) m->registerLastFrameFunc(nullptr);
            fn();
        });
    }
    actor_.setUsingSkillId(skill.skillId);

    // Moves and time of the previous cast must go even if this skill has no configuration, or its
    // selfMove events would use the old ones.
    skillMoves_.clear();
    skillMoveTime_.reset();
    if (const auto* record = SkillConfig::loadSkillConfig(skill.skillId)) {
        auto [moves, speeds] = SkillConfig::getSkillMoveConfig(*record);
        skillMoves_ = *moves;
        // Only the first entry is used, in milliseconds. Without one, selfMove takes its time from
        // the distance.
        if (!speeds->empty()) skillMoveTime_ = speeds->front();
    }
    // Counts from 1 and names the next step that a clientSelfMove event will run.
    selfMoveIndex_ = 1;

    aimAngle_ = 0.0f;
    aimDegrees_ = 0.0f;
    if (target) {
        const engine::Vec2 from = actor_.getPos().value_or(engine::Vec2{});
        engine::Vec2 to{target->x, target->y};
        // A current target that is valid and has a position is preferred to the point passed in,
        // so the aim follows where it stands now.
        if (auto current = actor_.getTarget(); current && current->isValid() && current->getPos()) {
            to = *current->getPos();
        }
        // A target on the actor gives no direction, and the aim stays 0, straight up. From (0, 0)
        // to (100, 100) it is 45 degrees.
        if (to.x != from.x || to.y != from.y) {
            aimAngle_ = angleBetween(from, to);
            aimDegrees_ = aimAngle_ * kDegreesPerRadian;
        }
    }
    skillMovePos_ = movePos;
    skillTarget_ = target;
    skillHue_ = hueShift;

    // A player's skill may have a female variant with frame events of its own. Only the event
    // lookup uses that key; the cooldown and the moves above stay with the skill's own id.
    int eventKey = skill.skillId;
    if (EntityManager::isPlayer(&actor_)) {
        if (auto female = SkillConfig::isFemaleSkill(skill.skillId, &actor_)) eventKey = *female;
    }

    actor_.doAttack(actionIndex);

    // The actor's model stores the event function, so it holds the actor weakly: a strong pointer
    // would tie the two together and neither would be freed.
    std::weak_ptr<Actor> weak = actor_.weakActor();
    model->registerEventFunc([weak, eventKey](const std::shared_ptr<CsbFileAction>& file, int index) {
        if (auto self = weak.lock()) self->skills().runSkillEvents(eventKey, index, file);
    });
}

void ActorSkills::runSkillEvents(int eventKey, int frameIndex, const std::shared_ptr<CsbFileAction>& model) {
    const auto& table = SkillConfig::getActionEvent();
    auto entry = table.find(eventKey);
    // A skill without events, or a frame without any, is the normal case and ends here quietly.
    if (entry == table.end()) return;
    auto frame = entry->second.frames.find(frameIndex);
    if (frame == entry->second.frames.end()) return;
    // A copy: an event may end the cast, which may touch the tables' users.
    const SkillEventList events = frame->second;
    // An event may drop the last other reference to the actor. This one keeps it, and this part
    // with it, alive until the loop has ended.
    auto keep = actor_.sharedActor();
    for (const auto& event : events) {
        // Checked before each event, so when one of them invalidates the actor, the rest of the
        // frame is dropped.
        if (!actor_.isValid()) return;
        runSkillEvent(event, eventKey, model);
    }
}

void ActorSkills::runSkillEvent(const SkillEvent& event, int eventKey, const std::shared_ptr<CsbFileAction>& model) {
    // An event can act on the targets of another skill: with otherSkillId 5 under key 15, the
    // records of 5 are read.
    const int targetsOf = event.otherSkillId.value_or(eventKey);
    const std::string& type = event.type;
    auto& registry = EntityManager::instance();
    auto self = actor_.sharedActor();
    // Shake, colour screen and zoom act on the player's whole view, so they run for the player's
    // own actor only.
    const bool isHero = registry.isPlayerAvatar(&actor_);
    const engine::Vec2 pos = actor_.getPos().value_or(engine::Vec2{});
    const auto& body = actor_.getModel();

    // The hit records copied: a reaction may end the cast and clear them.
    std::vector<ActorSkills::HitRecord> targets;
    if (const auto* records = getAttackingTargets(targetsOf)) {
        for (const auto& [handle, record] : *records) targets.push_back(record);
    }

    if (type == "hitBack") {
        if (targets.empty()) {
            Log::print("Actor: hitBack of skill", targetsOf, "has no hit records");
            return;
        }
        for (const auto& record : targets) {
            // Looked up in each round and not once before the loop, because the reaction of one
            // target may end another.
            auto entity = livingTarget(record);
            if (!entity || !entity->canHitBack()) continue;
            const auto from = entity->getPos();
            if (!from) continue;
            // The target's position is in scene coordinates and the recorded point in map
            // coordinates, so the point is converted before measuring. The reaction itself gets
            // the map point.
            const float distance = distanceBetween(*from, toScene(record.movePos));
            entity->hurt().doHitBack(record.movePos, distance, false, kHitSeconds);
        }
    } else if (type == "hitFloat") {
        for (const auto& record : targets) {
            auto entity = livingTarget(record);
            if (entity && entity->canHitBack()) entity->hurt().doHitFloat(record.movePos, kHitSeconds);
        }
    } else if (type == "heavyHit") {
        // The hit-stop needs at least one living target; a blow that meets none lets the attack
        // play on.
        bool any = false;
        for (const auto& record : targets) {
            if (auto entity = livingTarget(record)) {
                entity->hurt().doHeavyHit(actor_.getHandle(), kHitSeconds);
                any = true;
            }
        }
        if (any) {
            // Freezes the attacker's own models. The call after it also halts the animation file
            // that raised this event.
            pause(kHitStopSeconds);
            if (model) model->pauseAndResume(kHitStopSeconds);
        }
    } else if (type == "shake") {
        // The time goes on as it is, in contrast to events such as hide and jumpEnd, which give
        // milliseconds and divide by 1000. Check the unit for each event type before copying a
        // branch.
        if (isHero && scalesScreen()) {
            SceneCamera::instance().play_screen_jitter(0, static_cast<float>(event.time.value_or(0.0)),
                                                       static_cast<float>(event.range.value_or(0.0)));
        }
    } else if (type == "clientSelfMove") {
        // More events than configured steps is allowed; those beyond the last step do nothing.
        if (selfMoveIndex_ < 1 || static_cast<std::size_t>(selfMoveIndex_) > skillMoves_.size()) return;
        const auto& step = skillMoves_[static_cast<std::size_t>(selfMoveIndex_ - 1)];
        if (step.type != 1) return;
        // Directions go clockwise from up in steps of 45 degrees. Direction 2 is 90 degrees, where
        // the sine is 1 and the cosine 0, so a value of 80 moves the actor 80 pixels to the right.
        const float radians = static_cast<float>(actor_.dir_.value_or(OBJECT_DIR::UP)) * 45.0f / kDegreesPerRadian;
        const float value = static_cast<float>(step.value);
        actor_.movement().EaseMoveTo(pos.x + std::sin(radians) * value, pos.y + std::cos(radians) * value,
                                     static_cast<float>(step.time / 1000.0), "easeOut", 2.0f);
        ++selfMoveIndex_;
    } else if (type == "jumpStart") {
        if (const auto& modelRoot = actor_.getModelRoot()) {
            // The time is in milliseconds and the rise takes half of it: 600 gives 0.3 seconds.
            // The model root is lifted and not the actor's root, so the actor's position on the
            // map does not change.
            const float seconds = static_cast<float>(event.time.value_or(0.0) / 2000.0);
            modelRoot->runAction(engine::EaseSineOut::create(
                engine::MoveTo::create(seconds, {0.0f, static_cast<float>(event.height.value_or(0.0))})));
        }
    } else if (type == "jumpEnd") {
        if (const auto& modelRoot = actor_.getModelRoot()) {
            // The fall uses its whole time, so 300 gives 0.3 seconds. It ends at the model root's
            // origin whatever height was reached.
            const float seconds = static_cast<float>(event.time.value_or(0.0) / 1000.0);
            modelRoot->runAction(engine::EaseSineIn::create(engine::MoveTo::create(seconds, {0.0f, 0.0f})));
        }
    } else if (type == "ballistic") {
        // A projectile needs a target point to fly towards and an id. The angle is measured to the
        // point given at the cast, not to the aim that prefers the current target.
        if (!skillTarget_ || !event.id) return;
        const float rotate = angleBetween(pos, {skillTarget_->x, skillTarget_->y}) * kDegreesPerRadian;
        const auto& size = actor_.getEntityModelSize();
        const float scaleX = body ? body->getScaleX() : 1.0f;
        Ballistic::Record record{*event.id, static_cast<float>(event.moveSpeed.value_or(0.0)), rotate,
                                 static_cast<float>(event.moveDistance.value_or(0.0)),
                                 static_cast<float>(event.ypos.value_or(0.0))};
        // Starts one scaled body width to the side and at half the body's height. A mirrored body
        // has a negative scale: with a width of 60 and a scale of -1, the start is 60 pixels to
        // the left.
        Ballistic::create(SceneManager::instance().getSceneEffectRoot(), record, pos.x + size.width * 1.0f * scaleX,
                          pos.y + size.height * 0.5f, actor_.dir_.value_or(OBJECT_DIR::RIGHT), 0.0f, self);
    } else if (type == "effect") {
        Effect::create(event, self, skillTarget_, skillHue_);
    } else if (type == "selfMove") {
        if (!skillMovePos_) return;
        const engine::Vec2 to = toScene(*skillMovePos_);
        const float distance = distanceBetween(pos, to);
        // Less than half a pixel is treated as already there, and tweens running on the root are
        // left alone.
        if (distance < 0.5f) return;
        if (eventKey == 5 || eventKey == 15) {
            actor_.movement().EaseMoveTo(to.x, to.y, 0.1f, "easeInOut", 0.5f);
        } else {
            // A configured time of 400 gives 0.4 seconds for any distance. Without one the speed
            // is constant, so 250 pixels take 0.5 seconds.
            const float seconds =
                skillMoveTime_ ? static_cast<float>(*skillMoveTime_ / 1000.0) : distance / kSelfMoveSpeed;
            actor_.moveTo(to.x, to.y, seconds);
        }
    } else if (type == "hide") {
        // Milliseconds here, while the fadeIn and fadeOut events below give their time in seconds.
        const float seconds = static_cast<float>(event.time.value_or(0.0) / 1000.0);
        if (body) body->fadeOut(seconds);
        if (auto weapon = actor_.getWeaponModel()) weapon->fadeOut(seconds);
    } else if (type == "shadow") {
        if (!registry.forceHideOtherAvatarEffect(&actor_)) {
            Shadow::create(SceneManager::instance().getEntityNode(), event, self, skillTarget_, aimDegrees_, aimAngle_);
        }
    } else if (type == "selfShadow") {
        const float time = static_cast<float>(event.time.value_or(0.0));
        // Without an end time the trail ends when it stops making ghosts.
        const float end = static_cast<float>(event.endTime.value_or(time));
        auto trail = SelfShadow::create(SceneManager::instance().getSceneEffectRoot(), {time, end}, self);
        // The same key as the trail of a dash in doJumpMove, so both use one place among the
        // actor's effects.
        if (trail) actor_.effects().set(SelfShadow::kEffectKey, trail);
    } else if (type == "sceneColor") {
        if (isHero) {
            const auto start = event.startColor.value_or(engine::Color3B::BLACK);
            const auto end = event.endColor.value_or(engine::Color3B::BLACK);
            UIManager::instance().showColorScreen(engine::Color4B(start, kSceneColorAlpha),
                                                  engine::Color4B(end, kSceneColorAlpha),
                                                  static_cast<float>(event.time.value_or(0.0)));
        }
    } else if (type == "sceneScale") {
        if (isHero && scalesScreen()) {
            // One number shapes the whole zoom: a scale of 0.2 gives the zooms 0.8 and 1.05 and
            // the times 0.4, 0.2 and 0.2.
            const float scale = static_cast<float>(event.scale.value_or(0.0));
            const float t = scale * 2.0f;
            SceneCamera::instance().zoomEase({1.0f - scale, 1.0f + scale / 4.0f}, {t, t / 2.0f, t / 2.0f},
                                             {2.0f, 2.0f, 2.0f});
        }
    } else if (type == "randomEffect") {
        if (!registry.forceHideOtherAvatarEffect(&actor_)) RandomEffect::create(self, event, skillTarget_);
    } else if (type == "bsj") {
        BSJ::start(self);
    } else if (type == "fadeIn") {
        const float seconds = static_cast<float>(event.time.value_or(0.0));
        if (body) body->fadeIn(seconds);
        if (auto weapon = actor_.getWeaponModel()) weapon->fadeIn(seconds);
    } else if (type == "fadeOut") {
        const float seconds = static_cast<float>(event.time.value_or(0.0));
        if (body) body->fadeOut(seconds);
        if (auto weapon = actor_.getWeaponModel()) weapon->fadeOut(seconds);
    } else if (type == "startMotionBlur") {
        actor_.startMotionBlur();
    } else if (type == "endMotionBlur") {
        actor_.endMotionBlur();
    }
}

void ActorSkills::pause(float seconds) {
    if (const auto& body = actor_.getModel()) body->pause();
    if (auto weapon = actor_.getWeaponModel()) weapon->pause();
    if (auto wing = actor_.getWingModel()) wing->pause();
    std::weak_ptr<Actor> weak = actor_.weakActor();
    // When the time is up the models are fetched again, so the resume reaches those the actor has
    // by then. The actor is held weakly, and one that is gone by that time is skipped.
    pauseCb_.start(seconds, [weak](float) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto& body = self->getModel()) body->resume();
        if (auto weapon = self->getWeaponModel()) weapon->resume();
        if (auto wing = self->getWingModel()) wing->resume();
    });
}

void ActorSkills::destroy() {
    // The pending resume is dropped, so models that are paused now are not resumed from here.
    pauseCb_.cancel();
}

// ---- the actor's forwarders ----

void Actor::setSkills(SkillTablePtr skills, SkillTablePtr normalAttackSkills) {
    // The parameter hides the method of the same name, hence the explicit this.
    this->skills().setSkills(std::move(skills), std::move(normalAttackSkills));
}

void Actor::setSkills(SkillTable skills, SkillTable normalAttackSkills) {
    // Tables passed by value are wrapped in new shared ones that belong to this actor alone,
    // unlike the shared tables of the overload above.
    setSkills(std::make_shared<SkillTable>(std::move(skills)),
              std::make_shared<SkillTable>(std::move(normalAttackSkills)));
}

const SkillTable& Actor::getSkills() const {
    return skills().getSkills();
}

void Actor::setUsingSkillId(std::optional<int> skillId) {
    skills().setUsingSkillId(skillId);
}

bool Actor::isUsingSkill() const {
    // Asks for the part without making it, so that this frequent question costs an actor without
    // skills no memory. An actor whose part was never made uses no skill.
    const ActorSkills* skills = parts_.skillsIfMade();
    return skills && skills->getUsingSkillId().has_value();
}

bool Actor::canMove() const {
    // Blocked from the moment a skill is set as in use until the id is cleared; the end of the
    // animation alone does not lift it.
    return !isUsingSkill();
}

void Actor::onSkillDone(int skillId) {
    skills().onSkillDone(skillId);
}

void Actor::useSkill(const UserSkill& skill, int actionIndex, std::optional<engine::Vec2> movePos,
                     std::function<void()> lastFrame, std::optional<TargetInfo> target, std::optional<float> hueShift) {
    skills().useSkill(skill, actionIndex, movePos, std::move(lastFrame), target, hueShift);
}

void Actor::pause(float seconds) {
    skills().pause(seconds);
}
