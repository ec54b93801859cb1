#include "tools/devserver/DevCreatures.h"

#include <algorithm>
#include <cmath>

#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityEnums.h"
#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// Handles of the creatures: the NPC, then the monsters one by one.
constexpr std::uint64_t kNpcHandle = 2000001;
constexpr std::uint64_t kFirstMonsterHandle = 3000001;
constexpr std::uint64_t kKeeperHandle = 2000002;
// The experience dungeon's monsters, a new handle for each.
constexpr std::uint64_t kFirstWaveHandle = 3100001;

// The table rows the creatures show (the client's NPC and monster tables).
constexpr std::int32_t kVillageHeadModel = 2001;
constexpr std::uint16_t kWolfLevel = 5;
constexpr std::uint16_t kGolemLevel = 8;
constexpr std::int32_t kWolfModel = 1001;
constexpr std::int32_t kGolemModel = 1006;
constexpr std::uint32_t kMonsterHp = 300;
// Milliseconds between two attacks.
constexpr std::uint16_t kAttackSpeed = 1000;

constexpr const char* kLines[] = {"嗷呜——", "这片山头是我们的地盘！", "……谁在那里？"};

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

std::int32_t tileCentre(int tile) {
    return tile * kTilePixels + kTilePixels / 2;
}

}  // namespace

MapPoint creaturePlace(const Creature& c) {
    return {static_cast<double>(tileCentre(c.tileX)), static_cast<double>(tileCentre(c.tileY))};
}

native::Frame creatureAppearance(const Creature& c, bool newlyBorn) {
    return creatureAppearance(c, creaturePlace(c), newlyBorn);
}

native::Frame creatureAppearance(const Creature& c, MapPoint at, bool newlyBorn) {
    native::NetPacket out;
    out.writeString(c.name);
    out.writeInt(c.id);
    out.writeInt64(static_cast<std::int64_t>(c.handle));
    out.writeByte(c.type);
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
    const auto in = [&](int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    if (!in(2, 2, kMapTilesX - 3, kMapTilesY - 3)) return false;  // the wall
    if (in(44, 6, 52, 14)) return false;                          // the pond
    if (in(20, 2, 22, 20)) return false;                          // the ravine
    if (in(36, 30, 40, 33)) return false;                         // the house
    return true;
}

DevCreatures::DevCreatures(std::uint64_t seed) : nextWaveHandle_(kFirstWaveHandle), waveRandom_(seed + 1) {
    std::mt19937_64 random(seed);
    creatures_.push_back(Creature{kNpcHandle, kVillageHeadId, EntityConfig::TYPE_NPC, "村长", 1, kVillageHeadModel,
                                  kVillageHeadTileX, kVillageHeadTileY, 1});
    creatures_.back().maxHp = 1;
    std::uint64_t handle = kFirstMonsterHandle;
    const auto place = [&](std::int32_t id, const char* name, std::uint16_t level, std::int32_t model, TileBox box,
                           int count, int type = EntityConfig::TYPE_MONSTER) {
        std::uniform_int_distribution<int> tx(box.x0, box.x1);
        std::uniform_int_distribution<int> ty(box.y0, box.y1);
        auto& into = type == EntityConfig::TYPE_COLLECTABLE ? collectables_ : creatures_;
        for (int i = 0; i < count; ++i) {
            Creature c{handle++, id, static_cast<std::uint8_t>(type), name, level, model, 0, 0, kMonsterHp};
            c.maxHp = kMonsterHp;
            // A free walkable tile: no two monsters on one tile.
            for (;;) {
                c.tileX = tx(random);
                c.tileY = ty(random);
                bool taken = false;
                for (const auto* list : {&creatures_, &collectables_}) {
                    for (const auto& other : *list) taken = taken || (other.tileX == c.tileX && other.tileY == c.tileY);
                }
                if (!taken && walkableTile(c.tileX, c.tileY)) break;
            }
            into.push_back(std::move(c));
        }
    };
    place(kWolfId, "山野狼", kWolfLevel, kWolfModel, kWolfBox, kWolfCount);
    place(kGolemId, "石傀儡", kGolemLevel, kGolemModel, kGolemBox, kGolemCount);
    place(kLingzhiId, "灵芝", 1, kLingzhiModel, kLingzhiBox, kLingzhiCount, EntityConfig::TYPE_COLLECTABLE);
    keeper_ = Creature{kKeeperHandle, kValleyKeeperId, EntityConfig::TYPE_NPC, "守谷人", 1, kValleyKeeperModel,
                       kValleyKeeperTileX, kValleyKeeperTileY, 1};
    keeper_.maxHp = 1;
}

std::vector<native::Frame> DevCreatures::sceneFrames(std::int64_t now, int sceneId) {
    lastSpeech_ = now;
    inWaves_ = sceneId == kExpSceneId;
    if (inWaves_) {
        std::vector<native::Frame> out;
        for (const auto& c : waves_) {
            if (c.alive) out.push_back(creatureAppearance(c));
        }
        return out;
    }
    const bool valley = sceneId == kValleySceneId;
    std::vector<native::Frame> out;
    for (const auto& c : creatures_) {
        // The valley has its keeper where the village has its head.
        if (valley && c.type == EntityConfig::TYPE_NPC) continue;
        if (c.alive) out.push_back(creatureAppearance(c));
    }
    if (!valley) {
        for (const auto& c : collectables_) out.push_back(creatureAppearance(c));
    }
    if (valley) {
        out.insert(out.begin(), creatureAppearance(keeper_));
        return out;
    }
    native::NetPacket mark;
    mark.writeUint64(creatures_.front().handle);
    mark.writeByte(kVillageHeadQuestState);
    out.push_back(unnumbered(0, 33, mark));
    return out;
}

Creature* DevCreatures::monster(std::uint64_t handle) {
    for (auto& c : inWaves_ ? waves_ : creatures_) {
        if (c.handle == handle && c.type == EntityConfig::TYPE_MONSTER) return &c;
    }
    return nullptr;
}

native::Frame DevCreatures::heroBuffs(std::uint32_t serverTime) {
    native::NetPacket out;
    out.writeByte(1);
    out.writeInt(kHeroBuffId);
    out.writeInt(1);  // level
    out.writeUInt(kHeroBuffMilliseconds);
    out.writeUInt(serverTime);
    out.writeByte(0);  // no value components
    return unnumbered(4, 4, out);
}

std::vector<native::Frame> DevCreatures::spawnWave(const WaveMonster& row, int count) {
    std::vector<native::Frame> out;
    for (const auto& c : waves_) {
        if (!c.alive) continue;
        native::NetPacket gone;
        gone.writeInt64(static_cast<std::int64_t>(c.handle));
        out.push_back(unnumbered(0, 5, gone));
    }
    waves_.clear();
    std::uniform_int_distribution<int> tx(kWaveBox.x0, kWaveBox.x1);
    std::uniform_int_distribution<int> ty(kWaveBox.y0, kWaveBox.y1);
    for (int i = 0; i < count; ++i) {
        Creature c{nextWaveHandle_++, row.id, EntityConfig::TYPE_MONSTER, row.name, row.level, row.model, 0, 0,
                   kMonsterHp};
        c.maxHp = kMonsterHp;
        c.respawns = false;
        // A free tile of the clearing (all of it walkable ground): one monster a tile.
        do {
            c.tileX = tx(waveRandom_);
            c.tileY = ty(waveRandom_);
        } while (std::any_of(waves_.begin(), waves_.end(),
                             [&](const Creature& o) { return o.tileX == c.tileX && o.tileY == c.tileY; }));
        out.push_back(creatureAppearance(c, true));
        waves_.push_back(std::move(c));
    }
    return out;
}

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
    if (inWaves_) return {};
    if (now - lastSpeech_ < kSpeechInterval) return {};
    lastSpeech_ = now;
    // The living monsters take turns; the NPC (the first creature) keeps quiet.
    const Creature* speaker = nullptr;
    for (std::size_t tries = 1; tries < creatures_.size() && !speaker; ++tries) {
        const Creature& next = creatures_[1 + nextSpeaker_++ % (creatures_.size() - 1)];
        if (next.alive) speaker = &next;
    }
    if (!speaker) return {};
    native::NetPacket out;
    out.writeUint64(speaker->handle);
    out.writeString(kLines[nextLine_++ % std::size(kLines)]);
    return {unnumbered(9, 4, out)};
}

}  // namespace devserver
