// The creatures of the development world's scenes: in the village (scene
// 1001) the village head NPC, a few monsters of the refresh boxes (the
// wolves, the golems, the weekly ring's demon) and the 灵芝 of the gather
// quest; in the wolf wood (scene 1005) the forester, its
// wolves, the wolf king and the 止血草; in the cave (scene 521) the boss of
// story dungeon 26 while a run of the dungeon lasts; the waves of the
// experience dungeon's own scene. What the client is sent about them when the
// hero comes into a scene, and the few things they do meanwhile (a monster's
// speech line now and then). The hero's own buff list is sent from here too.
//
// The monsters have no AI of their own (DevRobots strolls them, DevCombat
// fights them, kills them and brings them back); their tiles are drawn once
// per world, at random inside their boxes, never on a tile the map blocks
// (the house lies in the wolves' box). Names, levels and models are those of
// the client's NPC and monster tables; the scene tables' refresh boxes hold
// them. Every scene keeps its creatures while the hero is elsewhere: a killed
// wolf of the village comes back there.
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevMap.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

// The village head: NPC 1 at tile (28, 22).
inline constexpr std::int32_t kVillageHeadId = 1;
inline constexpr int kVillageHeadTileX = 28;
inline constexpr int kVillageHeadTileY = 22;

// The wolf wood's forester: NPC 3 (守林人) at tile (36, 22) of scene 1005.
inline constexpr std::int32_t kForesterId = 3;
inline constexpr std::int32_t kForesterModel = 2003;
inline constexpr int kForesterTileX = 36;
inline constexpr int kForesterTileY = 22;

// The valley's keeper: NPC 2 (守谷人) at tile (30, 24) of scene 1002.
inline constexpr std::int32_t kValleyKeeperId = 2;
inline constexpr std::int32_t kValleyKeeperModel = 2002;
inline constexpr int kValleyKeeperTileX = 30;
inline constexpr int kValleyKeeperTileY = 24;

// A refresh box of the scene table, in tiles, both corners included.
struct TileBox {
    int x0, y0, x1, y1;
};
// Monster 10001 (山野狼) and 10006 (石傀儡) and their boxes.
inline constexpr std::int32_t kWolfId = 10001;
inline constexpr TileBox kWolfBox{40, 26, 50, 34};
inline constexpr int kWolfCount = 3;
inline constexpr std::int32_t kGolemId = 10006;
inline constexpr TileBox kGolemBox{8, 8, 16, 16};
inline constexpr int kGolemCount = 2;
// The 灵芝 of the collect quest (collectable 10011) east of the village.
inline constexpr std::int32_t kLingzhiId = 10011;
inline constexpr std::int32_t kLingzhiModel = 1011;
inline constexpr TileBox kLingzhiBox{54, 18, 58, 24};
inline constexpr int kLingzhiCount = 3;
// 黑风妖 (10003), the weekly ring's demon, in the south-west of the village.
inline constexpr std::int32_t kDemonId = 10003;
inline constexpr TileBox kDemonBox{16, 38, 22, 43};
inline constexpr int kDemonCount = 1;
// What an entry into the village shows: the head, the monsters, the collectables.
inline constexpr int kVillageCreatureCount = 1 + kWolfCount + kGolemCount + kLingzhiCount + kDemonCount;

// The wolf wood's creatures (scene 1005): 林狼 (10012) in the clearing, the
// wolf king 赤眼狼王 (10002) deeper in it, 止血草 (collectable 10013) by the
// entry.
inline constexpr std::int32_t kWoodWolfId = 10012;
inline constexpr TileBox kWoodWolfBox{31, 28, 42, 36};
inline constexpr int kWoodWolfCount = 6;
inline constexpr std::int32_t kWolfKingId = 10002;
inline constexpr TileBox kWolfKingBox{44, 37, 47, 41};
inline constexpr int kWolfKingCount = 1;
inline constexpr std::int32_t kHerbId = 10013;
inline constexpr TileBox kHerbBox{26, 18, 30, 21};
inline constexpr int kHerbCount = 4;

// The cave's boss: 灵山巫王 (6051) in the dungeon table's refresh range.
inline constexpr std::int32_t kCaveBossId = 6051;
inline constexpr TileBox kCaveBossBox{24, 12, 25, 13};

// The experience dungeon's scene (its own map, res/map/100.mmap, drawn by
// res/map/make_expfb_map.py): no NPC, no collectable; its monsters come in
// waves in the clearing of the dungeon table's refresh range.
inline constexpr int kExpSceneId = 100;
inline constexpr TileBox kWaveBox{31, 28, 48, 42};

// The bagua realm (scene 1024, its own map): its table's hunting grounds
// (res/data/config/activity/baguamijing/BaGuaMiJingConf.json, its monster
// rows): the herbs 八卦仙草 (5800, collectables) and the spirit beasts
// 火灵兽, 水灵兽, 土灵巨人 (5801 to 5803), the row's count each in its born
// area; and the place of its boss, which comes and goes on the realm's
// timer (DevTimedScenes) on the boss row's tile.
inline constexpr const char* kBaguaTableFile = "res/data/config/activity/baguamijing/BaGuaMiJingConf.json";
inline constexpr std::uint32_t kBaguaBeastHp = 600;

// A wave's monster: its row of the client's monster table.
struct WaveMonster {
    std::int32_t id = 0;
    const char* name = "";
    std::uint16_t level = 0;
    std::int32_t model = 0;
};

// Seconds between two monster speech lines.
inline constexpr std::int64_t kSpeechInterval = 20;


// The hero's one buff: buff 1 (攻击加强) at level 1 for the ten seconds its
// row of the buff table describes ("持续10秒"), which its tip counts down.
inline constexpr std::int32_t kHeroBuffId = 1;
inline constexpr std::uint32_t kHeroBuffMilliseconds = 10000;

// Milliseconds a monster or NPC takes to cross two tiles.
inline constexpr std::uint16_t kCreatureMoveSpeed = 800;

struct Creature {
    std::uint64_t handle = 0;
    std::int32_t id = 0;
    std::uint8_t type = 0;  // entity type: 1 monster, 2 NPC, 12 collectable
    std::string name;
    std::uint16_t level = 0;
    std::int32_t model = 0;
    int tileX = 0;
    int tileY = 0;
    std::uint32_t hp = 0;
    std::uint32_t maxHp = 0;
    // A dead monster is out of the scene until it respawns.
    bool alive = true;
    // Milliseconds to cross two tiles.
    std::uint16_t moveSpeed = kCreatureMoveSpeed;
    // The curse seal's halo model (a child's), 0 for none.
    std::uint32_t curseSeal = 0;
    // The master's handle (a pet's or a child's), 0 for none.
    std::uint64_t master = 0;
    // A killed monster comes back after a while; a wave's does not.
    bool respawns = true;
    // Its scene and the box it strolls in (none: the wolves' or the golems' of the village).
    int sceneId = kSceneId;
    TileBox box{};
};

// The centre of a creature's tile, map pixels.
MapPoint creaturePlace(const Creature& c);
// (0, 2) of a creature standing on its tile with its hit points now: every
// field of a creature, no walk-in, no buff, no effect; newly born for a
// monster that respawns.
native::Frame creatureAppearance(const Creature& c, bool newlyBorn = false);
// The same for a creature standing at a point of its own (a companion).
native::Frame creatureAppearance(const Creature& c, MapPoint at, bool newlyBorn = false);

// Whether monsters may stand on the tile of the village: the scene's blocked
// parts (border, pond, ravine, house) as the map has them.
bool walkableTile(int x, int y);
// The same for a tile of any of the world's scenes (their maps' walkable
// tiles); in the experience dungeon's clearing every tile.
bool walkableIn(int sceneId, int x, int y);

class DevCreatures {
public:
    explicit DevCreatures(std::uint64_t seed);

    // The creatures of the scene the hero last entered: the NPC first, then
    // the monsters (the village's in the valley too), or in the experience
    // dungeon the wave's monsters.
    const std::vector<Creature>& creatures() const;
    // The collectables of that scene: they stand, never fight or speak.
    const std::vector<Creature>& collectables() const;
    // The creatures and collectables of a scene (the village's for the valley).
    const std::vector<Creature>& creaturesOf(int sceneId) const;
    const std::vector<Creature>& collectablesOf(int sceneId) const;
    // The monster of a handle in any scene, none for another handle (the NPCs' included).
    Creature* monster(std::uint64_t handle);
    // Whether the creature of the handle stands in the scene the hero last entered.
    bool shown(std::uint64_t handle) const;
    // The NPCs of the scene the hero last entered: handle and NPC id.
    std::vector<std::pair<std::uint64_t, std::int32_t>> npcs() const;
    // The collectable of a handle in the scene the hero last entered, or nothing.
    const Creature* collectable(std::uint64_t handle) const;
    // The scene the hero last entered.
    int sceneId() const { return sceneId_; }

    // A run of the cave starts: its boss stands again, alive, at full HP
    // (shown by the cave's next scene entry).
    void resetCave();

    // What an entry into the scene shows: (0, 2) for every living creature
    // and the scene's collectables; in the valley (scene 1002) its keeper
    // stands in the head's place. The quest marks of the NPCs are the
    // world's (they follow the hero's quest book). The speech clock starts
    // at `now` (Unix seconds).
    std::vector<native::Frame> sceneFrames(std::int64_t now, int sceneId = kSceneId);
    // The valley's keeper (not among creatures(): it is never fought).
    const Creature& keeper() const { return keeper_; }
    // The hero's buff list (4, 4) with its one buff, started `serverTime`.
    static native::Frame heroBuffs(std::uint32_t serverTime);
    // The removal (4, 2) of that buff from the hero of `handle`, once its
    // time is over: its id, level, no time left, its start, no value entries.
    static native::Frame heroBuffEnded(std::uint64_t handle, std::uint32_t startedAt);
    // A living monster's speech line (9, 4) once kSpeechInterval has passed since
    // the last one (or the scene entry); nothing otherwise, and nothing in the
    // experience dungeon.
    std::vector<native::Frame> speech(std::int64_t now);

    // The experience dungeon's next wave: `count` monsters of the row on
    // free tiles of kWaveBox, in place of the wave before, whose monsters
    // left alive leave the scene: (0, 5) of each of those, then (0, 2) of
    // each new one (newly born). Another dungeon's waves come on the free
    // walkable tiles of its scene's box (no more than the box holds); an
    // arena's boss standing leaves with them.
    std::vector<native::Frame> spawnWave(const WaveMonster& row, int count);
    std::vector<native::Frame> spawnWave(const WaveMonster& row, int count, int sceneId, TileBox box,
                                         std::uint32_t hp);
    // The wave's first living monster dies without a fight: its leaving
    // (0, 5); nothing when none lives.
    std::vector<native::Frame> killOneOfTheWave();
    // Whether the hero's last scene entry was into the experience dungeon.
    bool inWaves() const { return inWaves_; }

    // A boss dungeon's arena (the personal boss's, a six-realms boss's): its
    // one boss of that row stands alive at full HP on its tile, and the
    // next entry into any scene shows it alone, in place of that scene's
    // own creatures, until leaveArena.
    void enterArena(const WaveMonster& boss, std::uint32_t hp, int tileX, int tileY);
    // A boss that comes while the hero is in a scene without creatures (a
    // wave's boss, a boss on a timer): it stands there alone as an arena's
    // boss, newly born on its tile, until leaveArena: the leaving (0, 5) of
    // the arena's boss or the wave's monsters before it while they still
    // live, then its (0, 2).
    std::vector<native::Frame> arenaBossAppears(const WaveMonster& boss, std::uint32_t hp, int sceneId, int tileX,
                                                int tileY);
    void leaveArena();
    // The hero entered a scene whose entry brought no creatures (a timed
    // scene's, a solo dungeon's without its boss yet): none stands there
    // for him.
    void enterEmptyScene(int sceneId);
    // The arena's boss (alive or felled), none outside an arena.
    const Creature* arenaBoss() const;

    // The bagua realm's boss: it comes (a new handle, alive at `hp`, on its
    // tile): its (0, 2), newly born, while the hero is in the realm; it
    // leaves: its (0, 5) while it lives there and the hero is in the
    // realm. Its place among the realm's creatures, alive or not, none
    // when the realm's map cannot be read.
    std::vector<native::Frame> baguaBossComes(const WaveMonster& boss, std::uint32_t hp, int tileX, int tileY);
    std::vector<native::Frame> baguaBossLeaves();
    const Creature* baguaBoss() const;
    // A gathered collectable of the hero's scene (the realm's herbs): it
    // leaves (0, 5) and grows again at its place after kRegrowSeconds,
    // unseen; the village's and the wood's stay. Nothing for another handle.
    std::vector<native::Frame> gathered(std::uint64_t handle, std::int64_t now);
    // The herbs grown again since (0, 2) while the hero is in their scene.
    std::vector<native::Frame> regrown(std::int64_t now);
    static constexpr std::int64_t kRegrowSeconds = 30;

private:
    struct Population {
        std::vector<Creature> creatures;
        std::vector<Creature> collectables;
    };
    Population& population(int sceneId);
    const Population& population(int sceneId) const;

    // The village's (also shown in the valley), the wood's, the cave's, the
    // bagua realm's (its boss first).
    Population village_;
    Population wood_;
    Population cave_;
    Population bagua_;
    std::uint64_t nextBaguaBossHandle_;
    // The gathered herbs of the realm: handle and when they grow again.
    std::vector<std::pair<std::uint64_t, std::int64_t>> regrowing_;
    std::vector<Creature> waves_;
    bool inWaves_ = false;
    bool arena_ = false;
    int sceneId_ = kSceneId;
    std::uint64_t nextWaveHandle_;
    std::mt19937_64 waveRandom_;
    std::uint64_t nextCaveHandle_;
    Creature keeper_;
    std::int64_t lastSpeech_ = 0;
    std::size_t nextSpeaker_ = 0;
    std::size_t nextLine_ = 0;
};

}  // namespace devserver
