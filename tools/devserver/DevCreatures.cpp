/*
 * Builds the NPCs, monsters and collectables of the development world and turns their comings and
 * goings into client frames. The constructor fills one population per scene from seeded random
 * draws; a separate list, waves_, holds whatever stands apart from them: a dungeon wave or an
 * arena's boss. sceneFrames() records which scene the client is in and whether waves_ replaces
 * that scene's population, and the lookups, the speech and the bagua realm's frames go by that
 * record. An arena's boss therefore has to be set before sceneFrames() runs, unless
 * arenaBossAppears() puts it straight into the scene. Creatures are found again by handle, so the
 * handle ranges must not run into each other.
 */
#include "tools/devserver/DevCreatures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gamecore/config/EntityConfig.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityEnums.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevScenes.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

// Handles of the creatures: the NPCs, then the monsters one by one.
constexpr std::uint64_t kNpcHandle = 2000001;
// One counter runs from here through the village's wolves, golems, lingzhi and demons in that
// order: the first wolf is 3000001 and the first golem 3000001 + kWolfCount.
constexpr std::uint64_t kFirstMonsterHandle = 3000001;
constexpr std::uint64_t kKeeperHandle = 2000002;
constexpr std::uint64_t kForesterHandle = 2000003;
// The wood's monsters and collectables.
constexpr std::uint64_t kFirstWoodHandle = 3050001;
// The experience dungeon's monsters, a new handle for each.
constexpr std::uint64_t kFirstWaveHandle = 3100001;
// The cave's boss, a new handle for each run.
constexpr std::uint64_t kFirstCaveHandle = 3200001;
// The bagua realm's creatures, and its boss a new handle at each coming.
constexpr std::uint64_t kFirstBaguaHandle = 3300001;
constexpr std::uint64_t kFirstBaguaBossHandle = 3400001;

// The table rows the creatures show (the client's NPC and monster tables).
constexpr std::int32_t kVillageHeadModel = 2001;
constexpr std::uint16_t kWolfLevel = 5;
constexpr std::uint16_t kGolemLevel = 8;
constexpr std::int32_t kWolfModel = 1001;
constexpr std::int32_t kGolemModel = 1006;
// Also the HP of the experience dungeon's waves and of the collectables of the village and the
// wood.
constexpr std::uint32_t kMonsterHp = 300;
constexpr std::uint16_t kDemonLevel = 20;
constexpr std::int32_t kDemonModel = 1003;
constexpr std::uint32_t kDemonHp = 1500;
// The wood's wolves, its wolf king and the cave's boss take more blows.
constexpr std::uint16_t kWoodWolfLevel = 9;
constexpr std::int32_t kWoodWolfModel = 1012;
constexpr std::uint32_t kWoodWolfHp = 450;
constexpr std::uint16_t kWolfKingLevel = 12;
constexpr std::int32_t kWolfKingModel = 1002;
constexpr std::uint32_t kWolfKingHp = 1200;
constexpr std::int32_t kHerbModel = 1013;
constexpr std::uint16_t kCaveBossLevel = 8;
constexpr std::int32_t kCaveBossModel = 4001;
constexpr std::uint32_t kCaveBossHp = 1500;
// Milliseconds between two attacks.
constexpr std::uint16_t kAttackSpeed = 1000;

constexpr const char* kLines[] = {"嗷呜——", "这片山头是我们的地盘！", "……谁在那里？"};

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

// The middle of a tile in map pixels, along either axis: tile 0 gives half a tile's width, tile 3
// three and a half.
std::int32_t tileCentre(int tile) {
    return tile * kTilePixels + kTilePixels / 2;
}

}  // namespace

MapPoint creaturePlace(const Creature& c) {
    return {static_cast<double>(tileCentre(c.tileX)), static_cast<double>(tileCentre(c.tileY))};
}

// For a creature on its own tile; the overload below takes the place from the caller, for one that
// has moved off it.
native::Frame creatureAppearance(const Creature& c, bool newlyBorn) {
    return creatureAppearance(c, creaturePlace(c), newlyBorn);
}

// The client reads these fields by position, so their order and widths are the message's layout: a
// field added, dropped or resized here shifts everything after it.
native::Frame creatureAppearance(const Creature& c, MapPoint at, bool newlyBorn) {
    native::NetPacket out;
    out.writeString(c.name);
    out.writeInt(c.id);
    out.writeInt64(static_cast<std::int64_t>(c.handle));
    out.writeByte(c.type);
    // Rounded once and written twice, so that place and target are the same pixel and the creature
    // does not set off walking.
    const std::int32_t x = static_cast<std::int32_t>(std::lround(at.x));
    const std::int32_t y = static_cast<std::int32_t>(std::lround(at.y));
    out.writeInt(x);
    out.writeInt(y);
    out.writeInt(x);  // target: where it stands
    out.writeInt(y);
    out.writeInt(c.model);
    out.writeByte(OBJECT_DIR::DOWN);
    out.writeWord(c.level);
    out.writeUInt(c.hp);
    out.writeUInt(c.maxHp);
    out.writeWord(c.moveSpeed);
    out.writeWord(kAttackSpeed);
    out.writeUInt(0);  // state word
    out.writeUInt(0);  // name colour
    out.writeByte(0);  // attack type
    out.writeInt(0);   // NPC function
    // Set for a creature that turns up while the client is already in the scene (a new wave, an
    // arriving boss), as opposed to one that was there on entry.
    out.writeByte(newlyBorn ? 1 : 0);
    out.writeByte(MoveType::mtOther);
    out.writeUInt(0);  // camp
    out.writeUInt(c.curseSeal);
    out.writeUint64(c.master);
    out.writeInt(0);   // territory sect
    out.writeByte(0);  // buffs
    out.writeByte(0);  // effects
    return unnumbered(0, 2, out);
}

bool walkableTile(int x, int y) {
    // Both corners belong to the box, so the pond below covers 9 columns by 9 rows, tiles 44 to 52
    // by 6 to 14.
    const auto in = [&](int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    // The wall is two tiles thick: columns 0 and 1 and the last two, kMapTilesX - 2 and kMapTilesX
    // - 1, are closed, and the rows likewise.
    if (!in(2, 2, kMapTilesX - 3, kMapTilesY - 3)) return false;  // the wall
    if (in(44, 6, 52, 14)) return false;                          // the pond
    if (in(20, 2, 22, 20)) return false;                          // the ravine
    if (in(36, 30, 40, 33)) return false;                         // the house
    return true;
}

// The village and the valley share one hand-made map, and the experience dungeon is open
// throughout its wave box. Other scenes ask their loaded data; without it no tile is walkable,
// which callers searching for a free tile have to rule out first.
bool walkableIn(int sceneId, int x, int y) {
    if (sceneId == kSceneId || sceneId == kValleySceneId) return walkableTile(x, y);
    if (sceneId == kExpSceneId) return x >= kWaveBox.x0 && x <= kWaveBox.x1 && y >= kWaveBox.y0 && y <= kWaveBox.y1;
    const WorldScene* scene = worldScene(sceneId);
    return scene && scene->walkable(x, y);
}

// Each group of creatures has its own generator (seed for the village, seed + 1 for the waves, + 2
// for the wood, + 3 for the bagua realm), so a change in one group does not move the creatures of
// another.
DevCreatures::DevCreatures(std::uint64_t seed)
    : nextBaguaBossHandle_(kFirstBaguaBossHandle),
      nextWaveHandle_(kFirstWaveHandle),
      waveRandom_(seed + 1),
      nextCaveHandle_(kFirstCaveHandle) {
    std::mt19937_64 random(seed);
    // The NPC goes in first: speech() leaves out the creature at index 0.
    village_.creatures.push_back(Creature{kNpcHandle, kVillageHeadId, EntityConfig::TYPE_NPC, "村长", 1,
                                          kVillageHeadModel, kVillageHeadTileX, kVillageHeadTileY, 1});
    village_.creatures.back().maxHp = 1;
    std::uint64_t handle = kFirstMonsterHandle;
    // `count` creatures of the row on free walkable tiles of the box.
    const auto place = [&](Population& into, int sceneId, std::mt19937_64& rnd, std::int32_t id, const char* name,
                           std::uint16_t level, std::int32_t model, TileBox box, int count, std::uint32_t hp,
                           int type = EntityConfig::TYPE_MONSTER) {
        // The bounds are inclusive and must not be reversed. The box needs at least `count` free
        // walkable tiles, because the search below goes on until it finds one for each creature.
        std::uniform_int_distribution<int> tx(box.x0, box.x1);
        std::uniform_int_distribution<int> ty(box.y0, box.y1);
        // Collectables live in a list of their own, which monster() does not search, so they
        // cannot be looked up as something to fight.
        auto& list = type == EntityConfig::TYPE_COLLECTABLE ? into.collectables : into.creatures;
        for (int i = 0; i < count; ++i) {
            // `handle` is the constructor's variable, captured by reference: successive calls
            // continue one sequence until it is set to the next range.
            Creature c{handle++, id, static_cast<std::uint8_t>(type), name, level, model, 0, 0, hp};
            c.maxHp = hp;
            c.sceneId = sceneId;
            if (sceneId != kSceneId) c.box = box;
            // A free walkable tile: no two creatures on one tile.
            for (;;) {
                // A rejected try uses up two draws as well, so changing a box, a count or the
                // walkable tiles shifts whatever is placed later from the same generator.
                c.tileX = tx(rnd);
                c.tileY = ty(rnd);
                bool taken = false;
                // Both lists are checked, so a herb does not grow under a monster or an NPC
                // either.
                for (const auto* others : {&into.creatures, &into.collectables}) {
                    for (const auto& other : *others) taken = taken || (other.tileX == c.tileX && other.tileY == c.tileY);
                }
                if (!taken && walkableIn(sceneId, c.tileX, c.tileY)) break;
            }
            list.push_back(std::move(c));
        }
    };
    place(village_, kSceneId, random, kWolfId, "山野狼", kWolfLevel, kWolfModel, kWolfBox, kWolfCount, kMonsterHp);
    place(village_, kSceneId, random, kGolemId, "石傀儡", kGolemLevel, kGolemModel, kGolemBox, kGolemCount,
          kMonsterHp);
    place(village_, kSceneId, random, kLingzhiId, "灵芝", 1, kLingzhiModel, kLingzhiBox, kLingzhiCount, kMonsterHp,
          EntityConfig::TYPE_COLLECTABLE);
    // Placed after the others, so that their handles and tiles stay those of the seed.
    place(village_, kSceneId, random, kDemonId, "黑风妖", kDemonLevel, kDemonModel, kDemonBox, kDemonCount, kDemonHp);
    // The keeper is held apart because the valley has no population of its own: population() gives
    // it the village's, and sceneFrames() and npcs() put the keeper in the village head's stead.
    keeper_ = Creature{kKeeperHandle, kValleyKeeperId, EntityConfig::TYPE_NPC, "守谷人", 1, kValleyKeeperModel,
                       kValleyKeeperTileX, kValleyKeeperTileY, 1};
    keeper_.maxHp = 1;
    keeper_.sceneId = kValleySceneId;

    // The wood draws its own tiles, so the village's stay those of the seed.
    std::mt19937_64 woodRandom(seed + 2);
    // The forester stands even when the wood's scene data did not load; only the drawn creatures
    // depend on that data.
    wood_.creatures.push_back(Creature{kForesterHandle, kForesterId, EntityConfig::TYPE_NPC, "守林人", 1,
                                       kForesterModel, kForesterTileX, kForesterTileY, 1});
    wood_.creatures.back().maxHp = 1;
    wood_.creatures.back().sceneId = kWoodSceneId;
    handle = kFirstWoodHandle;
    // Without the scene's data no tile is walkable and the search in place() would not end.
    if (worldScene(kWoodSceneId)) {
        place(wood_, kWoodSceneId, woodRandom, kWoodWolfId, "林狼", kWoodWolfLevel, kWoodWolfModel, kWoodWolfBox,
              kWoodWolfCount, kWoodWolfHp);
        place(wood_, kWoodSceneId, woodRandom, kWolfKingId, "赤眼狼王", kWolfKingLevel, kWolfKingModel, kWolfKingBox,
              kWolfKingCount, kWolfKingHp);
        place(wood_, kWoodSceneId, woodRandom, kHerbId, "止血草", 1, kHerbModel, kHerbBox, kHerbCount, kMonsterHp,
              EntityConfig::TYPE_COLLECTABLE);
    }
    // Puts the first boss into the cave, so it takes handle 3200001 and the next reset gives
    // 3200002.
    resetCave();

    // The bagua realm: its boss's place (not standing until it comes), then
    // the table's hunting grounds.
    std::mt19937_64 baguaRandom(seed + 3);
    handle = kFirstBaguaHandle;
    const auto table = readTable(kBaguaTableFile);
    // If the scene or its table is missing the population stays empty, which is why the boss
    // methods below test for that before they touch the first creature.
    if (worldScene(kBaguaSceneId) && table.is_object() && table.contains("monsterConf") &&
        table["monsterConf"].is_array()) {
        // A placeholder that keeps index 0 for the boss: baguaBossComes() overwrites the first
        // creature, so this must be pushed before the hunting grounds. Not being alive, it is left
        // out of the scene's frames.
        Creature boss{0, 0, EntityConfig::TYPE_MONSTER, "", 1, 1001, 0, 0, 0};
        boss.alive = false;
        boss.respawns = false;
        boss.sceneId = kBaguaSceneId;
        bagua_.creatures.push_back(std::move(boss));
        for (const auto& row : table["monsterConf"]) {
            // A row that is not an object becomes a null value here and is skipped by the next
            // check, like one whose area does not have four entries.
            const auto area = row.is_object() ? row.value("bornArea", nlohmann::json::array()) : nlohmann::json();
            if (!area.is_array() || area.size() != 4) continue;
            // A row without an id looks up monster 0; a row whose id the monster table does not
            // know is passed over.
            const std::int32_t id = row.value("monId", 0);
            const MonsterRow* monster = MonsterConfig::getMonsterById(id);
            if (!monster) continue;
            const TileBox box{area[0].get<int>(), area[1].get<int>(), area[2].get<int>(), area[3].get<int>()};
            // The monster table's entity type: 12 a collectable, else a monster.
            const int type = monster->entityType == EntityConfig::TYPE_COLLECTABLE ? EntityConfig::TYPE_COLLECTABLE
                                                                              : EntityConfig::TYPE_MONSTER;
            // A row without a count places one creature. Collectables get 1 HP, the beasts
            // kBaguaBeastHp.
            place(bagua_, kBaguaSceneId, baguaRandom, id, monster->name.c_str(),
                  static_cast<std::uint16_t>(monster->level), monster->modelid, box, row.value("count", 1),
                  type == EntityConfig::TYPE_COLLECTABLE ? 1 : kBaguaBeastHp, type);
        }
    }
}

// Starts a run with a fresh boss at full HP, on the first corner of its box. The new handle means
// that a late request naming the previous run's boss finds nothing in monster(). Pointers to the
// old boss are invalid after this.
void DevCreatures::resetCave() {
    cave_.creatures.clear();
    Creature boss{nextCaveHandle_++, kCaveBossId, EntityConfig::TYPE_MONSTER, "灵山巫王", kCaveBossLevel,
                  kCaveBossModel, kCaveBossBox.x0, kCaveBossBox.y0, kCaveBossHp};
    boss.maxHp = kCaveBossHp;
    boss.respawns = false;
    boss.sceneId = kCaveSceneId;
    boss.box = kCaveBossBox;
    cave_.creatures.push_back(std::move(boss));
}

// Defers to the const overload so that the choice of scene is written once; casting const away is
// sound because this object is not const here.
DevCreatures::Population& DevCreatures::population(int sceneId) {
    return const_cast<Population&>(std::as_const(*this).population(sceneId));
}

const DevCreatures::Population& DevCreatures::population(int sceneId) const {
    if (sceneId == kWoodSceneId) return wood_;
    if (sceneId == kCaveSceneId) return cave_;
    if (sceneId == kBaguaSceneId) return bagua_;
    // The valley ends up here, and so does any id not named above. That includes the experience
    // dungeon, so callers that may be given its id deal with it before they ask.
    return village_;
}

// The list the client is looking at, dead creatures included. It follows the last scene entered,
// unlike creaturesOf(), which goes by the id it is given.
const std::vector<Creature>& DevCreatures::creatures() const {
    return inWaves_ ? waves_ : population(sceneId_).creatures;
}

const std::vector<Creature>& DevCreatures::collectables() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<Creature> none;
    if (inWaves_ || sceneId_ == kValleySceneId) return none;
    return population(sceneId_).collectables;
}

// An arena's boss is not reached by its scene's id here, since only the experience dungeon's id
// leads to waves_; arenaBoss() gives it.
const std::vector<Creature>& DevCreatures::creaturesOf(int sceneId) const {
    return sceneId == kExpSceneId ? waves_ : population(sceneId).creatures;
}

const std::vector<Creature>& DevCreatures::collectablesOf(int sceneId) const {
    return population(sceneId).collectables;
}

std::vector<native::Frame> DevCreatures::sceneFrames(std::int64_t now, int sceneId) {
    // Restarts the speech interval, so no monster talks in the moment of arrival.
    lastSpeech_ = now;
    // An arena shows its boss alone, as the experience dungeon its wave.
    inWaves_ = sceneId == kExpSceneId || arena_;
    // Set before the lists are read below, because collectables() chooses its list by sceneId_ and
    // inWaves_.
    sceneId_ = sceneId;
    std::vector<native::Frame> out;
    if (inWaves_) {
        for (const auto& c : waves_) {
            if (c.alive) out.push_back(creatureAppearance(c));
        }
        return out;
    }
    const bool valley = sceneId == kValleySceneId;
    if (valley) out.push_back(creatureAppearance(keeper_));
    for (const auto& c : population(sceneId).creatures) {
        // The valley has its keeper where the village has its head.
        if (valley && c.type == EntityConfig::TYPE_NPC) continue;
        if (c.alive) out.push_back(creatureAppearance(c));
    }
    for (const auto& c : collectables()) {
        if (c.alive) out.push_back(creatureAppearance(c));
    }
    return out;
}

// Handle and id of the NPCs in the current scene; none while a wave, an arena or an empty scene is
// on.
std::vector<std::pair<std::uint64_t, std::int32_t>> DevCreatures::npcs() const {
    std::vector<std::pair<std::uint64_t, std::int32_t>> out;
    if (inWaves_) return out;
    if (sceneId_ == kValleySceneId) return {{keeper_.handle, keeper_.id}};
    for (const auto& c : population(sceneId_).creatures) {
        if (c.type == EntityConfig::TYPE_NPC) out.emplace_back(c.handle, c.id);
    }
    return out;
}

// Finds only what the current scene shows and what is still standing, so a herb already gathered,
// or one of another scene, gives null.
const Creature* DevCreatures::collectable(std::uint64_t handle) const {
    for (const auto& c : collectables()) {
        if (c.handle == handle && c.alive) return &c;
    }
    return nullptr;
}

// Tells whether the handle belongs to the list on show; a dead monster waiting to come back still
// counts.
bool DevCreatures::shown(std::uint64_t handle) const {
    for (const auto& c : creatures()) {
        if (c.handle == handle) return true;
    }
    return false;
}

// Searches the populations of the scenes and the waves wherever the hero is, and returns dead
// monsters too, so the caller checks `alive`. NPCs are not returned. The pointer leads into a
// vector: a new wave, an arena or a cave reset invalidates it, and a new bagua boss replaces the
// creature behind it.
Creature* DevCreatures::monster(std::uint64_t handle) {
    for (auto* list : {&waves_, &village_.creatures, &wood_.creatures, &cave_.creatures, &bagua_.creatures}) {
        for (auto& c : *list) {
            if (c.handle == handle && c.type == EntityConfig::TYPE_MONSTER) return &c;
        }
    }
    return nullptr;
}

native::Frame DevCreatures::heroBuffs(std::uint32_t serverTime) {
    native::NetPacket out;
    // The number of buffs that follow; the fields after it make up that one entry.
    out.writeByte(1);
    out.writeInt(kHeroBuffId);
    out.writeInt(1);  // level
    out.writeUInt(kHeroBuffMilliseconds);
    // The time the buff starts. heroBuffEnded() names the same buff with its start time and a
    // remaining time of 0.
    out.writeUInt(serverTime);
    out.writeByte(0);  // no value components
    return unnumbered(4, 4, out);
}

native::Frame DevCreatures::heroBuffEnded(std::uint64_t handle, std::uint32_t startedAt) {
    native::NetPacket out;
    out.writeInt64(static_cast<std::int64_t>(handle));
    out.writeInt(kHeroBuffId);
    out.writeInt(1);  // level
    out.writeUInt(0);  // no time left
    out.writeUInt(startedAt);
    out.writeChar(static_cast<std::int8_t>(0));  // no value components
    return unnumbered(4, 2, out);
}

// The experience dungeon's wave: its own box and the common monster HP.
std::vector<native::Frame> DevCreatures::spawnWave(const WaveMonster& row, int count) {
    return spawnWave(row, count, kExpSceneId, kWaveBox, kMonsterHp);
}

std::vector<native::Frame> DevCreatures::spawnWave(const WaveMonster& row, int count, int sceneId, TileBox box,
                                                   std::uint32_t hp) {
    std::vector<native::Frame> out;
    // Only living monsters are taken off the client here. This has to come before the clear, which
    // loses their handles.
    for (const auto& c : waves_) {
        if (!c.alive) continue;
        native::NetPacket gone;
        gone.writeInt64(static_cast<std::int64_t>(c.handle));
        out.push_back(unnumbered(0, 5, gone));
    }
    waves_.clear();
    arena_ = false;
    // Counts the walkable tiles of the box to cap the wave, since each monster needs its own tile:
    // with 6 such tiles and a count of 10, 6 monsters come. With no walkable tile none come, and
    // the search below is not entered.
    int room = 0;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) room += walkableIn(sceneId, x, y) ? 1 : 0;
    }
    std::uniform_int_distribution<int> tx(box.x0, box.x1);
    std::uniform_int_distribution<int> ty(box.y0, box.y1);
    for (int i = 0; i < std::min(count, room); ++i) {
        Creature c{nextWaveHandle_++, row.id, EntityConfig::TYPE_MONSTER, row.name, row.level, row.model, 0, 0, hp};
        c.maxHp = hp;
        c.respawns = false;
        c.sceneId = sceneId;
        if (sceneId != kExpSceneId) c.box = box;
        // A free walkable tile of the box: one monster a tile.
        do {
            c.tileX = tx(waveRandom_);
            c.tileY = ty(waveRandom_);
        } while (!walkableIn(sceneId, c.tileX, c.tileY) ||
                 std::any_of(waves_.begin(), waves_.end(),
                             [&](const Creature& o) { return o.tileX == c.tileX && o.tileY == c.tileY; }));
        // The frame is built before the creature is moved into the list, as its name may be gone
        // after the move.
        out.push_back(creatureAppearance(c, true));
        waves_.push_back(std::move(c));
    }
    return out;
}

// Only prepares the arena and sends nothing: the boss is shown by the next sceneFrames(), which
// sees arena_ and lists waves_ instead of the scene's population. Its box is the single tile it
// stands on.
void DevCreatures::enterArena(const WaveMonster& boss, std::uint32_t hp, int tileX, int tileY) {
    waves_.clear();
    Creature c{nextWaveHandle_++, boss.id, EntityConfig::TYPE_MONSTER, boss.name, boss.level, boss.model, tileX, tileY,
               hp};
    c.maxHp = hp;
    c.respawns = false;
    c.sceneId = kValleySceneId;
    c.box = TileBox{tileX, tileY, tileX, tileY};
    waves_.push_back(std::move(c));
    arena_ = true;
}

// Puts the boss before a client that is already in the scene, so the frames come at once and no
// sceneFrames() is needed.
std::vector<native::Frame> DevCreatures::arenaBossAppears(const WaveMonster& boss, std::uint32_t hp, int sceneId,
                                                          int tileX, int tileY) {
    std::vector<native::Frame> out;
    for (const auto& before : waves_) {
        // Leftover monsters of waves_ that were not on show need no removal. The test reads
        // arena_, so it must run before enterArena() sets it.
        if (!before.alive || (!arena_ && !inWaves_)) continue;
        native::NetPacket gone;
        gone.writeInt64(static_cast<std::int64_t>(before.handle));
        out.push_back(unnumbered(0, 5, gone));
    }
    enterArena(boss, hp, tileX, tileY);
    // enterArena() assumes the valley; the scene asked for replaces it before the frame is built.
    waves_.front().sceneId = sceneId;
    sceneId_ = sceneId;
    inWaves_ = true;
    out.push_back(creatureAppearance(waves_.front(), true));
    return out;
}

// Without an arena this does nothing, so a dungeon's wave survives the call. inWaves_ stays as it
// is until the next scene is entered, and until then the list on show is empty.
void DevCreatures::leaveArena() {
    if (!arena_) return;
    arena_ = false;
    waves_.clear();
}

// An empty scene is wave mode with no wave: creatures(), collectables() and npcs() then return
// nothing. The second clear is needed because leaveArena() empties waves_ only when an arena is
// on.
void DevCreatures::enterEmptyScene(int sceneId) {
    leaveArena();
    waves_.clear();
    inWaves_ = true;
    sceneId_ = sceneId;
}

// The boss is returned even after its death, so `alive` tells whether the fight is over; null
// means there is no arena.
const Creature* DevCreatures::arenaBoss() const { return arena_ && !waves_.empty() ? &waves_.front() : nullptr; }

// Removes the first living monster of the wave, one a call, and returns no frame once none is
// left. The monster stays in waves_ as dead.
std::vector<native::Frame> DevCreatures::killOneOfTheWave() {
    for (auto& c : waves_) {
        if (!c.alive) continue;
        c.alive = false;
        c.hp = 0;
        native::NetPacket gone;
        gone.writeInt64(static_cast<std::int64_t>(c.handle));
        return {unnumbered(0, 5, gone)};
    }
    return {};
}

std::vector<native::Frame> DevCreatures::speech(std::int64_t now) {
    // The cave and the bagua realm stay silent; neither has an NPC at index 0 as the turn-taking
    // below expects.
    if (inWaves_ || sceneId_ == kCaveSceneId || sceneId_ == kBaguaSceneId) return {};
    if (now - lastSpeech_ < kSpeechInterval) return {};
    // The interval restarts even if nobody turns out to be able to speak, so the next attempt
    // waits its full length.
    lastSpeech_ = now;
    // The living monsters take turns; the NPC (the first creature) keeps quiet.
    const auto& creatures = population(sceneId_).creatures;
    const Creature* speaker = nullptr;
    // At most one round over the creatures after index 0. With 4 creatures the index runs 1, 2, 3,
    // 1 and so on, and the counter also moves past the dead ones. With one creature or none the
    // loop does not start, which keeps the remainder from dividing by zero.
    for (std::size_t tries = 1; tries < creatures.size() && !speaker; ++tries) {
        const Creature& next = creatures[1 + nextSpeaker_++ % (creatures.size() - 1)];
        if (next.alive && next.type == EntityConfig::TYPE_MONSTER) speaker = &next;
    }
    if (!speaker) return {};
    native::NetPacket out;
    out.writeUint64(speaker->handle);
    out.writeString(kLines[nextLine_++ % std::size(kLines)]);
    return {unnumbered(9, 4, out)};
}

std::vector<native::Frame> DevCreatures::baguaBossComes(const WaveMonster& boss, std::uint32_t hp, int tileX,
                                                        int tileY) {
    // The former boss goes first, while its handle is still in the slot; its removal frame, if
    // there is one, precedes the new boss's appearance.
    std::vector<native::Frame> out = baguaBossLeaves();
    if (bagua_.creatures.empty()) return out;
    Creature& c = bagua_.creatures.front();
    // Overwritten in place, so the hunting grounds' creatures keep their positions in the list.
    c = Creature{nextBaguaBossHandle_++, boss.id, EntityConfig::TYPE_MONSTER, boss.name, boss.level, boss.model,
                 tileX, tileY, hp};
    c.maxHp = hp;
    c.respawns = false;
    c.sceneId = kBaguaSceneId;
    c.box = TileBox{tileX, tileY, tileX, tileY};
    // With the hero elsewhere the boss still comes, without a frame; sceneFrames() shows it when
    // the hero enters the realm.
    if (sceneId_ == kBaguaSceneId && !inWaves_) out.push_back(creatureAppearance(c, true));
    return out;
}

std::vector<native::Frame> DevCreatures::baguaBossLeaves() {
    std::vector<native::Frame> out;
    if (bagua_.creatures.empty()) return out;
    Creature& c = bagua_.creatures.front();
    // A removal is sent only for a boss that is alive and in the client's view; calling this again
    // after it has left sends nothing.
    if (c.alive && sceneId_ == kBaguaSceneId && !inWaves_) {
        native::NetPacket gone;
        gone.writeInt64(static_cast<std::int64_t>(c.handle));
        out.push_back(unnumbered(0, 5, gone));
    }
    c.alive = false;
    return out;
}

// Not null does not mean present: before the first coming and after a leaving the slot holds a
// creature that is not alive. Null means the realm has no creatures.
const Creature* DevCreatures::baguaBoss() const {
    return bagua_.creatures.empty() ? nullptr : &bagua_.creatures.front();
}

std::vector<native::Frame> DevCreatures::gathered(std::uint64_t handle, std::int64_t now) {
    std::vector<native::Frame> out;
    // Gathering uses up a collectable only in the bagua realm; elsewhere the call changes nothing.
    if (sceneId_ != kBaguaSceneId || inWaves_) return out;
    for (auto& c : bagua_.collectables) {
        // Skipping one already gathered also keeps its handle from being queued twice for
        // regrowth.
        if (c.handle != handle || !c.alive) continue;
        c.alive = false;
        // `now` is in seconds here, as the interval added to it is, and not in the milliseconds of
        // the fights.
        regrowing_.emplace_back(handle, now + kRegrowSeconds);
        native::NetPacket gone;
        gone.writeInt64(static_cast<std::int64_t>(handle));
        out.push_back(unnumbered(0, 5, gone));
    }
    return out;
}

// Brings back the collectables whose time has come, on the same tile and with the same handle.
// This happens wherever the hero is; a frame goes out only if the realm is on show.
std::vector<native::Frame> DevCreatures::regrown(std::int64_t now) {
    std::vector<native::Frame> out;
    for (auto it = regrowing_.begin(); it != regrowing_.end();) {
        if (now < it->second) {
            ++it;
            continue;
        }
        for (auto& c : bagua_.collectables) {
            if (c.handle != it->first) continue;
            c.alive = true;
            if (sceneId_ == kBaguaSceneId && !inWaves_) out.push_back(creatureAppearance(c));
        }
        // erase() returns the following entry, so the loop advances here without an increment.
        it = regrowing_.erase(it);
    }
    return out;
}

}  // namespace devserver
