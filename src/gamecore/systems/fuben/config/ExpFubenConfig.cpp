/*
 * Parses the single row of the experience dungeon's table into numbers, lists and a map, then
 * answers lookups by wave or mode. All getters read one shared LazyTable through loaded(), and
 * reload() resets it. Values are checked while the row is parsed, so the getters only check the
 * index they are given. Waves and modes count from 1, the vectors from 0.
 */
#include "gamecore/systems/fuben/config/ExpFubenConfig.h"

#include <map>
#include <string>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "ExpFubenConfig:";
// Upper bound for a list entry. It fits a 32-bit int, so the narrowing to int in counts() cannot
// overflow.
constexpr long long kMaxCount = 1'000'000'000;

struct Table {
    int waveNbr = 0;
    std::vector<int> waves;
    int playTimesPerDay = 0;
    std::vector<int> minLevels;
    std::vector<int> extraExpYuanbao;
    std::map<int, std::vector<AwardRecord>> awards;
    int fbTime = 0;
    int buyTimesConsume = 0;
    int buyTimesPerDay = 0;
};


// The whole non-negative numbers of `row[key]` up to the first that is not one (logged).
std::vector<int> counts(const nlohmann::json& row, const char* key) {
    std::vector<int> out;
    const auto list = row.find(key);
    if (list == row.end() || !list->is_array()) {
        Log::logError(kOwner, "the row has no list", key);
        return out;
    }
    for (const auto& value : *list) {
        // An entry's position is its wave or mode number, so skipping a bad one would shift all
        // that follow. The list is cut there instead: [5, 7, -1, 9] gives {5, 7}, and the log
        // names place 3.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > kMaxCount) {
            Log::logError(kOwner, key, "holds a value that is no count at", out.size() + 1, "; the list ends there");
            break;
        }
        out.push_back(value.get<int>());
    }
    return out;
}

int count(const nlohmann::json& row, const char* key) {
    const auto value = tablefile::int32(row, key);
    return value && *value >= 0 ? *value : 0;
}

void fillTable(Table& t, const nlohmann::json& json) {
    if (json.empty() || !(json)[0].is_object()) {
        Log::logError(kOwner, "the table has no first row");
        return;
    }
    const auto& row = (json)[0];
    t.waves = counts(row, "MonNbrPerWave");
    t.waveNbr = count(row, "waveNbr");
    t.playTimesPerDay = count(row, "PlayTimesPerDay");
    t.minLevels = counts(row, "MinLevels");
    t.extraExpYuanbao = counts(row, "GetExtraExpNeedYB");
    t.fbTime = count(row, "fbTime");
    t.buyTimesPerDay = count(row, "buyTimesPerDay");
    if (const auto awards = row.find("awards"); awards != row.end() && awards->is_object()) {
        for (const auto& [key, list] : awards->items()) {
            // Keys that parseKey rejects are passed over. The modes that remain may have gaps,
            // which a map can hold and a list could not.
            if (const auto mode = tablefile::parseKey(key)) t.awards[*mode] = tablefile::awards(*awards, key);
        }
    }
    if (const auto consume = row.find("BuyTimesConsume");
        consume != row.end() && consume->is_array() && !consume->empty() && (*consume)[0].is_object()) {
        t.buyTimesConsume = count((*consume)[0], "count");
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::list(ExpFubenConfig::kFile, kOwner, fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

}  // namespace

int ExpFubenConfig::getTotalWave() {
    return loaded().waveNbr;
}

// The bound is the length of the wave list, not `waveNbr`, so a loop up to getTotalWave() must
// still handle an empty answer.
std::optional<int> ExpFubenConfig::getMonsterWaveByIndex(int wave) {
    const auto& waves = loaded().waves;
    if (wave < 1 || wave > static_cast<int>(waves.size())) return std::nullopt;
    return waves[static_cast<std::size_t>(wave - 1)];
}

int ExpFubenConfig::getPlayTimesPerDay() {
    return loaded().playTimesPerDay;
}

std::optional<int> ExpFubenConfig::getMinLevels(int mode) {
    const auto& levels = loaded().minLevels;
    if (mode < 1 || mode > static_cast<int>(levels.size())) return std::nullopt;
    return levels[static_cast<std::size_t>(mode - 1)];
}

int ExpFubenConfig::modeCount() {
    return static_cast<int>(loaded().minLevels.size());
}

std::optional<std::pair<int, int>> ExpFubenConfig::getExtraExpYuanbao(int mode) {
    const auto& prices = loaded().extraExpYuanbao;
    // Prices lie in pairs: mode 3 needs at least 6 entries and reads indexes 4 and 5. Testing mode
    // < 1 first keeps negative numbers out of the unsigned conversion.
    if (mode < 1 || 2 * static_cast<std::size_t>(mode) > prices.size()) return std::nullopt;
    const auto at = 2 * static_cast<std::size_t>(mode);
    return std::pair{prices[at - 2], prices[at - 1]};
}

// The reference points into the loaded table or to the static empty list, so do not hold it across
// reload().
const std::vector<AwardRecord>& ExpFubenConfig::getAwardByMode(int mode) {
    static const std::vector<AwardRecord> none;
    const auto& awards = loaded().awards;
    const auto found = awards.find(mode);
    return found == awards.end() ? none : found->second;
}

int ExpFubenConfig::getFbTime() {
    return loaded().fbTime;
}

int ExpFubenConfig::getBuyTimesConsume() {
    return loaded().buyTimesConsume;
}

int ExpFubenConfig::getBuyTimesPerDay() {
    return loaded().buyTimesPerDay;
}

void ExpFubenConfig::reload() {
    table().reset();
}
