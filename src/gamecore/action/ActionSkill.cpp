/*
 * Carries one cast from its start to its settlement. The constructor settles how the cast is
 * timed; _on_ready then takes the hero's control, sends the request and plays the cast. The end
 * and the failure both pass through done(), which takes effect once. isNormalAttack_ and
 * tookControl_ carry what the start decided over to the end, so that the end undoes only what this
 * cast did.
 */
#include "gamecore/action/ActionSkill.h"

#include "common/Log.h"
#include "gamecore/action/SkillRequest.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"

namespace {

// Weapon models up to this one keep the colours of their normal attacks.
constexpr int kPlainWeaponModel = 1006;

// Null unless the manager recognises the actor and the cast succeeds, so callers use the result
// itself as the test for hero-only steps.
PlayerAvatar* asHero(Actor& actor) {
    return EntityManager::instance().isPlayerAvatar(&actor) ? dynamic_cast<PlayerAvatar*>(&actor) : nullptr;
}

}  // namespace

ActionSkill::ActionSkill(Args args) : args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_TWO;
    can_break = args_.canBreak;
    actionName = "ActionSkill";
    // A zero or negative duration counts as not given. The table holds milliseconds: 1500 becomes
    // 1.5 s. A missing or zero entry leaves the duration empty.
    if (!args_.duration || *args_.duration <= 0.0f) {
        args_.duration.reset();
        if (auto ms = ActionConfig::getSkillTime(args_.skill.skillId); ms && *ms > 0) {
            args_.duration = static_cast<float>(*ms) / 1000.0f;
        }
    }
    // _on_ready reads is_need_duration to choose between the clock and the last-frame callback, so
    // it is set only when a time was found.
    if (args_.duration) {
        is_need_duration = true;
        duration = *args_.duration;
    }
    // From here on the caster is reached through the base class; args_ no longer shares ownership
    // of it.
    if (args_.player) setEntity(args_.player);
    args_.player.reset();
}

void ActionSkill::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    // This check comes before control is taken and the request is sent, so a failure here has no
    // control to give back.
    if (!actor->isModelLoadFinish()) {
        Log::print("ActionSkill: no body model yet for", actor->getHandle(), "- skill", args_.skill.skillId);
        ready_fail();
        return;
    }
    ready_sucess();
    const int skillId = args_.skill.skillId;
    const bool player = EntityManager::isPlayer(actor.get());
    auto* figure = player ? dynamic_cast<Avatar*>(actor.get()) : nullptr;

    // The combo moves when the attack starts, so the next combo request picks
    // the next step's skill.
    if (figure && SkillConfig::isNormalAttackSkillId(skillId)) {
        isNormalAttack_ = true;
        figure->addNormalAttackIndex();
    }

    // Without a config record this stays default-built. An action without an animation index plays
    // index 1.
    SkillConfig::RangeAction first;
    if (const auto* record = SkillConfig::loadSkillConfig(skillId)) first = SkillConfig::getActions(*record, 1, actor.get());

    // Model 1006 itself keeps its colours; 1007 is the first to be looked up. Without a colour
    // entry hue_ stays empty.
    if (isNormalAttack_ && figure && figure->getWeaponModelId() > kPlainWeaponModel) {
        if (auto hue = ActionConfig::getEffectColor(figure->getWeaponModelId())) hue_ = static_cast<float>(*hue);
    }

    auto* hero = asHero(*actor);
    if (hero) {
        hero->setCanControl(false);
        tookControl_ = true;
        sendRequest(*hero);
    }

    // The hero never counts as hidden here, so its own cast is played whatever isHide() says.
    hidden_ = !hero && actor->isHide();
    if (!hidden_) {
        std::function<void()> lastFrame;
        // Only an untimed cast gets the callback; a timed one passes an empty function. The weak
        // pointer keeps the animation from holding the action alive, and a late last frame then
        // does nothing.
        if (!is_need_duration) {
            std::weak_ptr<ActionBase> weak = weak_from_this();
            lastFrame = [weak] {
                if (auto self = weak.lock()) self->end_action();
            };
        }
        actor->useSkill(args_.skill, first.act.value_or(1), args_.movePos, std::move(lastFrame), args_.target, hue_);
    }

    showStart(actor, first.effect);

    // A hidden caster plays no animation whose last frame could end an
    // untimed cast: it ends now.
    if (hidden_ && !is_need_duration) end_action();
}

// Without a target the aim is the hero's own position and the handle is 0. The aim is converted
// from scene to map and cut to whole pixels, so 120.9 is sent as 120. movePos is in map pixels
// already and is only cut.
void ActionSkill::sendRequest(const Actor& hero) const {
    auto& scene = SceneManager::instance();
    const engine::Vec2 own = hero.getPos().value_or(engine::Vec2{});
    const engine::Vec2 aimAt = args_.target ? engine::Vec2{args_.target->x, args_.target->y} : own;
    const engine::Vec2 aim = scene.GLPosToMapPos(aimAt.x, aimAt.y);
    const std::int64_t handle = args_.target ? args_.target->targetEntityHandle.value_or(0) : 0;
    const int dir = hero.getDir().value_or(0);
    const int skillId = args_.skill.skillId;
    if (args_.movePos) {
        skillrequest::useDisplacementSkill(skillId, handle, static_cast<int>(aim.x), static_cast<int>(aim.y), dir,
                                           static_cast<int>(args_.movePos->x), static_cast<int>(args_.movePos->y));
    } else {
        skillrequest::useSkill(skillId, handle, static_cast<int>(aim.x), static_cast<int>(aim.y), dir);
    }
}

void ActionSkill::showStart(const std::shared_ptr<Actor>& caster, std::optional<int> selfEffect) {
    const int skillId = args_.skill.skillId;
    const bool player = EntityManager::isPlayer(caster.get());
    // The female variant replaces the id for the start events only; the sound below is still
    // looked up by skillId.
    int eventId = skillId;
    if (player) {
        if (auto female = SkillConfig::isFemaleSkill(skillId, caster.get())) eventId = *female;
    }

    // An effect id of 0 means none. The record is filled in by hand because only an id is known;
    // it is created with the hue and no target, whereas the table's events get the target and no
    // hue.
    if (selfEffect && *selfEffect != 0 && !EntityManager::isPet(caster.get()) &&
        !EntityManager::isChild(caster.get())) {
        SkillEvent record;
        record.type = "effect";
        record.id = *selfEffect;
        record.rotateType = "self";
        record.effectType = "selfEffect";
        Effect::create(record, caster, std::nullopt, hue_);
    }

    if (!SkillConfig::isNoSelfActionEvent(eventId)) {
        const auto& table = SkillConfig::getActionEvent();
        if (auto entry = table.find(eventId); entry != table.end()) {
            // A copy: an effect may reach back into the tables' users.
            const SkillEventList events = entry->second.startEvent;
            for (const auto& event : events) Effect::create(event, caster, args_.target);
        }
    }

    if (player) {
        const auto* figure = dynamic_cast<const Avatar*>(caster.get());
        if (auto sound = SoundConfig::getSkillSound(skillId, figure ? figure->getSex() : 0)) {
            SoundManager::instance().playEffect(*sound);
        }
    }
}

// The idle can retire this action while this method still runs, so done() has to bear being
// reached more than once.
void ActionSkill::_on_end() {
    // A combo step leaves the pose to the next step. The idle retires this
    // action from the queue at once.
    if (!isNormalAttack_) {
        if (auto actor = getEntity()) actor->idle();
    }
    done();
}

void ActionSkill::done() {
    if (settled_) return;
    // Set before the calls below, so that a call coming back here through the actor finds the work
    // already claimed.
    settled_ = true;
    auto actor = getEntity();
    if (!actor) return;
    actor->onSkillDone(args_.skill.skillId);
    // Control returns only if this cast took it. The actor is tested again instead of keeping a
    // hero pointer from the start.
    if (tookControl_) {
        if (auto* hero = asHero(*actor)) hero->setCanControl(true);
    }
}
