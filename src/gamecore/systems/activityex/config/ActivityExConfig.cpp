/*
 * Turns the JSON table of the all-server events into plain structs and hands them out through
 * static getters. The first getter called makes tables() load the file through LazyTable, with
 * fill() copying each part into the one Tables object; later calls read that object. Each part is
 * read independently, so a missing one leaves only its own default.
 */
#include "gamecore/systems/activityex/config/ActivityExConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "ActivityExConfig:";

// The initial values are what the getters return for a part that fill() didn't find.
struct Tables {
    std::vector<DamageTier> tiers;
    std::optional<ActivityBossRow> boss;
    int redBagTime = ActivityExConfig::kDefaultRedBagTime;
    std::vector<SkyCityFloor> floors;
};

// The result points into conf and is valid only as long as conf is, so fill() copies what it
// needs. Null means the key is missing or not a list, which has been logged.
const nlohmann::json* listOf(const nlohmann::json& conf, const char* key) {
    const auto it = conf.find(key);
    if (it == conf.end() || !it->is_array()) {
        Log::logError(kOwner, "no list", key);
        return nullptr;
    }
    return &*it;
}

void fill(Tables& t, const nlohmann::json& conf) {
    if (const auto* rows = listOf(conf, "ActivitybossConf"); rows && !rows->empty() && (*rows)[0].is_object()) {
        const auto& r = (*rows)[0];
        t.boss = ActivityBossRow{tablefile::int32(r, "bossId").value_or(0), tablefile::int32(r, "scene").value_or(0),
                                 tablefile::int32(r, "pos_x").value_or(0), tablefile::int32(r, "pos_y").value_or(0)};
    }
    if (const auto* rows = listOf(conf, "damageRewardConf")) {
        for (const auto& r : *rows) {
            if (!r.is_object()) continue;
            t.tiers.push_back(DamageTier{tablefile::int32(r, "totalDamage").value_or(0), tablefile::awards(r, "awards")});
        }
    }
    // This part is a single object and not a list, so listOf() doesn't fit; without it the default
    // time stays.
    if (const auto it = conf.find("txcfConf"); it != conf.end() && it->is_object()) {
        t.redBagTime = tablefile::int32(*it, "Interval").value_or(ActivityExConfig::kDefaultRedBagTime);
    }
    if (const auto* rows = listOf(conf, "TiangongLayerConf")) {
        for (const auto& r : *rows) {
            if (!r.is_object()) continue;
            t.floors.push_back(SkyCityFloor{tablefile::int32(r, "needItemid").value_or(0),
                                            tablefile::int32(r, "needItemCount").value_or(0),
                                            tablefile::int32(r, "sceneId").value_or(0)});
        }
    }
}

const Tables& tables() {
    static auto t = LazyTable<Tables>::object(ActivityExConfig::kFile, kOwner, fill);
    return t.get();
}

}  // namespace

const std::vector<DamageTier>& ActivityExConfig::getHurtBossConf() { return tables().tiers; }
std::optional<ActivityBossRow> ActivityExConfig::getBossMassage() { return tables().boss; }
int ActivityExConfig::getRedBagTime() { return tables().redBagTime; }
const std::vector<SkyCityFloor>& ActivityExConfig::getFloors() { return tables().floors; }

// Floors count from 1: floor 2 reads f[1]. With an empty table each floor gives 0.
int ActivityExConfig::getNeedTicketCount(int floor) {
    const auto& f = tables().floors;
    if (floor < 1 || floor > static_cast<int>(f.size())) return 0;
    return f[static_cast<std::size_t>(floor - 1)].needItemCount;
}
