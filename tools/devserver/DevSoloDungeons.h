// The small solo dungeons of the development world, so that a person can
// play them:
//
//   treasure waves (dungeon 23, scene 1002)
//   (20, 16)            the window data: entries left (3 at first), a count,
//                       difficulty 1, one extra entry
//   (20, 17)            with an entry left: the hero enters the dungeon and
//                       the first progress comes (wave 1, no kills, 900 s);
//                       without one: refused (nothing comes)
//   "@fabao kill [n]"   inside: n kills (default 1) in the wave; a full wave
//                       goes on to the next (10 a wave, 1 in waves 5, 10, 15)
//   "@fabao wave <w>"   inside: wave w with no kills
//   "@fabao end [flag]" inside: the end (20, 18) with flag 2 (cleared; 1 time
//                       out, 3 left); the result screen's exit (26, 33)
//                       brings the hero back to the village
//   personal boss       a use (8, 7) of the ticket 个人首领令 (item 42527,
//                       three in the starting bag) takes one ticket, and
//                       "@pboss" takes none: the hero enters dungeon 53,
//                       scene 1002; the
//                       panel's data (20, 55): 1800 s, key 42527, the boss of
//                       the hero's level (boss 1 below level 80); its health
//                       (20, 56) 100; "@pboss hp <n>" the health; (26, 33) or
//                       "@pboss out" back to the village. The boss (the
//                       table's row for that index, 1400 on) stands in the
//                       arena to be fought: each blow that takes health
//                       sends its health again, rounded up (a living boss
//                       never reads 0); its fall sends 0 and puts its award
//                       (the table's first) into the bag
//   six realms          (26, 109) the boss states: six bosses, the second
//                       defeated (2), a boss felled here defeated too;
//                       (26, 110) index: the hero enters dungeon 12, scene
//                       1002, with that boss (2000 + index) to fight, and
//                       the damage ranking (26, 110) of five players with the
//                       hero fourth; every blow adds the health it took to
//                       the hero's damage and sends the ranking again;
//                       "@ldlh hit [n]" inside: the hero deals n more damage
//                       (default 800) and the ranking comes again
//   idle hunt           (26, 30) role id: the kill count (650 at first);
//                       "@guaji <count>" sets it (sent at once)
//
// Frames come back unnumbered; DevWorld calls in under its lock. Test and
// development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevTimedScenes.h"

namespace devserver {

class DevSoloDungeons {
public:
    static constexpr int kTreasureFuben = 23;
    static constexpr int kTreasureScene = 1002;
    static constexpr int kBossFuben = 53;
    static constexpr int kBossScene = 1002;
    static constexpr int kBossKey = 42527;
    static constexpr int kRealmsFuben = 12;
    static constexpr int kRealmsScene = 1002;
    static constexpr int kWaves = 15;
    static constexpr int kTreasureSeconds = 900;
    static constexpr int kBossSeconds = 1800;

    // The frames, the log line and where an entry or the way out places the hero.
    using Answer = DevTimedScenes::Answer;
    struct Hero {
        std::int32_t roleId = 0;
        std::string name;
        int level = 1;
    };

    std::optional<Answer> onRequest(const native::Frame& request, const Hero& hero);
    std::optional<Answer> gm(std::string_view line, const Hero& hero);
    // Into the personal boss's arena (dungeon 53) with the boss of the
    // hero's level: what a use of the ticket (item kBossKey) or "@pboss" does.
    Answer enterPersonalBoss(const Hero& hero);

    // The boss of the arena the hero stands in (the personal boss's or a
    // six-realms boss's): its monster id, the health it starts with and its
    // tile; none in the other dungeons and outside.
    struct ArenaBoss {
        std::int32_t monsterId = 0;
        std::uint32_t hp = 0;
        int tileX = 0;
        int tileY = 0;
    };
    std::optional<ArenaBoss> arenaBoss(const Hero& hero) const;
    // The arena's boss has `hp` left of `maxHp` after a blow of the hero's:
    // the personal boss's health (20, 56) when its percentage changed, a
    // six-realms boss's damage ranking (26, 110) when the hero's damage grew;
    // at its fall the personal boss's award item (0 for none) and a
    // six-realms boss's state 2.
    struct BossHit {
        std::vector<native::Frame> frames;
        std::string log;
        std::int32_t awardItem = 0;
    };
    BossHit bossHit(std::uint32_t hp, std::uint32_t maxHp, const Hero& hero);

    // The kill target of a wave: 1 in every fifth, 10 in the others.
    static int target(int wave) { return wave % 5 == 0 ? 1 : 10; }
    // The boss index of the personal boss table for a hero level (70 + 10 per boss).
    static int bossFor(int level);

private:
    native::Frame winData() const;
    native::Frame progress() const;
    native::Frame ranking(const Hero& hero) const;
    Answer backToVillage(std::string log);

    enum class Inside { None, Treasure, Boss, Realms };
    Inside inside_ = Inside::None;
    int left_ = 3;
    int extra_ = 1;
    int wave_ = 1;
    int kills_ = 0;
    int totalKills_ = 0;
    int realmIndex_ = 0;
    std::uint32_t heroDamage_ = 1500;
    // The six-realms bosses' states (2 defeated) and the arena boss's health
    // after the last blow, with the percentage last sent.
    std::array<std::uint8_t, 6> realmStates_{0, 2, 0, 0, 0, 0};
    std::uint32_t bossHp_ = 0;
    int bossPercent_ = 100;
    int killCount_ = 650;
};

}  // namespace devserver
