// The monster table and the entity-size table.
//
// The monster table is paged: page n holds the rows of the monster ids
// 100 n to 100 n + 99 in "res/data/config/monster/MonsterConf<n>.json", a JSON
// object keyed by the monster id as text. A page is read on first use and
// kept for the rest of the run (a page that cannot be read is remembered as
// empty, so it is not read again).
//
// The entity-size table ("res/data/config/monster/entitySizeConfig.json") is
// one object read once; the keys the entity classes read are typed below,
// other keys belong to other features.
//
// A monster id without a row is logged once and answered with nothing; the
// callers take their defaults (an ordinary monster without a name).
//
// Game thread only.
#pragma once

#include <map>
#include <vector>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Types.h"

// One row of the monster table.
struct MonsterRow {
    int id = 0;
    std::string name;
    int level = 0;
    int modelid = 0;
    // A MONSTER_TYPE value.
    int monsterType = 0;
    // 50 still image in display figures, 60 still-image monster, 70 without
    // name, 80 formation monster of the god spell; anything else ordinary.
    int entityTypeClient = 0;
    // Absent in most rows.
    std::optional<bool> DenyHitBack;
    bool DenyAttackedByActor = false;
    int entityType = 1;
};

// The keys of the entity-size table that entities read.
struct EntitySizeConfig {
    static constexpr int kDefaultHpBarDelayShowLevel = 50;

    // Model id -> head-mark size of a monster model.
    std::map<int, engine::Size> size;
    // Model ids of monsters that cannot be attacked.
    std::set<int> cannotAttack;
    // Advancement type -> (model id -> scale of its show model).
    std::map<int, std::map<int, float>> upstepScaleShow;
    // Advancement type (mount 1, wing 2, weapon 3) -> (model id -> scale of
    // the part a player figure wears on the map); absent means 1.
    std::map<int, std::map<int, float>> upstepScaleModel;
    int hpBarDelayShowLevel = kDefaultHpBarDelayShowLevel;
    // Model id -> anchor of a collectable's image.
    std::map<int, engine::Vec2> collectableAnchorPoint;
    // Quality level -> the prefix of an equipment name (a level without an
    // entry has none).
    std::map<int, std::string> itemPrefixQualityName;
    // Equipment slot type -> the legend attribute types a piece of that slot
    // can carry (at most three); absent for a slot without legend attributes.
    std::map<int, std::vector<int>> legendAttr;
    // The hero level above which a better piece got is no longer offered
    // for putting on at once.
    int equipShowLv = kDefaultEquipShowLv;
    static constexpr int kDefaultEquipShowLv = 80;
    // Item ids that never offer one-key use.
    std::vector<int> onekeyItemIdExcept;
    // The looped UI effect of each artifact skill slot (five, slot order).
    std::vector<int> artfactsSkillEffect;

    // Guardian gear attribute lines: item id -> a format string with one
    // placeholder per shown attribute and the attribute types it shows.
    struct LingqiTip {
        std::string format;
        std::set<int> types;
    };
    std::map<int, LingqiTip> lingqiTips;
};

class MonsterConfig {
public:
    MonsterConfig() = delete;

    static constexpr int kPageSize = 100;
    static constexpr const char* kPageFolder = "res/data/config/monster/";
    static constexpr const char* kEntitySizeFile = "res/data/config/monster/entitySizeConfig.json";

    // "res/data/config/monster/MonsterConf<page>.json".
    static std::string pagePath(int page);
    static constexpr int pageOf(int monsterId) { return monsterId / kPageSize; }

    // The row of the id (none: no id); the pointer stays valid until reload().
    static const MonsterRow* getMonsterById(std::optional<int> monsterId);
    static std::optional<int> getMonsterModelId(int monsterId);
    static std::optional<std::string> getMonsterName(int monsterId);

    static const EntitySizeConfig& getEntitySizeConfig();
    static std::optional<engine::Size> getEntitySize(int modelId);
    static bool getNoAttack(int modelId);

    // Forgets every page and the size table (and which misses were logged),
    // so the next call reads the files again.
    static void reload();
};
