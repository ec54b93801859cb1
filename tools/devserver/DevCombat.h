// The fights of the development world: the hero's skill list, its casts at
// the monsters of scene 1001 (and those of its pet and child, DevPets.h), the
// monsters striking back, deaths, loot on the ground and its pick-up,
// respawns, the hero's knock-down and revive.
//
// The hero's casts (5, 2) and (5, 25) hit the living monsters within the
// skill's reach of the aim point (a monster stands where it last strolled to;
// it does not stroll while it fights or is dead): the client is told of the cast (0, 18) and
// of its results (0, 56) (HP after, HP lost and the result bits the client's
// hurt handling reads). A monster the hero hit strikes back every
// kStrikeIntervalMs while the hero stands within kMonsterReach of it, and
// forgets the hero once it is farther than kMonsterLeash or dead; the hero's
// HP goes out as the hero property message (0, 7) too; out of a fight the
// hero heals by itself (kRegenPercent every kRegenIntervalMs). A killed monster
// shows its death for kDeathShowMs, then leaves the scene (0, 5) and drops
// money (item id 0) and sometimes an item of the client's item table
// (15, 2); it comes back (0, 2) kRespawnMs later. A pick (15, 1) of a drop
// is answered with the pick result (15, 1) and the drop gone (15, 3); money
// is credited to the hero's bound money (property bindCoin, sent with
// (0, 7)), an item goes into the hero's bag (the caller's DevItems).
//
// At HP 0 the hero is knocked down: the dead bit in its last result, its
// state word with the death bit and HP 0 (0, 7), and the knock-down (139, 40)
// naming the monster. The revive request (139, 40) heals it (HP and state
// word, (0, 7)); type 0 also puts it at the village's entry point, type 1
// leaves it where it fell.
//
// Timed events come from tick(), which the server calls every
// kTickIntervalMs; times are Unix milliseconds. Frames come back unnumbered
// (series 0); the world numbers them. Not thread-safe: DevWorld calls in
// under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevRobots.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

// The level of every skill the hero casts (the skill list's, DevSkills).
inline constexpr std::uint8_t kHeroSkillLevel = 1;

// The normal attacks of the hero's pet (灵宠扑击) and child (子女普攻), of the
// client's skill tables: their only skills.
inline constexpr std::int32_t kPetSkillId = 401;
inline constexpr std::int32_t kChildSkillId = 502;

// The monsters' skills: the plain blow, and the heavy blow every third strike.
inline constexpr std::int32_t kMonsterSkill = 1001;
inline constexpr std::int32_t kMonsterHeavySkill = 1002;

// Timings, milliseconds.
inline constexpr std::int64_t kTickIntervalMs = 100;
inline constexpr std::int64_t kStrikeIntervalMs = 1500;
inline constexpr std::int64_t kDeathShowMs = 1500;
inline constexpr std::int64_t kRespawnMs = 8000;
inline constexpr std::int64_t kDropLifeMs = 60000;
// Out of a fight the hero heals: kRegenPercent of its HP every
// kRegenIntervalMs, from kRegenDelayMs after the last blow it took.
inline constexpr std::int64_t kRegenDelayMs = 5000;
// A monster's blow puts the hero in battle (the state word's battle bit, which
// sends its pet and child at its target) until this long after the last one.
inline constexpr std::int64_t kBattleMs = 5000;
inline constexpr std::int64_t kRegenIntervalMs = 2000;
inline constexpr int kRegenPercent = 5;

// Distances, map pixels: a monster strikes within its reach and forgets the
// hero beyond its leash; a cast aimed farther than kMaxAimDistance from the
// hero hits nothing.
inline constexpr double kMonsterReach = 128.0;
inline constexpr double kMonsterLeash = 320.0;
inline constexpr double kMaxAimDistance = 400.0;

// What the hero is told when knocked down: seconds before the revive
// window's own countdown revives it at the entry point.
inline constexpr std::int32_t kReviveSeconds = 10;

// Revive types of the request (139, 40).
inline constexpr std::int32_t kReviveAtEntry = 0;
inline constexpr std::int32_t kReviveInPlace = 1;

// The items a monster may drop besides money (the client's item table):
// 小还丹 and, rarely, 紫霞灵石.
inline constexpr std::int32_t kDropPill = 101;
inline constexpr std::int32_t kDropStone = 102;
// Money drops are bound money, money type 0.
inline constexpr std::int32_t kDropMoneyType = 0;

// The result bits of a skill result as the client reads them.
inline constexpr std::uint16_t kResultCritical = 1;
inline constexpr std::uint16_t kResultDead = 2;
inline constexpr std::uint16_t kResultHitBack = 8;

class DevCombat {
public:
    using Frames = std::vector<native::Frame>;

    // The hero in the world on this connection.
    struct Hero {
        std::int32_t roleId = 0;
        std::uint64_t handle = 0;
        MapPoint at;  // where the world has it
        int level = 1;  // its attack and life are the level's (DevHeroProps.h)
    };
    // A monster the hero's casts killed: its id and level.
    struct Kill {
        std::int32_t id = 0;
        int level = 0;
    };

    // The monsters fought are `creatures`' own, standing where `robots` has
    // them stroll; both outlive this object.
    DevCombat(DevCreatures& creatures, DevRobots& robots, std::uint64_t seed);

    // The hero enters the game: full HP of its level, alive; its money as
    // it was (the starting money the first time).
    void heroEntered(std::int32_t roleId, int level);
    // The hero reached a new level: the level's life, full.
    void levelChanged(std::int32_t roleId, int level);
    // The hero's bound money (a saved world's, an award's): set, and its hero
    // row (0, 7) for the client.
    native::Frame setMoney(std::int32_t roleId, std::int64_t money);
    // The hero enters the scene: the client forgets its drops and the
    // monsters forget the hero.
    void sceneEntered();

    struct Cast {
        Frames frames;
        // Where a skill that moves the hero leaves it ((5, 25)).
        std::optional<MapPoint> heroMovedTo;
    };
    // (5, 2) or (5, 25) from the hero. A skill the hero does not have, or a
    // dead hero's cast, is answered with nothing. Throws
    // native::PacketReadError for a body too short for its fields.
    Cast cast(const native::Frame& request, const Hero& hero, std::int64_t nowMs);

    // One of the hero's companions as the world has it, with its one skill.
    struct Companion {
        std::uint64_t handle = 0;
        MapPoint at;
        std::int32_t skillId = 0;
    };
    // A companion's attack request ((188, 25) of the child, (200, 1) of the
    // pet): skill id (uint16), target handle (int64), target x, y (uint16
    // map pixels), direction (uint8). Hits as the hero's casts do, with a
    // part of the hero's attack, aimed from the companion's place; kills
    // are the hero's (its loot, its fight with the monster). Nothing for a
    // skill that is not the companion's or while the hero is down. Throws
    // native::PacketReadError for a body too short for its fields.
    Frames companionCast(const native::Frame& request, const Companion& companion, const Hero& hero,
                         std::int64_t nowMs);

    // (15, 1) from the hero: handle (int64), kind (uint8). Nothing for a
    // drop that is not on the ground. Money is credited here; a picked item
    // comes back in `itemId` and `count` for the hero's bag (DevItems), which
    // the caller fills. `log` gets a line of what was picked.
    struct Pick {
        Frames frames;
        std::int32_t itemId = 0;
        std::int32_t count = 0;
    };
    Pick pick(const native::Frame& request, const Hero& hero, std::string& log);

    struct Revive {
        Frames frames;
        // Where the hero is to be put (a revive at the entry point).
        std::optional<MapPoint> placeAt;
    };
    // (139, 40) from the hero: revive type (int32). Nothing for a hero that
    // is not knocked down or an unknown type.
    Revive revive(const native::Frame& request, const Hero& hero);

    // What is due at `nowMs`: deaths shown to their end, drops, respawns,
    // drops that vanish, the monsters' strikes at the hero (when there is
    // one in the world).
    Frames tick(std::int64_t nowMs, const std::optional<Hero>& hero);

    // The hero's HP and bound money as the world has them; whether it is
    // knocked down (whether the world has a fighter for the role at all).
    std::int64_t heroHp(std::int32_t roleId) const;
    std::int64_t heroMoney(std::int32_t roleId) const;
    bool heroDown(std::int32_t roleId) const;
    bool hasFighter(std::int32_t roleId) const { return fighters_.count(roleId) != 0; }
    // Whether a monster is in a fight or dead: it does not stroll then.
    bool busy(std::uint64_t handle) const;

    // What a skill does: its reach around the aim point, how many monsters
    // it hits at most, its damage in percent of the hero's attack and
    // whether its hits push the monster back.
    struct SkillRule {
        std::int32_t id;
        double reach;
        std::size_t targets;
        int damagePercent;
        bool hitBack;
    };

    // The monster ids killed since the last call, in order (the quest book
    // counts them).
    std::vector<Kill> takeKills() { return std::exchange(kills_, {}); }

private:
    struct Fighter {
        std::int64_t hp = 0;
        std::int64_t maxHp = 0;
        std::int64_t attack = 0;
        std::int64_t money = 0;
        bool down = false;
        // In battle from a monster's blow until kBattleMs after the last one.
        bool inBattle = false;
        std::int64_t battleUntilMs = 0;
        std::int64_t nextRegenMs = 0;  // no healing before then
    };
    struct Engagement {
        std::int32_t roleId = 0;
        std::int64_t nextStrikeMs = 0;
        int strikes = 0;
    };
    struct Death {
        std::int64_t removeAtMs = 0;
        std::int64_t respawnAtMs = 0;
        std::int32_t killerRoleId = 0;
        bool removed = false;
    };
    struct Drop {
        MapPoint at;
        std::int32_t itemId = 0;
        std::int32_t count = 0;
        std::int64_t goneAtMs = 0;
    };

    Fighter& fighter(std::int32_t roleId, int level = 1);
    // Where a monster stands now: where it strolled to, else its own tile.
    MapPoint placeOf(const Creature& monster) const;
    // The cast (0, 18) of a skill by `caster` standing at `casterAt` and,
    // when it hits, its results (0, 56); deaths and fights are the role's.
    Frames castAt(const SkillRule& rule, std::uint64_t caster, MapPoint casterAt, MapPoint aim, std::uint64_t aimed,
                  std::uint8_t dir, std::int32_t roleId, std::int64_t nowMs);
    Frames strike(Creature& monster, Engagement& engagement, const Hero& hero, std::int64_t nowMs);
    Frames dropsOf(const Creature& monster, std::int32_t killerRoleId, std::int64_t nowMs);

    DevCreatures& creatures_;
    DevRobots& robots_;
    std::mt19937_64 random_;
    std::map<std::int32_t, Fighter> fighters_;
    std::map<std::uint64_t, Engagement> engaged_;  // by monster handle
    std::map<std::uint64_t, Death> deaths_;        // by monster handle
    std::vector<Kill> kills_;
    std::map<std::uint64_t, Drop> drops_;          // by drop handle
    // Drops count from a range no figure of the world takes (the robot
    // player is 4000001, the creatures lie below it, the cross-server boss
    // at 5101001).
    std::uint64_t nextDropHandle_ = 6000001;
};

}  // namespace devserver
