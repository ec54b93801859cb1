/*
 * Turns the territory war JSON into typed rows and serves them from one lazily loaded table. Each
 * getter goes through loaded(), whose first use runs fill, which calls readSpot for each usable
 * row. Missing fields become 0 or empty text instead of failing the load. Pointers from spot and
 * getSortLingdi lead into the table's own map, so look them up again after reload.
 */
#include "gamecore/systems/lingdi/config/LingdiConfig.h"

#include <nlohmann/json.hpp>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "LingdiConfig:";

struct Table {
    std::optional<int> fbId;
    std::string openDesc;
    std::map<int, LingdiSpot> spots;
};

// A missing or non-object tile gives (0, 0); one with only x 5 gives (5, 0).
std::pair<int, int> tile(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_object()) return {0, 0};
    return {tablefile::int32(*it, "x").value_or(0), tablefile::int32(*it, "y").value_or(0)};
}

LingdiSpot readSpot(const nlohmann::json& row, int sceneId) {
    LingdiSpot s;
    s.sceneId = sceneId;
    s.lingdiIndex = tablefile::int32(row, "lingdiIndex").value_or(0);
    s.lingdiName = tablefile::text(row, "lingdiName").value_or("");
    s.shudiName = tablefile::text(row, "shudiName").value_or("");
    s.lingdiLv = tablefile::int32(row, "lingdiLv").value_or(0);
    s.nextOccupySceneId = tablefile::int32(row, "nextOccupySceneId").value_or(0);
    std::tie(s.shanShenX, s.shanShenY) = tile(row, "ShanShenPos");
    if (auto it = row.find("XianLingConf"); it != row.end() && it->is_array()) {
        for (const auto& st : *it) {
            // Skipped elements leave no gap: if the second of three is not an object, the third
            // ends up at index 1.
            if (!st.is_object()) continue;
            LingdiStone stone;
            stone.xianlingName = tablefile::text(st, "xianlingName").value_or("");
            std::tie(stone.x, stone.y) = tile(st, "xianlingPos");
            s.xianLing.push_back(std::move(stone));
        }
    }
    if (auto it = row.find("ScoreAward"); it != row.end() && it->is_array()) {
        for (const auto& a : *it) {
            if (!a.is_object()) continue;
            s.scoreAward.push_back({tablefile::int32(a, "score").value_or(0), tablefile::awards(a, "awards")});
        }
    }
    return s;
}

void fill(Table& t, const nlohmann::json& conf) {
    t.fbId = tablefile::int32(conf, "fbid");
    // A missing fbid is only logged; the spots are still read.
    if (!t.fbId) Log::logError(kOwner, LingdiConfig::kFile, "has no fbid");
    t.openDesc = tablefile::text(conf, "openDesc").value_or("");
    auto scenes = conf.find("SceneConf");
    if (scenes == conf.end() || !scenes->is_object()) return;
    for (auto it = scenes->begin(); it != scenes->end(); ++it) {
        if (!it->is_object()) continue;
        auto id = tablefile::int32(*it, "sceneId");
        // The row's own sceneId wins; the JSON key is the fallback.
        if (!id) id = tablefile::parseKey(it.key());
        if (!id) {
            Log::logError(kOwner, "a spot row without a scene id; skipped");
            continue;
        }
        // If two rows resolve to the same id, the one read later replaces the earlier.
        t.spots[*id] = readSpot(*it, *id);
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(LingdiConfig::kFile, kOwner, fill);
    return t;
}

const Table& loaded() {
    return table().get();
}

}  // namespace

const std::map<int, LingdiSpot>& LingdiConfig::getLingdiConf() { return loaded().spots; }

const LingdiSpot* LingdiConfig::spot(int sceneId) {
    const auto& spots = getLingdiConf();
    auto it = spots.find(sceneId);
    return it == spots.end() ? nullptr : &it->second;
}

std::map<int, std::vector<const LingdiSpot*>> LingdiConfig::getSortLingdi() {
    std::map<int, std::vector<const LingdiSpot*>> out;
    const auto& spots = getLingdiConf();
    // Gives every spot a list first, so a spot that nobody aims at still appears, with an empty
    // one. If 1 and 2 aim at 3, and 3 at 0, the result is 1: none, 2: none, 3: rows 1 and 2.
    for (const auto& [id, row] : spots) out[id];
    for (const auto& [id, row] : spots) {
        // Uses find, not [], so a target of 0 or an id without a row adds no key.
        auto it = out.find(row.nextOccupySceneId);
        if (it != out.end()) it->second.push_back(&row);
    }
    return out;
}

std::optional<int> LingdiConfig::getFbId() { return loaded().fbId; }
std::string LingdiConfig::getOpenDesc() { return loaded().openDesc; }
void LingdiConfig::reload() {
    table().reset();
}
