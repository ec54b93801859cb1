#include "gamecore/systems/fuben/config/ExpFubenConfig.h"

#include <vector>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "ExpFubenConfig:";

struct Table {
    bool loaded = false;
    std::vector<int> waves;
};

Table& table() {
    static Table t;
    return t;
}

const Table& loaded() {
    auto& t = table();
    if (t.loaded) return t;
    t.loaded = true;
    auto json = tablefile::readObject(ExpFubenConfig::kFile, kOwner);
    if (!json) return t;
    const auto waves = json->find("waves");
    if (waves == json->end() || !waves->is_array()) {
        Log::logError(kOwner, "the table has no list of waves");
        return t;
    }
    for (const auto& count : *waves) {
        if (!count.is_number_integer() || count.get<long long>() < 0 || count.get<long long>() > 1'000'000) {
            Log::logError(kOwner, "wave", t.waves.size() + 1, "has no monster count; the waves end before it");
            break;
        }
        t.waves.push_back(count.get<int>());
    }
    return t;
}

}  // namespace

int ExpFubenConfig::getTotalWave() {
    return static_cast<int>(loaded().waves.size());
}

std::optional<int> ExpFubenConfig::getMonsterWaveByIndex(int wave) {
    const auto& waves = loaded().waves;
    if (wave < 1 || wave > static_cast<int>(waves.size())) return std::nullopt;
    return waves[static_cast<std::size_t>(wave - 1)];
}

void ExpFubenConfig::reload() {
    table() = Table{};
}
