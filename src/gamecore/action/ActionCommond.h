// The command facade, the one place that builds actors' action queues:
// walks (also to a fight), approaches and casts, rests, the teleport show,
// NPC visits, jumps and dashes, and the hit reactions and the death. It also
// makes the side requests that belong with a command: asking to mount
// before a long walk of the hero, leaving the mount before a cast, and the
// magic treasure's direct skill request. It keeps nothing between calls but
// the pending mount request of the newest long walk.
//
// A queue the actor's manager refuses is dropped without a word; callers
// that must know ask canAddAction, isIdle or isMoving first. The callback at
// the end of a queue runs only when every action before it completed.
// Positions are map pixels unless named scene positions.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/config/SkillConfig.h"

class Actor;
class Entity;
class PlayerAvatar;

class ActionCommond {
public:
    ActionCommond() = delete;

    // A walk of the hero longer than this (straight line) asks to mount.
    static constexpr float RIDE_DISTANCE = 600.0f;
    // The same for the walks to a fight.
    static constexpr float KILL_RIDE_DISTANCE = RIDE_DISTANCE + 400.0f;
    // The mount request of a long walk waits this long.
    static constexpr float kRideRequestDelay = 0.1f;
    // An approach this much short of the range, or a dash window beyond 96.
    static constexpr float kApproachMargin = 64.0f;
    static constexpr float kJumpApproachDistance = 96.0f;
    // The hurt slide of a victim that lives on, px/s.
    static constexpr float ATTACK_HIT_BAKC_SPPED = 500.0f;

    // Queues [walk, cb when given] on the entity. A walk of the hero that no
    // joystick ordered, longer than RIDE_DISTANCE, with the mount feature
    // open and the hero on foot (a flying hero counts as on foot) asks to
    // ride 0.1 s later, whether or not the queue was taken. With a move time
    // the walk ends then; with a keep distance it stops that far short.
    static void move(const std::shared_ptr<Entity>& entity, float mapX, float mapY, std::function<void()> cb = {},
                     std::optional<int> joystickDir = std::nullopt, std::optional<float> moveTime = std::nullopt,
                     std::optional<float> keepDistance = std::nullopt);
    // The actor idles first, then [walk to a fight with a monster of the id
    // (any without one), cb]. The hero on foot in a world scene asks to ride
    // at once for a walk longer than KILL_RIDE_DISTANCE.
    static void moveToKillMonster(const std::shared_ptr<Actor>& actor, float mapX, float mapY,
                                  std::function<void()> cb, std::optional<std::int32_t> monsterId);
    // [walk to a fight with the entity of the handle, cb]; the same ride
    // request, in dungeons too. Without a handle the walk watches nothing
    // and goes all the way (no entity is looked up, whatever handle 0 holds).
    static void moveToKillTarget(const std::shared_ptr<Actor>& actor, float mapX, float mapY,
                                 std::function<void()> cb, std::optional<std::int64_t> targetHandle);
    // Queues the cast (nothing while the actor's body model is loading); the
    // cast takes its time from the action table.
    static void useSkill(const std::shared_ptr<Actor>& actor, const SkillConfig::Record& skill,
                         std::optional<engine::Vec2> movePos, std::optional<TargetInfo> targetInfo);
    // The hero's cast on its target (or the nearest attackable creature):
    // out of range, an approach (plain within 64 pixels beyond the range,
    // else by jump) and then the cast; in range, the cast at once (after
    // leaving the mount, 0.8 s, for a riding hero). The cast needs the hero
    // to be in control when it comes.
    static void ApproachAndUseSkill(const std::shared_ptr<Actor>& caster, const SkillConfig::Record& skill);
    // The magic treasure's skill, cast for its master: the skill request
    // (5, 2) at the master's target (or the nearest attackable creature), or
    // at the master's own position for a skill that needs no target. False
    // (nothing sent) with no target where one is needed, out of range, or a
    // range condition with no target to measure it against.
    static bool fabaoUseSkill(const std::shared_ptr<Actor>& master, const SkillConfig::Record& skill);
    // [rest for the seconds].
    static void rest(const std::shared_ptr<Actor>& actor, float seconds);
    // [teleport show calling cb at its top] on the hero.
    static void teleport(std::function<void()> cb);
    // [callback, with the wait].
    static void addCallbackAction(const std::shared_ptr<Actor>& actor, std::function<void()> cb,
                                  std::optional<float> wait = std::nullopt);
    // On the hero: [walk into the 5-tile square around the tile, talk to the NPC].
    static void ask_npc(int tileX, int tileY, const std::string& npcName);
    static void stopAllAction(const std::shared_ptr<Actor>& actor);

    // The place of the flying jump: scene 1 outside dungeons, less than 224
    // map pixels from (3184, 496) on each axis.
    static constexpr int kFlyingJumpScene = 1;
    static constexpr engine::Vec2 kFlyingJumpPoint{3184.0f, 496.0f};
    static constexpr float kFlyingJumpReach = 7 * 32.0f;
    static bool inFlyingJumpZone(const Actor& actor);

    // A jump the server granted, to the scene point (landing), through the
    // middle points (map tiles) of a jump point. A registered actor stops
    // everything first (its ride jump too). Then, front first: a rest for
    // the delay (when above 0); a dash for a player's dash or skill jump, the
    // flying-sword flight for the hero in the flying-jump place, a jump for
    // everyone else; for the hero the landing work (the next jump point, the
    // translucency on shield tiles), which a failed jump drops. The hero's
    // map objects refresh their visibility at once.
    static void jump(const std::shared_ptr<Actor>& actor, float x, float y, int moveType, bool invincible,
                     std::vector<engine::Vec2> middlePoints = {}, float delay = 0.0f);
    // A dash through a jump point to the scene point, without stopping the
    // actor first: an optional rest, the dash at 1900 px/s (1000 px/s with
    // the monster show), for the hero the landing work and the map-object
    // refresh; a hero below level 35 gets the monster show along the path.
    // The move type and middle points are not used.
    static void rapid(const std::shared_ptr<Actor>& actor, float x, float y, int moveType, bool invincible,
                      std::vector<engine::Vec2> middlePoints = {}, float delay = 0.0f, bool monsterShow = false);
    // Queues a skill cast with the caller's arguments (a fixed duration, a
    // breakable cast); without a duration the cast takes the action table's.
    static void skill(const std::shared_ptr<Actor>& actor, ActionSkill::Args args);
    // Queues the flight away from the attacker (scene position), then the death.
    static void hitFly(engine::Vec2 attackerScenePos, const std::shared_ptr<Actor>& actor);
    static void dead(const std::shared_ptr<Actor>& actor);
    // Queues the hurt slide to the map position, holding the victim for the
    // seconds, and, with the dead flag, the death (the slide then goes at the
    // action table's hit-back speed, else at ATTACK_HIT_BAKC_SPPED).
    static void hitBack(engine::Vec2 mapPos, const std::shared_ptr<Actor>& actor, float distance, bool dead,
                        float seconds);
    // Queues a float in place of 100 px over the seconds.
    static void hitFloat(engine::Vec2 mapPos, const std::shared_ptr<Actor>& actor, float seconds);
    // Queues the tremble; a queue offered while it runs is taken behind it.
    static void jitter(const std::shared_ptr<Actor>& actor, float seconds);

    // ---- the client-side monster AI's commands ----

    // [rest for the delay, the cast of the skill at the target] (nothing
    // without a target or while the monster's body model is loading).
    static void monsterUseSkillByTarget(const std::shared_ptr<Actor>& monster, const std::shared_ptr<Actor>& target,
                                        const UserSkill& skill, float delay);
    // [walk to the map point, rest for the seconds].
    static void monsterMoveAndRest(const std::shared_ptr<Actor>& monster, float mapX, float mapY, float rest);
    // [patrol within the range (map pixels either side) around where the
    // monster stands, watching for actors of the collision group within the
    // vision (pixels); the first one seen goes to the callback].
    static void patrol(const std::shared_ptr<Actor>& monster, int group, engine::Vec2 range, float vision,
                       std::function<void(const std::shared_ptr<Actor>& seen)> onSight);

private:
    // What follows the hero's landing at the scene point.
    static std::function<void()> landingCallback(const std::shared_ptr<PlayerAvatar>& hero, engine::Vec2 target);
    static void refreshSceneObjects();
};
