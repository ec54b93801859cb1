// The small solo dungeons of the development world, so that a person can
// play them:
//
//   treasure waves (dungeon 23, scene 1002; the waves of the client's table
//   kTreasureTableFile, its row for the hero's level, the first below it)
//   (20, 16)            the window data: entries left (3 at first), a count,
//                       difficulty 1, one extra entry
//   (20, 17)            with an entry left: the hero enters the dungeon and
//                       the first progress comes (wave 1, no kills, 900 s);
//                       without one: refused (nothing comes)
//   "@fabao kill [n]"   inside: n kills (default 1) in the wave; a full wave
//                       goes on to the next (the row's counts: 10 a wave, 1
//                       in waves 5, 10, 15)
//   "@fabao wave <w>"   inside: wave w with no kills
//   "@fabao end [flag]" inside: the end (20, 18) with flag 2 (cleared; 1 time
//                       out, 3 left); the result screen's exit (26, 33)
//                       brings the hero back to the village
//   a wave's boss       a wave of one monster is its boss's (4802, 4803,
//                       4804 at level 40; 4806, 4807, 4808 from level 60):
//                       when the run reaches it, the boss stands alone in
//                       the middle of the row's monster range to be fought;
//                       its fall is the wave's kill (the next wave comes),
//                       and the last wave's clears the run: the end (20, 18)
//                       with flag 2 and the row's awards (its experience
//                       and items; its prestige is not kept here). A wave
//                       left by a GM line takes its living boss away (0, 5)
//   a wave's monsters   any other wave brings its monsters (4801 at level
//                       40, 4805 from level 60), the row's count, newly
//                       born on free walkable tiles of the row's monster
//                       range, kWaveMonsterHp each: each that falls to the
//                       hero is a kill of the wave (the progress (20, 17));
//                       the last brings the next wave. A wave left by a GM
//                       line takes its living monsters away (0, 5)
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
    static constexpr const char* kTreasureTableFile = "res/data/config/fuben/treasureFubenConf.json";
    // The health of an ordinary wave's monster: a blow or two of a hero of its level.
    static constexpr std::uint32_t kWaveMonsterHp = 300;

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

    // The boss of the arena the hero stands in (the personal boss's, a
    // six-realms boss's, the treasure waves' boss of the wave): its monster
    // id, the health it starts with and its tile; none in the other
    // dungeons, in a treasure wave without a boss and outside.
    struct ArenaBoss {
        std::int32_t monsterId = 0;
        std::uint32_t hp = 0;
        int tileX = 0;
        int tileY = 0;
    };
    std::optional<ArenaBoss> arenaBoss(const Hero& hero) const;
    // The treasure waves' boss changes with the wave: whether the boss of
    // the last wave must leave the scene, and the boss of the wave just
    // reached that must come (each once, then cleared).
    // The hero entered a scene of that dungeon: out of the solo dungeon he
    // was in when it is another's.
    void sceneEntered(int fuben);
    bool takeWaveBossGone();
    std::optional<ArenaBoss> takeWaveBossComing(const Hero& hero);
    // The ordinary wave just reached (once, then cleared): its monster, how
    // many come and the tile range they come in (the row's).
    struct WaveSpawn {
        std::int32_t monsterId = 0;
        int count = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    std::optional<WaveSpawn> takeWaveComing();
    // A monster of that id fell to the hero: in an ordinary wave whose
    // monster it is, one kill of the wave, the progress (20, 17); the
    // wave's last kill brings the next wave. Nothing for another monster,
    // outside the waves or after the run's end.
    std::optional<Answer> waveKill(std::int32_t monsterId);
    // The arena's boss has `hp` left of `maxHp` after a blow of the hero's:
    // the personal boss's health (20, 56) when its percentage changed, a
    // six-realms boss's damage ranking (26, 110) when the hero's damage grew;
    // at its fall the personal boss's award item and a six-realms boss's
    // state 2; a treasure wave's boss's fall counts as the wave's kill (the
    // progress (20, 17), or at the last wave the end (20, 18) with the
    // row's experience and award items).
    struct BossHit {
        std::vector<native::Frame> frames;
        std::string log;
        // Items into the bag: id and count.
        std::vector<std::pair<std::int32_t, int>> awards;
        std::int64_t experience = 0;
    };
    BossHit bossHit(std::uint32_t hp, std::uint32_t maxHp, const Hero& hero);

    // A level row of the treasure waves' table: per wave its monster and
    // kill target; the tile range the monsters come in; the run's awards.
    struct TreasureRow {
        int level = 0;
        std::vector<std::int32_t> monsters;
        std::vector<int> targets;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::int64_t experience = 0;
        std::vector<std::pair<std::int32_t, int>> items;
        int prestige = 0;
    };
    // The row of a hero level (the last whose level it reached, the first
    // below them all); none when the table cannot be read.
    static std::optional<TreasureRow> treasureRow(int level);
    // The kill target of a wave of the hero's row: 1 in every fifth, 10 in
    // the others with the shipped table.
    int target(int wave) const;
    int wave() const { return wave_; }
    // The boss index of the personal boss table for a hero level (70 + 10 per boss).
    static int bossFor(int level);

private:
    native::Frame winData() const;
    native::Frame progress() const;
    native::Frame ranking(const Hero& hero) const;
    Answer backToVillage(std::string log);
    // Into wave w with no kills: the boss of the wave before (still
    // standing or not) leaves, the boss of w or its monsters come.
    void reachWave(int w);
    bool bossWave(int w) const { return target(w) == 1; }
    native::Frame treasureEnd(int flag) const;

    enum class Inside { None, Treasure, Boss, Realms };
    Inside inside_ = Inside::None;
    int left_ = 3;
    int extra_ = 1;
    int wave_ = 1;
    int kills_ = 0;
    int totalKills_ = 0;
    // The hero's row while in the waves; whether the run has ended (late
    // kills count nothing); the wave boss's coming and going to be taken.
    std::optional<TreasureRow> row_;
    bool treasureEnded_ = false;
    bool waveBossGone_ = false;
    bool waveBossComing_ = false;
    bool waveComing_ = false;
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
