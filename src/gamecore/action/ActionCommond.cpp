/*
 * Turns game commands such as walking, casting, jumping and being hit into queues of actions that
 * are handed to the actor through add_action_queue. Most functions check the actor, build the
 * steps in the order they must run and return at once, so the effects come later, when the queue
 * runs. Work that depends on how a step ended, such as a cast after an approach or the checks
 * after a landing, is put behind that step as a callback action. Those callbacks hold weak
 * pointers or entity handles and look their creatures up again when they run. Hero-only extras,
 * such as mount requests and scene refreshes, are chosen by comparing the actor with the
 * registered player avatar.
 */
#include "gamecore/action/ActionCommond.h"

#include <cmath>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/utils/Utils.h"
#include "gamecore/action/ActionApproach.h"
#include "gamecore/action/ActionMoveToKill.h"
#include "gamecore/action/ActionNpcVisit.h"
#include "gamecore/action/ActionPatrol.h"
#include "gamecore/action/ActionTeleport.h"
#include "gamecore/action/Actions.h"
#include "gamecore/action/DashShow.h"
#include "gamecore/action/SkillRequest.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureGates.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/struct/SystemIDS.h"
#include "outside/MountModel.h"

namespace {

// This tests the state at the moment a command is given; queued callbacks have to look their actor
// up again for themselves.
bool usable(const std::shared_ptr<Actor>& actor) {
    return actor && actor->isValid();
}

// The pending mount request of a long walk (one hero: the newest walk's
// request stands).
Callback& rideRequest() {
    // Being static, the pending request outlives the call to move that started it.
    static Callback cb;
    return cb;
}

// Answers the hero as a PlayerAvatar when the entity is that very object, else null. A null entity
// also gives null, so callers need only test the result.
std::shared_ptr<PlayerAvatar> heroOf(const Entity* entity) {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero && hero.get() == entity ? hero : nullptr;
}

// The hero's straight distance to a map point, none without a position.
std::optional<float> heroDistanceTo(const PlayerAvatar& hero, float mapX, float mapY) {
    const auto pos = hero.getPos();
    if (!pos) return std::nullopt;
    const engine::Vec2 at = SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
    return std::hypot(mapX - at.x, mapY - at.y);
}

// Without a feature gate port the answer is no, so walks still work but no mount request is made.
bool mayAskToRide(const PlayerAvatar& hero) {
    const auto* gates = FeatureGates::port.get();
    return gates && gates->isOpen(SystemIDS::siMount) && !hero.isRiding();
}

// Off the mount before a cast: the flying mount when that feature is open.
void leaveMountForCast() {
    const auto* gates = FeatureGates::port.get();
    MountModel::instance().sendMountState(gates && gates->isOpen(SystemIDS::siZunBao) ? 2 : 0);
}

// A missing position on either side counts as distance 0, so callers that compare the result with
// a range treat such a pair as in range.
float sceneDistance(const Entity& a, const Entity& b) {
    const auto pa = a.getPos();
    const auto pb = b.getPos();
    if (!pa || !pb) return 0.0f;
    return std::hypot(pb->x - pa->x, pb->y - pa->y);
}

// The caster's target when it is still registered and attackable, else the
// nearest attackable creature.
std::shared_ptr<Entity> castTarget(const Actor& caster) {
    auto& registry = EntityManager::instance();
    auto target = caster.getTarget();
    // Comparing the registry's entry with the pointer itself drops a target that has left, and
    // also one whose handle now belongs to another object. The result of the search below may
    // still be none, which the caller must handle.
    if (target && (registry.get_entity(target->getHandle()) != target || !caster.canAttackTarget(target.get()))) {
        target.reset();
    }
    return target ? target : registry.find_nearest_target(&caster);
}

// The target again by its handle; gone or dead: the nearest attackable creature.
std::shared_ptr<Entity> targetAgain(const Actor& caster, std::int64_t handle) {
    auto& registry = EntityManager::instance();
    auto target = registry.get_entity(handle);
    if (!target || target->isDead()) target = registry.find_nearest_target(&caster);
    return target;
}

// Where a skill moves its caster (layer pixels), none when it does not.
std::optional<engine::Vec2> skillMovePoint(const Actor& caster, const Entity& target, double distance, int kind) {
    const auto from = caster.getPos();
    const auto to = target.getPos();
    // The skill moves its caster only when the target is at least `distance` away. With a distance
    // of 200, a target 150 pixels off gives none and the caster stays, while one 250 pixels off
    // goes on to the choice by kind.
    if (!from || !to || std::hypot(to->x - from->x, to->y - from->y) < distance) return std::nullopt;
    if (kind == 2) return Utils::calCanMovePoint2(*from, *to, distance, *from);
    if (kind == 3) return Utils::calCanMoveShortestDistancePoint(*from, *to, distance);
    return std::nullopt;
}

// The cast at the end of an approach or at once: the hero only, and only
// while it is in control.
void castStep(const std::weak_ptr<Actor>& weakCaster, const SkillConfig::Record& skill, bool needTarget,
              double range, std::int64_t targetHandle) {
    auto caster = weakCaster.lock();
    auto hero = caster ? heroOf(caster.get()) : nullptr;
    // Control is tested when the cast runs, not when it was queued, because the hero may have lost
    // it during the approach.
    if (!hero || !hero->getCanControl()) return;
    auto& scene = SceneManager::instance();
    const engine::Vec2 own = hero->getPos().value_or(engine::Vec2{});
    engine::Vec2 point = own;
    std::shared_ptr<Entity> target;
    if (needTarget) {
        // The target may have left or died since the cast was prepared, so the one used here can
        // differ from the one approached. Facing, the hero's target and the range test below all
        // follow the new one.
        target = targetAgain(*hero, targetHandle);
        if (!target) return;
        const auto at = target->getPos().value_or(own);
        const engine::Vec2 map = scene.GLPosToMapPos(at.x, at.y);
        hero->movement().face_to(map.x, map.y);
        hero->setTarget(target);
        point = at;
        // The range is measured again at the last moment, since the target may have walked off or
        // been replaced meanwhile. With a range of 300, a target now at 320 ends the cast here,
        // after the hero has already turned to it.
        if (sceneDistance(*hero, *target) > range) {
            Log::print("怪物超出攻击范围.....");
            return;
        }
    } else {
        // A skill that needs no target still moves the hero toward the one
        // found for the cast and names it to the server, while it is there.
        target = EntityManager::instance().get_entity(targetHandle);
    }
    engine::Vec2 movePos = own;
    if (auto args = SkillConfig::getSkillMoveArgs(skill); args && target) {
        const auto* targetActor = target->asActor();
        // For kind 2 a target that cannot be hit back leaves the caster where it stands: movePos
        // keeps the hero's own position.
        const bool stays = args->second == 2 && targetActor && !targetActor->canHitBack();
        if (!stays) {
            if (auto moved = skillMovePoint(*hero, *target, args->first, args->second)) movePos = *moved;
        }
    }
    // The target info carries layer pixels, while the move position passed to useSkill is
    // converted to map coordinates. Keep the two apart when changing either.
    TargetInfo info;
    info.x = point.x;
    info.y = point.y;
    info.height = 100.0f;
    if (target) info.targetEntityHandle = target->getHandle();
    ActionCommond::useSkill(hero, skill, scene.GLPosToMapPos(movePos.x, movePos.y), info);
}

}  // namespace

// Queues a walk and, behind it, the optional callback as an action of its own, so the callback
// waits for the walk's turn to finish. An entity that is not an actor is ignored.
void ActionCommond::move(const std::shared_ptr<Entity>& entity, float mapX, float mapY, std::function<void()> cb,
                         std::optional<int> joystickDir, std::optional<float> moveTime,
                         std::optional<float> keepDistance) {
    if (!entity || !entity->isValid()) return;
    Log::print("ActionCommond: walk of", entity->getHandle(), "to", mapX, mapY);
    Actor* actor = entity->asActor();
    if (!actor) return;
    // The aliasing constructor gives a pointer to the Actor part that shares ownership with
    // `entity`, so the walk keeps the whole object alive.
    const std::shared_ptr<Actor> shared(entity, actor);
    ActionMove::Args walk = ActionMove::to(mapX, mapY, shared);
    walk.joystickDir = joystickDir;
    walk.moveTime = moveTime;
    walk.keepDistance = keepDistance;
    ActionQueue queue{std::make_shared<ActionMove>(std::move(walk))};
    if (cb) queue.push_back(std::make_shared<ActionCallBack>(std::move(cb)));
    actor->add_action_queue(std::move(queue));

    // A walk steered by joystick never leads to a mount request, however far its point lies.
    if (joystickDir) return;
    auto hero = heroOf(entity.get());
    if (!hero || !mayAskToRide(*hero)) return;
    // A hero without a position counts as 0 away and so does not ask to ride.
    if (heroDistanceTo(*hero, mapX, mapY).value_or(0.0f) > RIDE_DISTANCE) {
        rideRequest().start(kRideRequestDelay, [](float) { MountModel::instance().sendMountState(1); });
    }
}

// Differs from moveToKillTarget in that the actor is first set idle and the mount is asked for
// only while get_cur_fuben is 0. Both send the request at once, without the delay that move uses.
void ActionCommond::moveToKillMonster(const std::shared_ptr<Actor>& actor, float mapX, float mapY,
                                      std::function<void()> cb, std::optional<std::int32_t> monsterId) {
    if (!actor) {
        Log::print("ActionCommond:moveToKillMonster without an actor");
        return;
    }
    actor->idle();
    ActionQueue queue{std::make_shared<ActionMoveToKillMonster>(mapX, mapY, actor, monsterId)};
    if (cb) queue.push_back(std::make_shared<ActionCallBack>(std::move(cb)));
    actor->add_action_queue(std::move(queue));
    auto hero = heroOf(actor.get());
    if (hero && mayAskToRide(*hero) && SceneManager::instance().get_cur_fuben() == 0 &&
        heroDistanceTo(*hero, mapX, mapY).value_or(0.0f) > KILL_RIDE_DISTANCE) {
        MountModel::instance().sendMountState(1);
    }
}

// The optional handle is passed on to the action unchanged. The mount request here does not depend
// on get_cur_fuben.
void ActionCommond::moveToKillTarget(const std::shared_ptr<Actor>& actor, float mapX, float mapY,
                                     std::function<void()> cb, std::optional<std::int64_t> targetHandle) {
    if (!actor) return;
    ActionQueue queue{std::make_shared<ActionMoveToKillTarget>(mapX, mapY, actor, targetHandle)};
    if (cb) queue.push_back(std::make_shared<ActionCallBack>(std::move(cb)));
    actor->add_action_queue(std::move(queue));
    auto hero = heroOf(actor.get());
    if (hero && mayAskToRide(*hero) && heroDistanceTo(*hero, mapX, mapY).value_or(0.0f) > KILL_RIDE_DISTANCE) {
        MountModel::instance().sendMountState(1);
    }
}

void ActionCommond::useSkill(const std::shared_ptr<Actor>& actor, const SkillConfig::Record& skill,
                             std::optional<engine::Vec2> movePos, std::optional<TargetInfo> targetInfo) {
    if (!usable(actor) || !actor->isModelLoadFinish()) return;
    ActionSkill::Args args;
    // An owned skill is passed with its full user record. For one the actor does not own only the
    // id is filled in, and the other fields keep their defaults.
    if (const UserSkill* own = actor->skills().getSkillById(skill.id)) {
        args.skill = *own;
    } else {
        args.skill.skillId = skill.id;
    }
    args.player = actor;
    args.movePos = movePos;
    args.target = targetInfo;
    actor->add_action_queue({std::make_shared<ActionSkill>(std::move(args))});
}

// Chooses between three ways to cast: approach first, leave the mount first, or cast at once. All
// three end in castStep, which checks the target and the range again, so the choice made here need
// not hold until the cast.
void ActionCommond::ApproachAndUseSkill(const std::shared_ptr<Actor>& caster, const SkillConfig::Record& skill) {
    if (!usable(caster)) return;
    const auto conds = SkillConfig::checkConds(skill, 1);
    auto target = castTarget(*caster);
    if (!target) {
        Log::print("没有可以攻击的目标...");
        return;
    }
    // The actor is halted before the distance is measured, so the choice below starts from where
    // it stands.
    if (caster->isMoving()) caster->stopMove();
    const double range = conds.distance;
    const float d = sceneDistance(*caster, *target);
    // A skill that does not ask for an approach goes on to the cast even when the target is too
    // far. If it needs a target, castStep then refuses it by range.
    const bool needApproach = conds.needApproach && d > range;
    const std::weak_ptr<Actor> weak = caster;
    const std::int64_t handle = target->getHandle();
    // The closure keeps a weak caster and a bare handle, so a waiting cast does not itself keep
    // either creature alive.
    auto cast = [weak, skill, needTarget = conds.needTarget, range, handle] {
        castStep(weak, skill, needTarget, range, handle);
    };
    const bool ridingHero = heroOf(caster.get()) && caster->isRiding();
    // Gives the dismount twice the ride jump time plus a small reserve before the next step; a
    // RIDEJUMPTIME of 0.5, for example, would make 1.1 seconds.
    const float mountWait = static_cast<float>(EntityConfig::RIDEJUMPTIME * 2 + 0.1);
    if (needApproach) {
        ActionQueue queue;
        if (ridingHero) queue.push_back(std::make_shared<ActionCallBack>(leaveMountForCast, mountWait));
        // What counts is the gap still to be closed, not the whole distance. With d at 500 and a
        // range of 300 the gap is 200, and that is compared with RapidMinDistance to choose
        // walking or dashing.
        if (d - range < EntityConfig::RapidMinDistance) {
            // The walk aims kApproachMargin inside the range, so that a small movement of the
            // target does not make the range test in castStep fail.
            queue.push_back(std::make_shared<ActionApproach>(
                ActionApproach::Args{caster, target, static_cast<float>(range) - kApproachMargin}));
        } else {
            // The dash stops at a fixed distance from the target, whatever the skill's range. It
            // is asked for once the target is nearer than that distance plus RapidDistance.
            queue.push_back(std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{
                caster, target, kJumpApproachDistance, kJumpApproachDistance + EntityConfig::RapidDistance}));
        }
        // The cast must stay behind the approach in the same queue: when the approach finds no
        // target left and stops everything, the cast is dropped with it.
        queue.push_back(std::make_shared<ActionCallBack>(cast));
        caster->add_action_queue(std::move(queue));
        return;
    }
    if (ridingHero) {
        caster->add_action_queue({std::make_shared<ActionCallBack>(leaveMountForCast, mountWait),
                                  std::make_shared<ActionCallBack>(cast)});
        return;
    }
    // Nothing has to happen first, so the cast step runs within this call and not through a queue.
    cast();
}

// Sends the skill request straight to the server without any queue, so the master neither walks,
// turns nor dismounts for it. True means the request was sent; false means a check stopped it
// before that.
bool ActionCommond::fabaoUseSkill(const std::shared_ptr<Actor>& master, const SkillConfig::Record& skill) {
    if (!usable(master)) return false;
    auto& registry = EntityManager::instance();
    const auto conds = SkillConfig::checkConds(skill, 1);
    auto target = master->getTarget();
    if (target && !master->canAttackTarget(target.get())) target.reset();
    if (conds.needTarget && !target) {
        target = registry.find_nearest_target(master.get());
        if (!target) {
            Log::print("没有可以攻击的目标...");
            return false;
        }
    }
    if (conds.needApproach) {
        // A range is measured to a target: without one the skill could go
        // out far beyond its range, so it is not sent.
        if (!target || sceneDistance(*master, *target) > conds.distance) {
            Log::print("施法距离不足");
            return false;
        }
    }
    auto& scene = SceneManager::instance();
    std::int64_t handle = 0;
    engine::Vec2 point = master->getPos().value_or(engine::Vec2{});
    // A skill that needs no target is sent with handle 0 and the master's own position, even when
    // the master has a target set.
    if (conds.needTarget) {
        target = targetAgain(*master, target->getHandle());
        if (!target) return false;
        handle = target->getHandle();
        point = target->getPos().value_or(point);
    }
    const engine::Vec2 map = scene.GLPosToMapPos(point.x, point.y);
    // The casts cut the map coordinates to whole numbers, so 12.9 goes out as 12.
    skillrequest::useSkill(skill.id, handle, static_cast<int>(map.x), static_cast<int>(map.y),
                           master->getDir().value_or(0));
    return true;
}

void ActionCommond::rest(const std::shared_ptr<Actor>& actor, float seconds) {
    if (!actor) return;
    actor->add_action_queue({std::make_shared<ActionRest>(seconds)});
}

// The callback is given to the teleport action itself, not queued behind it as the walks do, so
// that action decides when it is called.
void ActionCommond::teleport(std::function<void()> cb) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->add_action_queue({std::make_shared<ActionTeleport>(hero, std::move(cb))});
}

void ActionCommond::addCallbackAction(const std::shared_ptr<Actor>& actor, std::function<void()> cb,
                                      std::optional<float> wait) {
    if (!actor) return;
    actor->add_action_queue({std::make_shared<ActionCallBack>(std::move(cb), wait)});
}

// The question is queued behind the approach to the tile, so it is put only when its turn comes
// after the walk. Tile coordinates are used here, not the map coordinates of move.
void ActionCommond::ask_npc(int tileX, int tileY, const std::string& npcName) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->add_action_queue({std::make_shared<ActionApproachStatic>(ActionApproachStatic::Args{tileX, tileY, 5, hero}),
                            std::make_shared<ActionAsk>(npcName)});
}

void ActionCommond::stopAllAction(const std::shared_ptr<Actor>& actor) {
    if (actor) actor->stopAllActions();
}

// The zone is a square around kFlyingJumpPoint with its edge excluded: for a point at x 100 and a
// reach of 20, 119 is inside and 120 is outside. Scene, fuben and both axes must all match.
bool ActionCommond::inFlyingJumpZone(const Actor& actor) {
    auto& scene = SceneManager::instance();
    if (scene.get_cur_scene() != kFlyingJumpScene || scene.get_cur_fuben() != 0) return false;
    const auto pos = actor.getPos();
    if (!pos) return false;
    const engine::Vec2 map = scene.GLPosToMapPos(pos->x, pos->y);
    return std::fabs(map.x - kFlyingJumpPoint.x) < kFlyingJumpReach &&
           std::fabs(map.y - kFlyingJumpPoint.y) < kFlyingJumpReach;
}

void ActionCommond::jump(const std::shared_ptr<Actor>& actor, float x, float y, int moveType, bool invincible,
                         std::vector<engine::Vec2> middlePoints, float delay) {
    Log::print("ActionCommond:jump", actor ? actor->getHandle() : 0, x, y, moveType, invincible, middlePoints.size(),
               delay);
    if (!actor) return;
    // A creature that is still registered stops whatever it does (its ride
    // jump too), so the queue is taken whatever its priority.
    if (EntityManager::instance().isEntityExist(actor.get())) {
        // The stop takes effect at once even when a delay is given; the delay then passes as a
        // rest at the head of the new queue.
        actor->stopAllActions();
        if (auto* figure = dynamic_cast<Avatar*>(actor.get())) figure->stopRideAction();
    }
    ActionQueue queue;
    if (delay > 0.0f) queue.push_back(std::make_shared<ActionRest>(ActionRest::Args{actor, delay}));
    auto hero = heroOf(actor.get());
    const engine::Vec2 target{x, y};
    // The move type is tested before the zone, so a player's mtRapid or mtSkillJump stays a rapid
    // move even inside the flying jump zone. No speed is given, which leaves it to ActionRapid.
    if (EntityManager::isPlayer(actor.get()) && (moveType == MoveType::mtRapid || moveType == MoveType::mtSkillJump)) {
        queue.push_back(std::make_shared<ActionRapid>(ActionRapid::Args{actor, target, moveType, invincible, std::nullopt}));
    } else if (hero && inFlyingJumpZone(*hero)) {
        queue.push_back(
            std::make_shared<ActionJumpFly>(ActionJumpFly::Args{actor, target, moveType, invincible, middlePoints}));
    } else {
        queue.push_back(std::make_shared<ActionJump>(
            ActionJump::Args{actor, target, moveType, invincible, std::move(middlePoints)}));
    }
    if (hero) {
        // The landing checks sit behind the movement and run after it, while the scene objects are
        // refreshed now, before the movement starts.
        queue.push_back(std::make_shared<ActionCallBack>(landingCallback(hero, target)));
        refreshSceneObjects();
    }
    actor->add_action_queue(std::move(queue));
}

// Unlike jump, this does not stop the actor's current actions first. The action always gets
// mtJumpPoint2 as its move type, and the speed depends only on monsterShow.
void ActionCommond::rapid(const std::shared_ptr<Actor>& actor, float x, float y, int /*moveType*/, bool invincible,
                          std::vector<engine::Vec2> /*middlePoints*/, float delay, bool monsterShow) {
    Log::print("ActionCommond:rapid", actor ? actor->getHandle() : 0, x, y, invincible, delay, monsterShow);
    if (!actor) return;
    ActionQueue queue;
    if (delay > 0.0f) queue.push_back(std::make_shared<ActionRest>(ActionRest::Args{actor, delay}));
    const engine::Vec2 target{x, y};
    const float speed = monsterShow ? ActionRapid::kShowSpeed : ActionRapid::kSpeed;
    queue.push_back(std::make_shared<ActionRapid>(
        ActionRapid::Args{actor, target, MoveType::mtJumpPoint2, invincible, speed}));
    if (auto hero = heroOf(actor.get())) {
        queue.push_back(std::make_shared<ActionCallBack>(landingCallback(hero, target)));
        refreshSceneObjects();
        // An unknown level counts as 0 and so passes the limit. The show needs the hero's starting
        // point, so it is left out when there is no position.
        if (monsterShow && hero->getLevel().value_or(0) < DashShow::kLevelLimit) {
            if (const auto from = hero->getPos()) DashShow::start(hero, *from, target);
        }
    }
    actor->add_action_queue(std::move(queue));
}

// The callback waits in the hero's own queue, so it holds the hero weakly and does nothing if the
// hero is gone by then.
std::function<void()> ActionCommond::landingCallback(const std::shared_ptr<PlayerAvatar>& hero, engine::Vec2 target) {
    std::weak_ptr<PlayerAvatar> weak = hero;
    return [weak, target] {
        auto landed = weak.lock();
        if (!landed) return;
        // Landing inside another jump point starts the next jump.
        landed->jumps().checkCollisionWithJumpPoint();
        // The quests' auto-path walks on to the next jump point of its route.
        if (const auto& next = landed->jumps().getJumpCallback()) {
            // The function is copied before the call because running it may replace or clear the
            // stored callback, which would destroy the function while it is still executing.
            const auto run = next;
            run();
        }
        // The test uses the point the jump was aimed at, not the hero's current position, which
        // the steps above may already be changing.
        landed->buffs().checkTranslucent(target.x, target.y);
    };
}

void ActionCommond::refreshSceneObjects() {
    SceneManager::instance().updateSceneObjects();
}

void ActionCommond::skill(const std::shared_ptr<Actor>& actor, ActionSkill::Args args) {
    if (!usable(actor)) return;
    // The actor parameter overrides any player the caller put into the arguments, so the skill is
    // performed by the actor whose queue holds it.
    args.player = actor;
    actor->add_action_queue({std::make_shared<ActionSkill>(std::move(args))});
}

// The death action is always queued behind the flight, so this is meant for a victim that does not
// survive the hit.
void ActionCommond::hitFly(engine::Vec2 attackerScenePos, const std::shared_ptr<Actor>& actor) {
    if (!usable(actor)) return;
    actor->add_action_queue({std::make_shared<ActionHitFly>(ActionHitFly::Args{actor, attackerScenePos}),
                             std::make_shared<ActionDead>(ActionDead::Args{actor})});
}

void ActionCommond::dead(const std::shared_ptr<Actor>& actor) {
    if (!usable(actor)) return;
    actor->add_action_queue({std::make_shared<ActionDead>(ActionDead::Args{actor})});
}

void ActionCommond::hitBack(engine::Vec2 mapPos, const std::shared_ptr<Actor>& actor, float distance, bool dead,
                            float seconds) {
    if (!usable(actor)) return;
    // A victim that dies after the slide goes at the action table's hit-back speed.
    const float speed = dead ? static_cast<float>(ActionConfig::getHitBackConfig().speed) : ATTACK_HIT_BAKC_SPPED;
    // The slide gets both distance and duration from the caller; only the speed is chosen here.
    // The death step must follow in the same queue so that the body falls where the slide ends.
    ActionQueue queue{std::make_shared<ActionHurt>(ActionHurt::Args{actor, mapPos, dead, distance, speed, seconds})};
    if (dead) queue.push_back(std::make_shared<ActionDead>(ActionDead::Args{actor}));
    actor->add_action_queue(std::move(queue));
}

// The height is the same for every victim; callers control only the point and the duration.
void ActionCommond::hitFloat(engine::Vec2 mapPos, const std::shared_ptr<Actor>& actor, float seconds) {
    if (!usable(actor)) return;
    actor->add_action_queue(
        {std::make_shared<ActionFloat>(ActionFloat::Args{actor, mapPos, ActionFloat::kHeight, seconds})});
}

void ActionCommond::jitter(const std::shared_ptr<Actor>& actor, float seconds) {
    if (!usable(actor)) return;
    actor->add_action_queue({std::make_shared<ActionJitter>(ActionJitter::Args{seconds, actor})});
}

// ---- the client-side monster AI's commands ----

void ActionCommond::monsterUseSkillByTarget(const std::shared_ptr<Actor>& monster, const std::shared_ptr<Actor>& target,
                                            const UserSkill& skill, float delay) {
    if (!usable(monster) || !target || !monster->isModelLoadFinish()) return;
    ActionSkill::Args args;
    args.skill = skill;
    args.player = monster;
    // The target's position is taken now, before the rest. If the target moves during a delay of
    // 0.5 seconds, the skill still carries the place where it stood when the command was given.
    args.target = target->getPosInfo();
    monster->add_action_queue({std::make_shared<ActionRest>(delay), std::make_shared<ActionSkill>(std::move(args))});
}

void ActionCommond::monsterMoveAndRest(const std::shared_ptr<Actor>& monster, float mapX, float mapY, float rest) {
    if (!usable(monster)) return;
    // The rest starts after the walk, so the whole command lasts the walking time plus `rest`
    // seconds.
    monster->add_action_queue(
        {std::make_shared<ActionMove>(ActionMove::to(mapX, mapY, monster)), std::make_shared<ActionRest>(rest)});
}

void ActionCommond::patrol(const std::shared_ptr<Actor>& monster, int group, engine::Vec2 range, float vision,
                           std::function<void(const std::shared_ptr<Actor>& seen)> onSight) {
    if (!usable(monster)) return;
    ActionPatrol::Args args{group, range, vision, std::move(onSight)};
    monster->add_action_queue({std::make_shared<ActionPatrol>(std::move(args))});
}
