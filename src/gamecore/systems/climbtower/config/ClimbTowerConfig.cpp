#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"

#include <map>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

struct Table {
    bool loaded = false;
    std::map<int, std::int64_t> floors;
    int tipTime = 0;
};

Table& table() {
    static Table t;
    return t;
}

const Table& loaded() {
    auto& t = table();
    if (t.loaded) return t;
    t.loaded = true;
    auto conf = tablefile::readObject(ClimbTowerConfig::kFile, "ClimbTowerConfig:");
    if (!conf) return t;
    t.tipTime = tablefile::int32(*conf, "tipTime").value_or(0);
    const auto floors = conf->find("floors");
    if (floors == conf->end() || !floors->is_object()) {
        Log::logError("ClimbTowerConfig: no floors");
        return t;
    }
    for (const auto& [key, row] : floors->items()) {
        const auto floor = tablefile::parseKey(key);
        const auto need = row.is_object() ? tablefile::integer(row, "needFightValue") : std::nullopt;
        if (!floor || *floor < 1 || !need) {
            Log::logError("ClimbTowerConfig: floor", key, "has no number or no needFightValue");
            continue;
        }
        t.floors[*floor] = *need;
    }
    return t;
}

}  // namespace

int ClimbTowerConfig::getTotalLevel() {
    return static_cast<int>(loaded().floors.size());
}

std::optional<std::int64_t> ClimbTowerConfig::getNeedFightValue(int floor) {
    const auto& floors = loaded().floors;
    const auto it = floors.find(floor);
    if (it == floors.end()) return std::nullopt;
    return it->second;
}

int ClimbTowerConfig::getTipTime() {
    return loaded().tipTime;
}

void ClimbTowerConfig::reload() {
    table() = Table{};
}
