// Actor skill use: the cast with its frame events, and the small action
// operations the rest of the actor builds on (animations by name, hit-stop,
// root moves, the skill in use, hit-back and move tests, position reset).
#include <cmath>
#include <numbers>

#include "common/Log.h"
#include "common/utils/MathEx.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/effect/BSJ.h"
#include "gamecore/effect/Ballistic.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/effect/RandomEffect.h"
#include "gamecore/effect/SelfShadow.h"
#include "gamecore/effect/Shadow.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorHooks.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace {

// Turns a skill cast into an animation and the events tied to its frames. useSkill stores the
// cast's moves, aim, target and hue on the actor, starts the attack animation and registers a
// frame handler on the model. When the model reports a frame, runSkillEvents looks up that frame's
// events and runSkillEvent carries them out by type, reading the state useSkill left behind. A new
// cast overwrites that state, so the events work with the latest cast. The rest are small
// operations on the model, root and action manager that casts and other actor code share.
constexpr float kHitSeconds = 0.5f;
constexpr float kHitStopSeconds = 0.2f;
constexpr float kSelfMoveSpeed = 500.0f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

engine::Vec2 toScene(engine::Vec2 map) {
    return SceneManager::instance().mapPosToGLPos(map.x, map.y);
}

// The angle from one point to another, clockwise from up, in radians.
float angleBetween(engine::Vec2 from, engine::Vec2 to) {
    // The x difference goes in first, which puts zero at straight up and turns clockwise: from (0,
    // 0) to (10, 0) gives atan2(10, 0), or 90 degrees.
    return std::atan2(to.x - from.x, to.y - from.y);
}

float distanceBetween(engine::Vec2 a, engine::Vec2 b) {
    return static_cast<float>(mathEX::distance(a.x, a.y, b.x, b.y));
}

// A hit entity that frame events may still touch.
std::shared_ptr<Actor> livingTarget(const Actor::HitRecord& record) {
    // Records hold weak pointers, so an entity may be gone by the time a frame event runs. Holding
    // the locked pointer keeps it alive while the event works on it.
    auto entity = record.entity.lock();
    if (!entity || !EntityManager::instance().isEntityExist(entity.get()) || entity->isDead() || !entity->isValid()) {
        return nullptr;
    }
    return entity;
}

}  // namespace

// ---- the cast ----

void Actor::useSkill(const ActorSkill& skill, int actionIndex, std::optional<engine::Vec2> movePos,
                     std::function<void()> lastFrame, std::optional<TargetInfo> target, std::optional<float> hueShift) {
    // Held locally so that the handler at the end goes onto the same model the cast began with,
    // even if model_ changes in between.
    auto model = model_;
    if (!model) return;

    if (lastFrame) {
        // The model stores this function, so a strong pointer to the model inside it would keep
        // the model alive forever.
        std::weak_ptr<CsbFileAction> weakModel = model;
        model->registerLastFrameFunc([weakModel, lastFrame = std::move(lastFrame)] {
            // Copied first: clearing the model's function releases this one.
            auto fn = lastFrame;
            // Cleared before fn runs, which makes the callback fire once and lets fn register a
            // new one, as a follow-up cast would, without losing it.
            if (auto m = weakModel.lock()) m->registerLastFrameFunc(nullptr);
            fn();
        });
    }
    // Must come before doAttack: doModelAction reads the skill in use to decide whether the
    // animation loops. It also starts the cooldown.
    setUsingSkillId(skill.skillId);

    // Emptied first, so a skill without a config record doesn't inherit the moves or timing of the
    // previous cast.
    skillMoves_.clear();
    skillMoveTime_.reset();
    if (const auto* record = SkillConfig::loadSkillConfig(skill.skillId)) {
        auto [moves, speeds] = SkillConfig::getSkillMoveConfig(*record);
        skillMoves_ = *moves;
        if (!speeds->empty()) skillMoveTime_ = speeds->front();
    }
    // Counts from 1; clientSelfMove takes one off before indexing skillMoves_.
    selfMoveIndex_ = 1;

    // Zero means straight up and stays in force when there is no target or when the target stands
    // on the actor's own point, where no direction exists.
    aimAngle_ = 0.0f;
    aimDegrees_ = 0.0f;
    if (target) {
        const engine::Vec2 from = getPos().value_or(engine::Vec2{});
        engine::Vec2 to{target->x, target->y};
        // The passed target is a snapshot. If the actor has a valid current target with a
        // position, that fresher position decides the aim; skillTarget_ still keeps the snapshot.
        if (auto current = getTarget(); current && current->isValid() && current->getPos()) to = *current->getPos();
        if (to.x != from.x || to.y != from.y) {
            aimAngle_ = angleBetween(from, to);
            aimDegrees_ = aimAngle_ * kDegreesPerRadian;
        }
    }
    skillMovePos_ = movePos;
    skillTarget_ = target;
    skillHue_ = hueShift;

    // Events may come from a separate entry for female characters, while the skill in use and its
    // cooldown keep the original id.
    int eventKey = skill.skillId;
    if (EntityManager::isPlayer(this)) {
        if (auto female = SkillConfig::isFemaleSkill(skill.skillId, this)) eventKey = *female;
    }

    doAttack(actionIndex);

    // The model keeps the handler and the actor keeps the model, so the actor is captured weakly
    // to avoid a cycle. A frame reported after the actor is gone does nothing.
    std::weak_ptr<Actor> weak = weakActor();
    model->registerEventFunc([weak, eventKey](const std::shared_ptr<CsbFileAction>& file, int index) {
        if (auto self = weak.lock()) self->runSkillEvents(eventKey, index, file);
    });
}

void Actor::runSkillEvents(int eventKey, int frameIndex, const std::shared_ptr<CsbFileAction>& model) {
    const auto& table = SkillConfig::getActionEvent();
    auto entry = table.find(eventKey);
    if (entry == table.end()) return;
    auto frame = entry->second.frames.find(frameIndex);
    if (frame == entry->second.frames.end()) return;
    // A copy: an event may end the cast, which may touch the tables' users.
    const SkillEventList events = frame->second;
    // Keeps the actor alive until the loop is done, even if an event drops the last other
    // reference to it.
    auto keep = sharedActor();
    for (const auto& event : events) {
        // Tested again before each event, since the one before may have made the actor invalid.
        if (!isValid()) return;
        runSkillEvent(event, eventKey, model);
    }
}

void Actor::runSkillEvent(const SkillEvent& event, int eventKey, const std::shared_ptr<CsbFileAction>& model) {
    // An event can borrow the hits of another skill. With key 20 and otherSkillId 12, the records
    // of 12 are used; without it, those of 20.
    const int targetsOf = event.otherSkillId.value_or(eventKey);
    const std::string& type = event.type;
    auto& registry = EntityManager::instance();
    auto self = sharedActor();
    const bool isHero = registry.isPlayerAvatar(this);
    const engine::Vec2 pos = getPos().value_or(engine::Vec2{});

    // The hit records copied: a reaction may end the cast and clear them.
    std::vector<HitRecord> targets;
    if (const auto* records = getAttackingTargets(targetsOf)) {
        for (const auto& [handle, record] : *records) targets.push_back(record);
    }

    if (type == "hitBack") {
        if (targets.empty()) {
            Log::print("Actor: hitBack of skill", targetsOf, "has no hit records");
            return;
        }
        for (const auto& record : targets) {
            auto entity = livingTarget(record);
            if (!entity || !entity->canHitBack()) continue;
            const auto from = entity->getPos();
            if (!from) continue;
            // movePos is a map position and getPos() a scene one, so it is converted for the
            // distance. doHitBack itself is given the map position.
            const float distance = distanceBetween(*from, toScene(record.movePos));
            entity->doHitBack(record.movePos, distance, false, kHitSeconds);
        }
    } else if (type == "hitFloat") {
        for (const auto& record : targets) {
            auto entity = livingTarget(record);
            if (entity && entity->canHitBack()) entity->doHitFloat(record.movePos, kHitSeconds);
        }
    } else if (type == "heavyHit") {
        bool any = false;
        for (const auto& record : targets) {
            if (auto entity = livingTarget(record)) {
                entity->doHeavyHit(getHandle(), kHitSeconds);
                any = true;
            }
        }
        // The hit-stop needs at least one living target, so a blow that hits nobody doesn't freeze
        // the attacker. Both the actor's parts and the model that fired the event pause for 0.2
        // seconds.
        if (any) {
            pause(kHitStopSeconds);
            if (model) model->pauseAndResume(kHitStopSeconds);
        }
    } else if (type == "shake") {
        // Camera effects are for the hero's own casts and respect the screen setting, so other
        // players' skills don't shake this screen.
        if (isHero && SettingModel::instance().isScreenScale()) {
            SceneCamera::instance().play_screen_jitter(0, static_cast<float>(event.time.value_or(0.0)),
                                                       static_cast<float>(event.range.value_or(0.0)));
        }
    } else if (type == "clientSelfMove") {
        // Steps are used up in order, one per event; once they run out, further events do nothing.
        if (selfMoveIndex_ < 1 || static_cast<std::size_t>(selfMoveIndex_) > skillMoves_.size()) return;
        const auto& step = skillMoves_[static_cast<std::size_t>(selfMoveIndex_ - 1)];
        if (step.type != 1) return;
        // Eight facings of 45 degrees, clockwise from up. Facing 2 is 90 degrees, so a value of
        // 100 moves the actor by (100, 0). Step times are in milliseconds.
        const float radians = static_cast<float>(dir_.value_or(OBJECT_DIR::UP)) * 45.0f / kDegreesPerRadian;
        const float value = static_cast<float>(step.value);
        EaseMoveTo(pos.x + std::sin(radians) * value, pos.y + std::cos(radians) * value,
                   static_cast<float>(step.time / 1000.0), "easeOut", 2.0f);
        ++selfMoveIndex_;
    } else if (type == "jumpStart") {
        // The jump moves the model root, not the actor's root, so the height doesn't alter the
        // actor's position and a ground move can run at the same time. A time of 600 gives a rise
        // of 0.3 seconds.
        if (const auto& modelRoot = getModelRoot()) {
            const float seconds = static_cast<float>(event.time.value_or(0.0) / 2000.0);
            modelRoot->runAction(engine::EaseSineOut::create(
                engine::MoveTo::create(seconds, {0.0f, static_cast<float>(event.height.value_or(0.0))})));
        }
    } else if (type == "jumpEnd") {
        if (const auto& modelRoot = getModelRoot()) {
            const float seconds = static_cast<float>(event.time.value_or(0.0) / 1000.0);
            modelRoot->runAction(engine::EaseSineIn::create(engine::MoveTo::create(seconds, {0.0f, 0.0f})));
        }
    } else if (type == "ballistic") {
        if (!skillTarget_ || !event.id) return;
        // Aimed from where the actor stands at this frame to the target saved at the cast, so a
        // move in between changes the angle.
        const float rotate = angleBetween(pos, {skillTarget_->x, skillTarget_->y}) * kDegreesPerRadian;
        const auto& size = getEntityModelSize();
        const float scaleX = model_ ? model_->getScaleX() : 1.0f;
        Ballistic::Record record{*event.id, static_cast<float>(event.moveSpeed.value_or(0.0)), rotate,
                                 static_cast<float>(event.moveDistance.value_or(0.0)),
                                 static_cast<float>(event.ypos.value_or(0.0))};
        // Starts one body width to the side and at half height; a negative x scale puts it on the
        // other side. At (500, 300) with a size of 80 by 120 and scale -1, it starts at (420,
        // 360).
        Ballistic::create(SceneManager::instance().getSceneEffectRoot(), record, pos.x + size.width * 1.0f * scaleX,
                          pos.y + size.height * 0.5f, dir_.value_or(OBJECT_DIR::RIGHT), 0.0f, self);
    } else if (type == "effect") {
        Effect::create(event, self, skillTarget_, skillHue_);
    } else if (type == "selfMove") {
        if (!skillMovePos_) return;
        const engine::Vec2 to = toScene(*skillMovePos_);
        const float distance = distanceBetween(pos, to);
        // Moves of less than half a unit are dropped, as there is nothing to see.
        if (distance < 0.5f) return;
        // These two keys use a fixed 0.1 second eased dash. Others take the configured
        // milliseconds or, without them, travel at 500 units a second, so 250 units last 0.5
        // seconds.
        if (eventKey == 5 || eventKey == 15) {
            EaseMoveTo(to.x, to.y, 0.1f, "easeInOut", 0.5f);
        } else {
            const float seconds =
                skillMoveTime_ ? static_cast<float>(*skillMoveTime_ / 1000.0) : distance / kSelfMoveSpeed;
            moveTo(to.x, to.y, seconds);
        }
    } else if (type == "hide") {
        const float seconds = static_cast<float>(event.time.value_or(0.0) / 1000.0);
        if (model_) model_->fadeOut(seconds);
        if (auto weapon = getWeaponModel()) weapon->fadeOut(seconds);
    } else if (type == "shadow") {
        if (!registry.forceHideOtherAvatarEffect(this)) {
            // Uses the aim worked out in useSkill, in degrees and radians, rather than a new one.
            Shadow::create(SceneManager::instance().getEntityNode(), event, self, skillTarget_, aimDegrees_, aimAngle_);
        }
    } else if (type == "selfShadow") {
        const float time = static_cast<float>(event.time.value_or(0.0));
        // Without an end time the trail ends one unit after its start value.
        const float end = static_cast<float>(event.endTime.value_or(time + 1.0));
        auto trail = SelfShadow::create(SceneManager::instance().getSceneEffectRoot(), {time, end}, self);
        // Stored under a fixed key, so the actor's effect handling can find the trail later.
        // Creation may give nothing, and then no entry is made.
        if (trail) setEffect(SelfShadow::kEffectKey, trail);
    } else if (type == "sceneColor") {
        // The hook is optional; if nobody installed it, the event has no effect. The start colour
        // gets an alpha of 100, while the end colour is passed without one.
        const auto& show = ActorHooks::get().showColorScreen;
        if (isHero && show) {
            const auto start = event.startColor.value_or(engine::Color3B::BLACK);
            show(engine::Color4B(start, 100), event.endColor.value_or(engine::Color3B::BLACK),
                 static_cast<float>(event.time.value_or(0.0)));
        }
    } else if (type == "sceneScale") {
        if (isHero && SettingModel::instance().isScreenScale()) {
            const float scale = static_cast<float>(event.scale.value_or(0.0));
            // The times follow from the strength: a scale of 0.2 gives zoom values 0.8 and 1.05
            // and times 0.4, 0.2 and 0.2. A missing scale gives 1 and 1 with zero times.
            const float t = scale * 2.0f;
            SceneCamera::instance().zoomEase({1.0f - scale, 1.0f + scale / 4.0f}, {t, t / 2.0f, t / 2.0f},
                                             {2.0f, 2.0f, 2.0f});
        }
    } else if (type == "randomEffect") {
        if (!registry.forceHideOtherAvatarEffect(this)) RandomEffect::create(self, event, skillTarget_);
    } else if (type == "bsj") {
        BSJ::start(self);
    } else if (type == "fadeIn") {
        const float seconds = static_cast<float>(event.time.value_or(0.0));
        if (model_) model_->fadeIn(seconds);
        if (auto weapon = getWeaponModel()) weapon->fadeIn(seconds);
    } else if (type == "fadeOut") {
        const float seconds = static_cast<float>(event.time.value_or(0.0));
        if (model_) model_->fadeOut(seconds);
        if (auto weapon = getWeaponModel()) weapon->fadeOut(seconds);
    } else if (type == "startMotionBlur") {
        startMotionBlur();
    } else if (type == "endMotionBlur") {
        endMotionBlur();
    }
}

// ---- animations ----

void Actor::doAttack(int index) {
    doAction("attack" + std::to_string(index));
    // Ends a move still running on the root, so the actor doesn't slide while it attacks. Moves
    // that belong to the skill start later, from its frame events.
    rootStopAllActions();
}

bool Actor::doAction(std::string_view name) {
    if (!model_) return false;
    // Remembered without the direction, because idle() compares the bare name. The direction is
    // added for the model: "attack1" with direction 2 plays "attack1_2". Without a model the name
    // stays unchanged and the result is false.
    doingAction_ = std::string(name);
    doModelAction(doingAction_ + "_" + std::to_string(resDirStr_));
    return true;
}

void Actor::doModelAction(std::string_view name) {
    if (!model_ || name.empty()) return;
    // Left empty unless the skill in use must repeat, so playByName is told to loop in that case
    // and otherwise gets no instruction.
    std::optional<bool> loop;
    if (usingSkill_ && ActionConfig::getNeedRepeat(*usingSkill_)) loop = true;
    model_->playByName(name, loop);
}

std::string Actor::currentModelAction() const {
    // Must build the name the same way as doAction, or comparisons with the playing animation
    // would fail. It uses the present direction.
    return doingAction_ + "_" + std::to_string(resDirStr_);
}

void Actor::rootStopAllActions() {
    if (const auto& root = getRoot()) root->stopAllActions();
}

void Actor::pause(float seconds) {
    if (model_) model_->pause();
    if (auto weapon = getWeaponModel()) weapon->pause();
    if (auto wing = getWingModel()) wing->pause();
    std::weak_ptr<Actor> weak = weakActor();
    pauseCb_.start(seconds, [weak](float) {
        auto self = weak.lock();
        if (!self) return;
        if (self->model_) self->model_->resume();
        // The parts are fetched again when the time is up, so a weapon or wing swapped during the
        // pause is the one resumed. destroy() cancels this timer.
        if (auto weapon = self->getWeaponModel()) weapon->resume();
        if (auto wing = self->getWingModel()) wing->resume();
    });
}

// ---- state tests and moves ----

bool Actor::canHitBack() const {
    // Relies on the order of both enums: states up to HURT and those before DOING allow it. A new
    // enum value must be placed with this in mind.
    return physicsState_ <= PHYSICS_STATE::HURT && deadState_ < DEAD_STATE::DEADSTATE_DOING;
}

void Actor::stopMove() {
    rootStopAllActions();
    // The root's move and the manager's own record of moving must end together, or the queue would
    // still believe the actor is on its way.
    actionManager_->stopMove();
}

void Actor::stopMoveAction() {
    if (actionManager_->isMoving()) stopMove();
}

void Actor::resetPos(float mapX, float mapY, bool keepActions) {
    setMapPos(mapX, mapY);
    // Applies the facing again at the new place, with RIGHT for an actor that has none yet.
    setDir(dir_.value_or(OBJECT_DIR::RIGHT));
    if (!keepActions) stopAllActions();
}

void Actor::setUsingSkillId(std::optional<int> skillId) {
    usingSkill_ = skillId;
    // An empty id clears the skill in use without touching cooldowns.
    if (!skillId) return;
    // The cooldown starts at its full length as soon as the skill is put in use. Skills not in the
    // actor's list have none to start.
    if (auto it = skills_.find(*skillId); it != skills_.end()) it->second.cd = it->second.maxCD;
}
