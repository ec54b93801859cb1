// The hurt part of an actor: the hurt call with its delayed presentation,
// the HP logic with the floating-label queue, the hit effects, the hit
// reactions and the chaos-damage number; and the actor's forwarders to it.
#include "gamecore/entity/actor/ActorHurt.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "common/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/Action.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/BossViews.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureAnswers.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/HPBar.h"

namespace {

// Floating combat labels leave the queue one per this many seconds.
constexpr float kBattleLabelInterval = 0.1f;

constexpr float kHurtColourSeconds = 0.2f;
// Wait in seconds before the hit effect of a passive skill.
constexpr float kPassiveEffectDelay = 0.5f;
constexpr int kFemaleHitEffectFrom = 6;
constexpr int kFemaleHitEffectTo = 8;

bool bit(std::uint16_t bits, std::uint16_t mask) {
    return (bits & mask) != 0;
}

// The hero, the hero's own pet or child.
bool isHeroSide(const Entity* entity) {
    // Needed beyond the registry calls: a null entity would otherwise equal a pet or child that is
    // not there.
    if (!entity) return false;
    auto& registry = EntityManager::instance();
    return registry.isPlayerAvatar(entity) || registry.get_player_pet().get() == entity ||
           registry.get_player_child().get() == entity;
}

// The hero, its pet and its child, each when present.
std::vector<std::shared_ptr<Entity>> heroSide() {
    auto& registry = EntityManager::instance();
    std::vector<std::shared_ptr<Entity>> out;
    // The cast gives the three pointers one element type, which the braced list needs.
    for (const auto& e : {std::static_pointer_cast<Entity>(registry.get_player_avatar()), registry.get_player_pet(),
                          registry.get_player_child()}) {
        if (e) out.push_back(e);
    }
    return out;
}

// None for a missing entity and also for one that is not an actor, so callers test only the
// result.
std::shared_ptr<Actor> actorOf(const std::shared_ptr<Entity>& entity) {
    return entity && entity->asActor() ? std::static_pointer_cast<Actor>(entity) : nullptr;
}

int sideOf(std::optional<engine::Vec2> attackerPos, engine::Vec2 hurt) {
    return EntityManager::getDirByTwoPos(attackerPos, hurt);
}

// A monster knocked flying or dying loses its head bar, name, shadow and buffs.
void hideMonsterHead(Actor& actor) {
    if (!EntityManager::isMonster(&actor)) return;
    if (const auto& bar = actor.getHpBar()) bar->setVisible(false);
    if (const auto& name = actor.getNameLabel()) name->setVisible(false);
    if (const auto& shadow = actor.getShadowNode()) shadow->setVisible(false);
    actor.buffs().removeAllBuff();
}

}  // namespace

ActorHurt::ActorHurt(Actor& actor) : actor_(actor) {}

ActorHurt::~ActorHurt() = default;

// ---- the hurt call ----

void ActorHurt::onHurt(const HurtInfo& hurt) {
    // Settles at once what belongs to the moment of the hit: the skill flags, the attacker's
    // target, death and the special-hurt row. All of it travels in HurtShow to presentHurt, which
    // runs now or after the row's delay.
    auto self = actor_.sharedActor();
    if (!self) return;
    auto& registry = EntityManager::instance();
    auto attacker = actorOf(registry.get_entity(hurt.attackerHandle));
    const int skillId = hurt.skillId;

    HurtShow show;
    show.hurt = hurt;
    // These skill ids count only when HP was really lost; a hit for 0 stays unmarked.
    show.fabao = ((skillId >= 101 && skillId <= 112) || skillId == 21) && hurt.lostHp > 0;
    show.infiniteGlove = skillId == 403;
    // With no feature port installed there is no joint skill, and the flag stays false.
    const auto* answers = FeatureAnswers::port.get();
    const auto together = answers ? answers->childTogetherSkill() : std::nullopt;
    show.jointSkill = together && *together == skillId && hurt.lostHp > 0;
    const auto* bosses = BossViews::port.get();
    show.godSpell = attacker && bosses && bosses->isGodSpellMonster(attacker->getID());

    const std::vector<SkillConfig::SpecialHurt>* list = nullptr;
    if (const auto* record = SkillConfig::loadSkillConfig(skillId)) {
        // The hit's range index counts from 0 and the lookup from 1, so index 0 asks for range 1.
        list = SkillConfig::getSpecialHurt(*record, hurt.skillLevel, hurt.rangeIndex + 1);
    }

    if (attacker)
        attacker->skills().setAttackingTarget(skillId, self,
                                              {static_cast<float>(hurt.resultX), static_cast<float>(hurt.resultY)});
    // A killing result is dead at once, however late its presentation comes.
    if (hurt.hp == 0) actor_.startDead();

    // Results count from 1: of three rows, result 1 takes the first and 3 the last, while 0 and 4
    // have no row. The lower bound is tested before the cast, which would turn a negative index
    // into a huge one.
    if (list && hurt.resultIndex >= 1 && static_cast<std::size_t>(hurt.resultIndex) <= list->size()) {
        show.entry = (*list)[static_cast<std::size_t>(hurt.resultIndex - 1)];
    } else {
        // Without a row the hit still shows: no delay and no effect.
        Log::logWarn(fmt::format("没有配置技能id{}的specialHurt字段", skillId));
    }

    // The table holds milliseconds; dividing by 1000.0 keeps the fraction, so 250 gives 0.25 s.
    const float delay = show.entry ? static_cast<float>(show.entry->delay / 1000.0) : 0.0f;
    int effect = show.entry ? show.entry->effectID : 0;
    // Effect 6 becomes 8 when the attacker is an avatar known to be female. An actor that hurts
    // itself keeps 6.
    if (effect == kFemaleHitEffectFrom && attacker && attacker.get() != &actor_) {
        const auto* avatar = dynamic_cast<const Avatar*>(attacker.get());
        if (avatar && avatar->hasSex() && avatar->getSex() == SEX::FEMALE) effect = kFemaleHitEffectTo;
    }
    show.effectId = effect;

    // No callback was stored for this hit, so presentHurt gets no id to forget.
    if (delay <= 0.0f) {
        presentHurt(show, std::nullopt);
        return;
    }
    // The id is the key of the pending callback in onHurtCallback_. The map keeps it until it has
    // fired or destroy() drops it, and the weak pointer keeps a waiting hit from holding the actor
    // alive.
    const std::uint64_t id = nextHurtId_++;
    auto pending = std::make_unique<Callback>();
    std::weak_ptr<Actor> weak = self;
    pending->start(delay, [weak, show, id](float) {
        // A copy: the presentation drops the callback that holds `show`.
        const HurtShow copy = show;
        if (auto actor = weak.lock()) actor->hurt().presentHurt(copy, id);
    });
    onHurtCallback_[id] = std::move(pending);
}

void ActorHurt::presentHurt(const HurtShow& show, std::optional<std::uint64_t> callbackId) {
    auto self = actor_.sharedActor();
    // Checked again because the actor may have become invalid during the delay. The shared pointer
    // keeps it alive through the calls below.
    if (!self || !actor_.isValid()) return;
    const HurtInfo& hurt = show.hurt;
    const std::uint16_t bits = hurt.hurtState;
    auto& registry = EntityManager::instance();

    // Looked up again by handle, since the attacker may have left in the meantime. Its present
    // position is preferred; without one, the map position sent with the hit is converted to scene
    // coordinates.
    auto attacker = actorOf(registry.get_entity(hurt.attackerHandle));
    engine::Vec2 attackerPos = SceneManager::instance().mapPosToGLPos(hurt.attackerPos.x, hurt.attackerPos.y);
    if (attacker && attacker->getPos()) attackerPos = *attacker->getPos();

    HPChange change;
    change.attacker = attacker;
    change.hp = hurt.hp;
    change.attackerPos = attackerPos;
    // A loss becomes a negative change, so 120 lost HP is shown as -120. The value is widened to
    // 64 bits before the sign is turned.
    change.change = -static_cast<std::int64_t>(hurt.lostHp);
    change.critical = bit(bits, HURT_CRITICAL);
    change.dodge = bit(bits, HURT_DODGE);
    change.breakArmor = bit(bits, HURT_BREAK);
    // Hits presented here never carry this flag; the hurtBack label appears only for other callers
    // of doHPLogic.
    change.hurtBack = false;
    change.doubleHurt = bit(bits, HURT_DOUBLE);
    change.combo = bit(bits, HURT_COMBO);
    change.fabao = show.fabao;
    change.jointSkill = show.jointSkill;
    change.godSpell = show.godSpell;
    change.infiniteGlove = show.infiniteGlove;
    doHPLogic(change);

    if (hurt.chaosDamage > 0) showHundunHurtFlowText(attacker, attackerPos, hurt.chaosDamage);

    // The hero, its pet and its child are told of the death, except the one that died.
    if (hurt.hp == 0) {
        for (const auto& watcher : heroSide()) {
            if (watcher.get() != &actor_ && watcher->asActor()) watcher->asActor()->onEntityDie(&actor_);
        }
    }

    // A dodged hit has had its label and HP update above, but shows no effect on the body.
    if (!bit(bits, HURT_DODGE)) {
        if (show.effectId != 0 && !registry.forceHideOtherAvatarEffect(&actor_)) {
            // A passive skill shows its own effects on the hero first and the hit 0.5 s later.
            const auto& passiveTable = SkillConfig::getPassiveEvent();
            const auto passiveEvents = passiveTable.find(hurt.skillId);
            const bool passive = passiveEvents != passiveTable.end();
            if (passive) {
                auto hero = registry.get_player_avatar();
                for (const auto& event : passiveEvents->second) {
                    if (hero && event.type == "effect") Effect::create(event, hero);
                }
            }
            // Without a row, or with the field unset, the effect sits at half the body's height.
            const int onBody = show.entry ? show.entry->onBody.value_or(1) : 1;
            showHitEffect(show.effectId, onBody, show.entry ? show.entry->dir : std::nullopt, attackerPos, false,
                          passive);
        }
        if (show.entry && show.entry->effectID2 != 0) {
            // The value sets both height and depth: 0 is at the feet in front, 1 at half height
            // behind, 2 at the feet behind, 3 at half height in front. Unset counts as 0.
            const int onBody2 = show.entry->onBody2.value_or(0);
            showHitEffect(show.entry->effectID2, onBody2, show.entry->dir2, attackerPos, onBody2 == 1 || onBody2 == 2,
                          false);
        }
    }

    // The fly bit is tested first, so with both bits set a monster is thrown and the dead action
    // is not started here. A player is not thrown and goes to the dead action.
    if (bit(bits, HURT_HITFLY)) {
        if (EntityManager::isPlayer(&actor_)) {
            doDeadAction();
        } else {
            doHitFly(attackerPos);
        }
    } else if (bit(bits, HURT_DEAD)) {
        doDeadAction();
    }

    // Has to stay last: it destroys the callback this call may be running in, together with
    // everything that callback captured.
    if (callbackId) onHurtCallback_.erase(*callbackId);
}

void ActorHurt::showHitEffect(int effectId, int onBody, std::optional<int> dir, engine::Vec2 attackerPos, bool behind,
                              bool passiveDelay) {
    if (!passiveDelay) {
        loadHitEffect(effectId, onBody, dir, attackerPos, behind);
        return;
    }
    // Delayed hits and delayed effects draw ids from the same counter but wait in separate maps.
    const std::uint64_t id = nextHurtId_++;
    auto pending = std::make_unique<Callback>();
    std::weak_ptr<Actor> weak = actor_.weakActor();
    pending->start(kPassiveEffectDelay, [weak, id, effectId, onBody, dir, attackerPos, behind](float) {
        auto self = weak.lock();
        // The actor can outlive its place in the scene, so being alive is not enough to show an
        // effect on it.
        if (!self || !self->isExist()) return;
        ActorHurt& part = self->hurt();
        part.loadHitEffect(effectId, onBody, dir, attackerPos, behind);
        // Comes after the load because it destroys this callback and its captured values.
        part.hitEffectCallbacks_.erase(id);
    });
    hitEffectCallbacks_[id] = std::move(pending);
}

void ActorHurt::loadHitEffect(int effectId, int onBody, std::optional<int> dir, engine::Vec2 attackerPos, bool behind) {
    const auto& root = actor_.getRoot();
    if (!root) return;
    // Finished effects are swept out here, at the next load, so the list does not grow with every
    // hit.
    std::erase_if(hitEffects_, [](const std::shared_ptr<CsbFileEffect>& e) { return !e || !e->isValid(); });
    auto [path, action] = SkillConfig::getEffectCsbPath(effectId);
    // Heights are measured from the actor's root: a model 160 high puts a body effect at 80,
    // others at 0.
    const float y = (onBody == 1 || onBody == 3) ? actor_.getEntityModelSize().height / 2.0f : 0.0f;
    float rotation = 0.0f;
    // Direction 1 turns the effect along the line from attacker to actor. atan2(dx, dy) measures
    // from straight up, and the 90 degrees shift zero to the right: an actor 100 to the right
    // gives 90 - 90 = 0, one straight above gives 0 - 90 = -90.
    if (dir && *dir == 1) {
        const engine::Vec2 pos = actor_.getPos().value_or(engine::Vec2{});
        const float degrees =
            std::atan2(pos.x - attackerPos.x, pos.y - attackerPos.y) * 180.0f / std::numbers::pi_v<float>;
        rotation = degrees - 90.0f;
    }
    std::weak_ptr<Actor> weak = actor_.weakActor();
    auto file = CsbFileEffect::create(
        root.get(), path, [weak, y, rotation, behind, action](const std::shared_ptr<CsbFileEffect>& loaded, int) {
            // The actor may be gone by the time the file is loaded; the effect then removes itself
            // instead of playing on a dead root.
            auto self = weak.lock();
            if (!self || !self->isExist()) {
                loaded->remove();
                return;
            }
            loaded->removeOnFinish();
            loaded->setRotation3D(0.0f, 0.0f, rotation);
            loaded->setPosition(0.0f, y);
            if (behind) loaded->setLocalZOrder(-1);
            loaded->playByName(action);
        });
    hitEffects_.push_back(std::move(file));
}

// ---- the HP logic ----

void ActorHurt::brighten() {
    // Remembers which of the two models was lit, so that the timer restores the same one.
    const bool body = actor_.getModel() != nullptr;
    if (body) {
        actor_.getModel()->highLightAdd();
    } else if (actor_.isStaticMonster() && actor_.getStaticModel()) {
        actor_.getStaticModel()->highLightAdd();
    } else {
        return;
    }
    // A second hit within 0.2 s starts the time again, so the light is not cut short by the first
    // hit's timer.
    hurtColorCallback_.cancel();
    std::weak_ptr<Actor> weak = actor_.weakActor();
    hurtColorCallback_.start(kHurtColourSeconds, [weak, body](float) {
        auto actor = weak.lock();
        if (!actor) return;
        // The model is fetched anew, as it may have been replaced or removed while the light was
        // on.
        if (body) {
            if (const auto& model = actor->getModel()) model->resumeGLProgramState();
        } else if (const auto& still = actor->getStaticModel()) {
            still->resumeGLProgramState();
        }
    });
}

void ActorHurt::doHPLogic(const HPChange& c) {
    // Kept alive through the call: targets and labels take the actor.
    const auto keep = actor_.sharedActor();
    auto& registry = EntityManager::instance();
    const std::string text = std::to_string(c.change);
    const bool isHero = registry.isPlayerAvatar(&actor_);

    // The hero is not lit up and its bar is not called up here; instead its pet and child turn on
    // the attacker, if there is one.
    if (isHero) {
        if (c.attacker) {
            for (const auto& companion : {registry.get_player_pet(), registry.get_player_child()}) {
                if (companion && companion->asActor()) companion->asActor()->setTarget(c.attacker);
            }
        }
    } else {
        // An actor already dead gets no bar but is still lit.
        if (!actor_.isDead()) actor_.setHpBarVisible(true);
        brighten();
    }

    const auto* bosses = BossViews::port.get();
    const auto godSpell = bosses ? bosses->godSpellHandle() : std::nullopt;
    // Numbers appear only when the hero's side is hurt or attacks, or when the attacker is the
    // current god-spell entity. Fights among others change HP without a label.
    const bool labelled = isHeroSide(&actor_) || isHeroSide(c.attacker.get()) ||
                          (c.attacker && godSpell && *godSpell == c.attacker->getHandle());
    if (labelled) {
        BattleLabel label;
        label.text = text;
        // The order is the priority, and a hit gets one label: a combo that is also critical reads
        // as combo, a critical that also breaks armour as critical.
        if (c.combo) {
            label = {"combo", TextEffect::FLOW_COLOR_TYPE_CRITICAL, text};
        } else if (c.doubleHurt) {
            label = {"doubleHurt", TextEffect::FLOW_COLOR_TYPE_RED_TWO, text};
        } else if (c.jointSkill) {
            label = {"heji", TextEffect::FLOW_COLOR_TYPE_CRITICAL, text};
        } else if (c.godSpell) {
            label = {"godSpell", TextEffect::FLOW_COLOR_TYPE_BLUE_TWO, text};
        } else if (c.infiniteGlove) {
            label = {"infiniteGloves", TextEffect::FLOW_COLOR_TYPE_BLUE_TWO, text};
        } else if (c.fabao) {
            label = {"fabao", TextEffect::FLOW_COLOR_TYPE_RED_TWO, text};
        } else if (c.critical) {
            label = {"critical", TextEffect::FLOW_COLOR_TYPE_CRITICAL, text};
        } else if (c.dodge) {
            // The text is empty, so a dodge shows its prefix alone and no number.
            label = {"dodge", TextEffect::FLOW_COLOR_TYPE_CRITICAL, ""};
        } else if (c.breakArmor) {
            label = {"break", TextEffect::FLOW_COLOR_TYPE_BLUE, text};
        } else if (c.hurtBack) {
            label = {"hurtBack", TextEffect::FLOW_COLOR_TYPE_RED_TWO, text};
        } else {
            // A caller's own colour counts only for a plain number; the prefixed labels above have
            // fixed colours.
            const int fallback = isHero ? TextEffect::FLOW_COLOR_TYPE_RED : TextEffect::FLOW_COLOR_TYPE_WHITE;
            label = {std::nullopt, c.colourType.value_or(fallback), text};
        }
        const int side = sideOf(c.attackerPos, actor_.getPos().value_or(engine::Vec2{}));
        battleLabelList_.push_back(std::move(label));
        // The first label of a run starts the timer and sets the side for the whole run; labels
        // that join while it is running drift the same way, wherever their attacker stands. Three
        // labels queued together leave after about 0.1, 0.2 and 0.3 s.
        if (battleLabelTimer_.isIdle()) {
            battleLabelSide_ = side;
            std::weak_ptr<Actor> weak = actor_.weakActor();
            battleLabelTimer_.start(kBattleLabelInterval, [weak](float) {
                if (auto actor = weak.lock()) actor->hurt().releaseBattleLabel();
            });
        }
    }

    // Done for labelled and unlabelled changes alike; the maximum comes from the actor, as the
    // change carries only the new HP.
    actor_.updateHPBar(c.hp, actor_.getMaxHp());
}

void ActorHurt::releaseBattleLabel() {
    if (battleLabelList_.empty()) {
        battleLabelTimer_.stop();
        return;
    }
    // The label is taken out and the timer stopped before the text is shown. With the last label
    // gone the timer is idle at once, so the next hit starts a new run and chooses its own side.
    BattleLabel label = std::move(battleLabelList_.front());
    battleLabelList_.erase(battleLabelList_.begin());
    if (battleLabelList_.empty()) battleLabelTimer_.stop();
    TextEffect::FlowText(actor_.sharedActor(), label.prefix, label.colourType, label.text, true, battleLabelSide_);
}

void ActorHurt::showHundunHurtFlowText(const std::shared_ptr<Actor>& attacker, std::optional<engine::Vec2> attackerPos,
                                       std::int64_t amount) {
    // The god-spell exception of the ordinary labels does not apply to this number.
    if (!isHeroSide(&actor_) && !isHeroSide(attacker.get())) return;
    const int side = sideOf(attackerPos, actor_.getPos().value_or(engine::Vec2{}));
    // Shown directly and not through the queue, so it can appear before the hit's own label. The
    // amount is printed as it is, without a minus sign.
    TextEffect::FlowText(actor_.sharedActor(), std::string("hundun"), TextEffect::FLOW_COLOR_TYPE_BLUE_TWO,
                         std::to_string(amount), false, side);
}

// ---- hit reactions ----

bool ActorHurt::isJitter() const {
    // There may be no current action, which counts as not jittering.
    const auto& current = actor_.getActionManager().getCurrAction();
    return current && current->getActionName() == "ActionJitter";
}

void ActorHurt::doHitFly(engine::Vec2 attackerScenePos) {
    // A running jitter is left in place: the other actions are stopped only when the current one
    // is not a jitter.
    if (!isJitter()) actor_.stopAllActions();
    hideMonsterHead(actor_);
    ActionCommond::hitFly(attackerScenePos, actor_.sharedActor());
}

void ActorHurt::doDeadAction() {
    // Set first, so that whatever runs while the actions are stopped and the dead action starts
    // already finds the death under way.
    actor_.life().setDeadState(DEAD_STATE::DEADSTATE_DOING);
    if (!isJitter()) actor_.stopAllActions();
    hideMonsterHead(actor_);
    ActionCommond::dead(actor_.sharedActor());
}

void ActorHurt::doHitBack(engine::Vec2 mapPos, float distance, bool dead, float seconds) {
    // Unlike being thrown or dying, a push back leaves a monster's bar, name, shadow and buffs
    // alone.
    if (!isJitter()) actor_.stopAllActions();
    ActionCommond::hitBack(mapPos, actor_.sharedActor(), distance, dead, seconds);
}

void ActorHurt::doHitFloat(engine::Vec2 mapPos, float seconds) {
    // Floating ends a jitter too, without the exception made for the reactions above.
    actor_.stopAllActions();
    ActionCommond::hitFloat(mapPos, actor_.sharedActor(), seconds);
}

void ActorHurt::doHeavyHit(std::int64_t /*attackerHandle*/, float seconds) {
    // A dead actor does not jitter, and its running dead action must not be stopped by a late
    // heavy hit.
    if (actor_.isDead()) return;
    // Also ends an earlier jitter, so a new heavy hit begins again with its own duration.
    actor_.stopAllActions();
    ActionCommond::jitter(actor_.sharedActor(), seconds);
}

void ActorHurt::destroy() {
    // Hits still waiting for their delay are dropped without being presented. Everything is left
    // empty or cancelled, so a second call finds nothing to do.
    onHurtCallback_.clear();
    hitEffectCallbacks_.clear();
    for (const auto& effect : hitEffects_) {
        // An entry may be null, because the result of create is stored unchecked.
        if (effect) effect->remove();
    }
    hitEffects_.clear();
    hurtColorCallback_.cancel();
    battleLabelList_.clear();
    battleLabelTimer_.stop();
}

// ---- the actor's forwarders ----

void Actor::onHurt(const HurtInfo& hurt) {
    // The parameter hides the member function of the same name, so this-> is needed to reach the
    // hurt part.
    this->hurt().onHurt(hurt);
}

void Actor::doHPLogic(const HPChange& change) {
    hurt().doHPLogic(change);
}
