/*
 * Answers lookups in three JSON action tables from memory, reading each file on first use. A
 * getter that needs a table calls its reader first, which returns at once when that file's flag in
 * the shared Tables object is set. Otherwise the reader parses the file, keeps the rows that pass
 * their checks and logs the rest, so a lookup may end in a built-in value, none or an empty list.
 * reload() replaces the whole Tables object, which makes the next lookup read again. The fall time
 * and the pose names at the end use no table.
 */
#include "gamecore/action/ActionConfig.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "common/Log.h"
#include "config/TableFile.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"

namespace {

using nlohmann::json;

constexpr const char* kOwner = "ActionConfig:";

// The values the game was tuned with; a table without the record uses them.
constexpr ActionConfig::Motion kHitFly{800.0, 200, 300};
constexpr ActionConfig::Motion kHitBack{1000.0, 50, 150};
constexpr std::array<float, 4> kHurtColor{0.5f, 0.5f, 0.5f, 0.7f};

// The three records start at their built-in values, so their getters can return them without
// asking whether the file was there. Each flag covers one file, so a broken preload table does not
// touch the other two.
struct Tables {
    bool actionRead = false;
    ActionConfig::Motion hitFly = kHitFly;
    ActionConfig::Motion hitBack = kHitBack;
    std::array<float, 4> hurtColor = kHurtColor;
    std::map<int, int> skillTimes;
    std::set<int> needRepeat;

    bool colourRead = false;
    std::map<int, std::map<int, int>> effectColor;  // group -> weapon model -> degrees

    bool preloadRead = false;
    std::map<int, std::vector<int>> preload;  // sex -> effect ids
    std::set<int> preloadMissingLogged;
};

Tables& tables() {
    // Built on the first call, so no order between static objects of different source files
    // matters.
    static Tables t;
    return t;
}

// {speed, distance: [low, high]} with a positive speed and 0 <= low <= high.
std::optional<ActionConfig::Motion> motionOf(const json& value) {
    if (!value.is_object()) return std::nullopt;
    auto speed = tablefile::number(value, "speed");
    auto range = value.find("distance");
    // {"speed": 800, "distance": [200, 300]} becomes Motion{800.0, 200, 300}; a speed of 0 or a
    // list of three numbers gives none.
    if (!speed || *speed <= 0.0 || range == value.end() || !range->is_array() || range->size() != 2) {
        return std::nullopt;
    }
    const auto& low = (*range)[0];
    const auto& high = (*range)[1];
    if (!low.is_number_integer() || !high.is_number_integer()) return std::nullopt;
    // Read as 64-bit so that the bounds are tested before narrowing. With 0 <= l <= h <= 100000,
    // both casts to int below keep the value.
    const auto l = low.get<std::int64_t>();
    const auto h = high.get<std::int64_t>();
    if (l < 0 || l > h || h > 100000) return std::nullopt;
    return ActionConfig::Motion{*speed, static_cast<int>(l), static_cast<int>(h)};
}

// [r, g, b, a], each a fraction from 0 to 1.
std::optional<std::array<float, 4>> colourOf(const json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    std::array<float, 4> c{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number()) return std::nullopt;
        const double v = value[i].get<double>();
        // One channel out of range rejects the whole colour. A record written as [128, 128, 128,
        // 255] is not scaled or clamped; the built-in colour stays.
        if (v < 0.0 || v > 1.0) return std::nullopt;
        c[i] = static_cast<float>(v);
    }
    return c;
}

// A record of the file, or its built-in value (logged) when it is absent or
// malformed.
template <typename T, typename Parse>
void readRecord(const json& file, const char* key, T& out, Parse parse) {
    auto it = file.find(key);
    if (it == file.end()) {
        Log::logError(kOwner, "actionConfig has no", key, "record; the built-in one is used");
        return;
    }
    if (auto parsed = parse(*it)) {
        // The only write to out, after a complete parse. On either failure it keeps the value it
        // came in with.
        out = *parsed;
    } else {
        Log::logError(kOwner, "actionConfig record", key, "is malformed; the built-in one is used");
    }
}

// Calls `row` for each (id, value) of the map record `key`; rows whose key is
// not a number, or that `row` rejects, are logged and left out.
template <typename Row>
void readIdMap(const json& file, const char* key, Row row) {
    auto it = file.find(key);
    // Unlike the fixed records, an absent id map is not logged; it simply leaves no entries.
    if (it == file.end()) return;
    if (!it->is_object()) {
        Log::logError(kOwner, "actionConfig record", key, "is not a map of skill ids");
        return;
    }
    for (const auto& [idText, value] : it->items()) {
        auto id = tablefile::parseKey(idText);
        // The row function runs only with a parsed id, because || stops at a missing one. A bad
        // row costs only itself and the loop goes on.
        if (!id || !row(*id, value)) Log::logError(kOwner, "actionConfig", key, "row", idText, "is malformed");
    }
}

void readActionConfig() {
    auto& t = tables();
    if (t.actionRead) return;
    // Set before the file is read, so a missing or broken file is tried and logged once and not
    // again on every lookup.
    t.actionRead = true;
    auto file = tablefile::readObject(ActionConfig::kFile, kOwner);
    if (!file) {
        Log::logError(kOwner, "the built-in hitFly, hitBack and hurtColor records are used");
        return;
    }
    readRecord(*file, "hitFly", t.hitFly, motionOf);
    readRecord(*file, "hitBack", t.hitBack, motionOf);
    readRecord(*file, "hurtColor", t.hurtColor, colourOf);
    readIdMap(*file, "skillTimes", [&t](int id, const json& value) {
        if (!value.is_number_integer()) return false;
        const auto ms = value.get<std::int64_t>();
        // Accepts 0 to 600000 ms, which is ten minutes. A 0 is stored and later returned as 0,
        // distinct from the none of a skill without a row.
        if (ms < 0 || ms > 600000) return false;
        t.skillTimes[id] = static_cast<int>(ms);
        return true;
    });
    readIdMap(*file, "needRepeat", [&t](int id, const json& value) {
        if (!value.is_boolean()) return false;
        // A false row is well formed but not stored, so getNeedRepeat() answers the same for it as
        // for an absent skill.
        if (value.get<bool>()) t.needRepeat.insert(id);
        return true;
    });
}

void readEffectColor() {
    auto& t = tables();
    if (t.colourRead) return;
    t.colourRead = true;
    auto file = tablefile::readObject(ActionConfig::kEffectColorFile, kOwner);
    if (!file) return;
    for (const auto& [groupText, weapons] : file->items()) {
        auto group = tablefile::parseKey(groupText);
        if (!group || !weapons.is_object()) {
            Log::logError(kOwner, "effectColor group", groupText, "is not a map of weapon models");
            continue;
        }
        // The group is created before its rows are checked. If none of them passes, it stays empty
        // and a lookup in it gives none, as for an unknown group.
        auto& hues = t.effectColor[*group];
        for (const auto& [weaponText, hue] : weapons.items()) {
            auto weapon = tablefile::parseKey(weaponText);
            if (!weapon || !hue.is_number_integer() || hue.get<std::int64_t>() < -360 ||
                hue.get<std::int64_t>() > 360) {
                Log::logError(kOwner, "effectColor group", groupText, "row", weaponText, "is not a hue in degrees");
                continue;
            }
            hues[*weapon] = hue.get<int>();
        }
    }
}

void readPreload() {
    auto& t = tables();
    if (t.preloadRead) return;
    t.preloadRead = true;
    auto file = tablefile::readObject(ActionConfig::kPreloadFile, kOwner);
    if (!file) return;
    for (const auto& [sexText, ids] : file->items()) {
        auto sex = tablefile::parseKey(sexText);
        if (!sex || !ids.is_array()) {
            Log::logError(kOwner, "preloadConfig row", sexText, "is not a list of effect ids");
            continue;
        }
        auto& list = t.preload[*sex];
        for (const auto& id : ids) {
            // A bad entry drops only itself: [101, 0, 205] gives the list 101, 205. Duplicates are
            // kept.
            if (id.is_number_integer() && id.get<std::int64_t>() > 0 && id.get<std::int64_t>() <= INT32_MAX) {
                list.push_back(id.get<int>());
            } else {
                Log::logError(kOwner, "preloadConfig row", sexText, "holds an entry that is not an effect id");
            }
        }
    }
}

}  // namespace

const ActionConfig::Motion& ActionConfig::getHitFlyConfig() {
    readActionConfig();
    return tables().hitFly;
}

const ActionConfig::Motion& ActionConfig::getHitBackConfig() {
    readActionConfig();
    return tables().hitBack;
}

const std::array<float, 4>& ActionConfig::getHurtColor() {
    readActionConfig();
    return tables().hurtColor;
}

std::optional<int> ActionConfig::getSkillTime(int skillId) {
    readActionConfig();
    const auto& times = tables().skillTimes;
    auto it = times.find(skillId);
    if (it == times.end()) return std::nullopt;
    return it->second;
}

bool ActionConfig::getNeedRepeat(int skillId) {
    readActionConfig();
    return tables().needRepeat.contains(skillId);
}

std::optional<int> ActionConfig::getEffectColor(int weaponModelId, int group) {
    readEffectColor();
    const auto& groups = tables().effectColor;
    auto g = groups.find(group);
    if (g == groups.end()) return std::nullopt;
    auto it = g->second.find(weaponModelId);
    if (it == g->second.end()) return std::nullopt;
    return it->second;
}

const std::vector<int>& ActionConfig::getPreloadConfig(int sex) {
    // Static because it is returned by reference and must outlive the call.
    static const std::vector<int> none;
    readPreload();
    auto& t = tables();
    auto it = t.preload.find(sex);
    // The reference points into the shared tables and must not be kept across reload(). A row with
    // an empty list is found here too, so it is not logged as missing.
    if (it != t.preload.end()) return it->second;
    if (t.preloadMissingLogged.insert(sex).second) Log::logError(kOwner, "preloadConfig has no row for sex", sex);
    return none;
}

void ActionConfig::reload() {
    // Clears the read flags together with the data; clearing the data alone would leave every
    // table empty for good.
    tables() = Tables{};
}

float ActionConfig::getFloatTime(float height) {
    // Metres over half of g: t = sqrt(h / (0.5 * g)).
    constexpr float kPixelsPerMetre = 100.0f;
    constexpr float kGravity = 10.0f;
    // Also keeps a negative height away from sqrt, which would give NaN.
    if (height <= 0.0f) return 0.0f;
    // 500 px is 5 m, and 5 / 5 = 1 gives 1 s; 125 px gives sqrt(0.25) = 0.5 s.
    return std::sqrt((height / kPixelsPerMetre) / (0.5f * kGravity));
}

std::string ActionConfig::getFloatAnimationName(const Actor& /*actor*/) {
    return "shouji2";
}

std::vector<std::string> ActionConfig::getLieAnimationName(const Actor& actor) {
    if (EntityManager::isPlayer(&actor)) return {"shouji6", "shouji7", "shouji8", "shouji9"};
    return {"shouji3"};
}
