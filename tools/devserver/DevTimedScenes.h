// The timed scene activities of the development world, so that a person can
// play them:
//
//   boss forbidden ground (dungeon 60, scene 704; three floors of five bosses)
//   (20, 71)            every floor's bosses: boss 3 of each floor has
//                       respawned, the others come back in 600 s times their
//                       number
//   (20, 67) floor      that floor's bosses with their times and prices
//   (20, 68) floor boss type
//                       the hero enters at the boss: the scene, the boss
//                       (a monster of the floor's row), the floor's list
//                       (20, 69) and the owner 云游子 at 100% (20, 70)
//   (26, 127)           a drop log of five lines, three of them legendary,
//                       one with marks in its player name, dropped in the
//                       last 25 minutes of the server's clock
//   "@sljd owner [hp]"  inside: the owner at hp (default 87); "@sljd me" makes
//                       the hero the owner
//   "@sljd kill"        inside: the boss dies (0, 5): the client shows the
//                       list again after 3 s
//   bagua realm ("@bagua", or (174, 213) with 15): the hero enters dungeon 50,
//                       scene 1024; the times (26, 123) (900 s, the boss in
//                       65 s) and the tasks (26, 122): 0/20, 39/40, 10/60,
//                       0/80; (26, 124) index claims a finished task;
//                       "@bagua boss <s>" sends the boss time (26, 125):
//                       a boss standing leaves, and it comes s seconds on.
//                       The boss (the realm table's, kBaguaTableFile) comes
//                       when the countdown sent ends, newly born, on the
//                       table's tile among the realm's beasts and herbs
//                       (DevCreatures); a beast's fall, a herb gathered
//                       counts for the task it is the target of; when it falls the boss time comes
//                       again (26, 125), the table's time after a death
//                       (300 s), after which it comes again, and its award
//                       (the table's, item 64006) goes into the bag
//   melee ("@melee", or (174, 213) with 11): dungeon 36, scene 315; the time
//                       (138, 38), the own row (138, 34) and a top five of
//                       five (138, 35); (138, 33) the full ranking of the
//                       eight robots and the hero;
//                       "@melee end" the final table (138, 36)
//   sealed beast ("@fyys", or (174, 213) with 3 or 5): dungeon 20, scene 307
//                       (24, 311 for 5); the sect ranking (10, 116), the
//                       award flags (10, 124) by the table's grades and the player ranking
//                       (10, 115) of twelve; (10, 119) the player ranking
//                       again; (10, 124) grade claims it; "@fyys end" the
//                       final ranking (10, 118) with flag 1
//   all-server hunt ("@hunt", which also sends the experience, or (174, 213)
//                       with 12): dungeon 38, scene 317;
//                       (138, 14) the hunt experience (138, 12); (138, 12)
//                       the exchange counts (138, 11) 10, 3, 0; (138, 11) row
//                       one more exchange of that row
//   "@sceneout", (26, 33)
//                       from any of these: back to the village
//
// Inside, the server changes the counters on its own (tick), a step every
// few seconds until the run ends:
//   forbidden ground    every 5 s the boss's HP falls by 15 points (20, 70):
//                       云游子 owns it twice, then the hero; at the seventh
//                       step the boss dies (0, 5) with the floor's list
//   bagua realm         every 6 s the hunts go on (26, 122): task 2 one kill,
//                       task 3 six, task 4 eight, up to their targets
//   melee               every 5 s the scores rise and the ranks follow
//                       (138, 34), (138, 35); the hero loses a life at the
//                       third and fifth steps; at the sixth the final table
//                       (138, 36) with the hero in its place
//   sealed beast        every 6 s the sects' scores (10, 116), the hero's
//                       score with its award flags (10, 124) and the player
//                       ranking (10, 115) rise; at the eighth step the final
//                       ranking (10, 118)
// The award grades of the sealed beast are the client's table's
// (kFyysTableFile, "PersonalAward": the score each grade needs): a grade is
// claimable once the hero's score reaches it.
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
#include "tools/devserver/DevTimeline.h"

namespace devserver {

class DevTimedScenes {
public:
    static constexpr int kGroundFuben = 60;
    static constexpr int kGroundScene = 704;
    static constexpr int kFloors = 3;
    static constexpr int kBossesPerFloor = 5;
    static constexpr std::uint64_t kBossHandle = 0x7000000000000601ULL;
    static constexpr std::uint64_t kOwnerHandle = 0x7000000000000602ULL;
    static constexpr int kBaguaFuben = 50;
    static constexpr int kBaguaScene = 1024;
    static constexpr int kMeleeFuben = 36;
    static constexpr int kMeleeScene = 315;
    static constexpr int kFyysFuben = 20;
    static constexpr int kFyysScene = 307;
    static constexpr int kCzzFuben = 24;
    static constexpr int kCzzScene = 311;
    static constexpr int kHuntFuben = 38;
    static constexpr int kHuntScene = 317;

    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        std::optional<MapPoint> placeAt;
    };
    struct Hero {
        std::int32_t roleId = 0;
        std::string name;
        std::uint64_t handle = 0;
        std::int64_t nowMs = 0;
        std::uint32_t serverTime = 0;  // seconds since the server-time base
    };

    static constexpr const char* kFyysTableFile = "res/data/config/guild/guildFYYS.json";
    static constexpr const char* kBaguaTableFile = "res/data/config/activity/baguamijing/BaGuaMiJingConf.json";
    // Seconds to the realm's boss at the entry.
    static constexpr int kBaguaBossFirstSeconds = 65;
    // Where the hero comes into the realm (its own map, 228 x 136 tiles):
    // the table's entry point nearest the boss.
    static constexpr int kBaguaEntryTileX = 104;
    static constexpr int kBaguaEntryTileY = 106;
    // Its health: about thirty blows of a hero of its level.
    static constexpr std::uint32_t kBaguaBossHpPerLevel = 450;

    // The realm's boss: the table's boss row.
    struct BaguaBoss {
        std::int32_t monsterId = 0;
        int respawnSeconds = 0;
        // Its tile: the first corner of the row's born area.
        int tileX = 0;
        int tileY = 0;
        // Items into the bag: id and count.
        struct Award {
            std::int32_t item = 0;
            int count = 0;
        };
        std::vector<Award> awards;
    };
    // The table's boss row; none when the table cannot be read.
    static std::optional<BaguaBoss> baguaBossRow();
    // The targets of the table's four tasks: monster ids, and whether the
    // task gathers (type 1) rather than kills (type 2); 0 where a row is
    // missing or unreadable.
    struct BaguaTarget {
        std::int32_t monsterId = 0;
        bool gather = false;
    };
    static std::array<BaguaTarget, 4> baguaTargets();
    // The hero killed (or gathered) a creature of that monster id in the
    // realm: one more for the task it is the target of (up to its count),
    // the tasks (26, 122). Nothing outside the realm, for another id, or
    // for a task already at its count.
    std::optional<Answer> baguaHunted(std::int32_t monsterId, bool gathered);
    // The realm's boss, once its countdown ended (each coming once, then
    // cleared): the row to put in the scene.
    std::optional<BaguaBoss> takeBaguaBossComing();
    // Whether a standing boss must leave first (a GM countdown), once.
    bool takeBaguaBossGone();
    // The realm's boss fell (to the hero): the boss time (26, 125) after a
    // death, the awards to give; nothing when no boss of the realm stands.
    struct BaguaBossFall {
        Answer answer;
        std::vector<BaguaBoss::Award> awards;
    };
    std::optional<BaguaBossFall> baguaBossFell(std::int64_t nowMs);
    bool baguaBossStanding() const { return baguaBossStanding_; }
    // The hero entered a scene: any other than the realm's ends its boss and countdown.
    void sceneEntered(int sceneId) {
        if (sceneId != kBaguaScene) endBagua();
    }

    std::optional<Answer> onRequest(const native::Frame& request, const Hero& hero);
    std::optional<Answer> gm(std::string_view line, const Hero& hero);

    // What each activity entered shows (also reached by the GM lines).
    Answer enterBagua(const Hero& hero);
    Answer enterMelee(const Hero& hero);
    Answer enterFyys(bool cityLord, const Hero& hero);
    Answer enterHunt(bool withExperience = false);

    // The counters' changes due by nowMs (see above).
    std::vector<Answer> tick(std::int64_t nowMs);

    // The scores the sealed beast's award grades need, from the client's table.
    static std::vector<int> fyysGrades();

private:
    enum class Run { None, Ground, Bagua, Melee, Fyys };
    // A melee player: the robots and the hero.
    struct Fighter {
        std::string name;
        int score = 0;
        int life = 3;
        int kills = 0;
        int maxKill = 0;
        bool hero = false;
    };
    void start(Run run, std::int64_t nowMs);
    void seedMelee(const Hero& hero);
    void leave();
    // Out of the realm: no boss, no countdown.
    void endBagua();
    std::optional<Answer> step();
    std::vector<Fighter> meleeRanked() const;
    int meleeHeroRank() const;
    native::Frame meleeOwn() const;
    native::Frame meleeTop() const;
    native::Frame meleeAll() const;
    native::Frame meleeFinal() const;
    native::Frame fyysSects() const;
    native::Frame floorList(int floor) const;
    native::Frame fightList(int floor) const;
    native::Frame owner(int hp, const std::string& name, std::uint64_t handle) const;
    native::Frame baguaTasks() const;
    native::Frame fyysFlags() const;
    native::Frame fyysPlayers(bool final) const;
    native::Frame bossDies();
    native::Frame huntCounts() const;
    native::Frame experience() const;

    int floor_ = 0;
    int boss_ = 0;
    std::array<int, 4> baguaClaimed_{0, 0, 0, 0};
    std::array<int, 4> baguaProgress_{0, 39, 10, 0};
    std::array<int, 3> huntUsed_{10, 3, 0};
    // The sealed beast: the hero's score and the grades claimed, the sects'
    // scores (the hero's sect second), the other players' scores.
    int fyysScore_ = 260;
    std::vector<bool> fyysClaimed_;
    std::array<int, 3> fyysSectScores_{26800, 21700, 16600};
    std::vector<int> fyysOthers_;
    std::vector<Fighter> melee_;
    std::string heroName_;
    std::uint64_t heroHandle_ = 0;
    bool killed_ = false;
    bool inside_ = false;
    // The realm's boss: when its countdown ends (none: no countdown runs),
    // whether it stands, and its coming and going to be taken.
    bool inBagua_ = false;
    std::optional<std::int64_t> baguaBossDueMs_;
    bool baguaBossStanding_ = false;
    bool baguaBossComing_ = false;
    bool baguaBossGone_ = false;
    Run run_ = Run::None;
    int step_ = 0;
    PeriodicSteps steps_;
};

}  // namespace devserver
