/*
 * Turns the arena's JSON table into an ArenaConf and answers rank questions from it. The first
 * call to an accessor loads the table through LazyTable, which hands the parsed object to
 * fillTable; later calls read the result. Keys are laid over the defaults of ArenaConf, so a
 * partial file still gives a usable table. bandOf searches the reward bands, and dailyReward
 * builds on it.
 */
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"

#include <set>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "ArenaConfig:";

// The reported ranks sit beside the data because bandOf writes to them while the configuration
// itself is handed out as const.
struct Table {
    ArenaConf conf;
    std::set<int> reported;
};


// Each part is taken on its own: [21, 30] over a default of 22:00:00 gives 21:30:00, and a part
// that is not an integer keeps its default.
void readTime(const nlohmann::json& row, std::string_view key, std::array<int, 3>& into) {
    const auto time = row.find(key);
    if (time == row.end() || !time->is_array()) return;
    for (std::size_t i = 0; i < into.size() && i < time->size(); ++i) {
        if ((*time)[i].is_number_integer()) into[i] = (*time)[i].get<int>();
    }
}

void fillTable(Table& t, const nlohmann::json& json) {
    auto& c = t.conf;
    c.fbId = tablefile::int32(json, "fbId").value_or(c.fbId);
    c.sceneId = tablefile::int32(json, "sceneId").value_or(c.sceneId);
    c.pkTime = tablefile::int32(json, "pkTime").value_or(c.pkTime);
    c.startTime = tablefile::int32(json, "startTime").value_or(c.startTime);
    c.PKCountLimit = tablefile::int32(json, "PKCountLimit").value_or(c.PKCountLimit);
    c.addPKYb = tablefile::int32(json, "addPKYb").value_or(c.addPKYb);
    if (const auto s = json.find("settlementTime"); s != json.end() && s->is_object()) {
        readTime(*s, "start_time", c.settlementStart);
        readTime(*s, "end_time", c.settlementEnd);
    }
    // Bands keep the order of the file, which matters because bandOf returns the first match. A
    // band lacking a bound is logged and skipped; the others still load.
    if (const auto bands = json.find("rankAwards"); bands != json.end() && bands->is_array()) {
        for (const auto& band : *bands) {
            const auto min = tablefile::int32(band, "min");
            const auto max = tablefile::int32(band, "max");
            if (!min || !max) {
                Log::logError(kOwner, "a rank band without min or max");
                continue;
            }
            c.rankAwards.push_back(ArenaRankBand{*min, *max, tablefile::awards(band, "showRewards")});
        }
    }
    c.winBindCoin = tablefile::awards(json, "winBindCoin");
    c.loseBindCoin = tablefile::awards(json, "loseBindCoin");
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(ArenaConfig::kFile, kOwner, fillTable);
    return t;
}

Table& loaded() { return table().get(); }

}  // namespace

const ArenaConf& ArenaConfig::get() {
    return loaded().conf;
}

// Both bounds are inclusive, so a band from 1 to 3 holds ranks 1, 2 and 3. The pointer leads into
// the loaded table; don't keep it across a reload.
const ArenaRankBand* ArenaConfig::bandOf(int rank) {
    auto& t = loaded();
    for (const auto& band : t.conf.rankAwards) {
        if (band.min <= rank && rank <= band.max) return &band;
    }
    if (t.reported.insert(rank).second) Log::logInfo(kOwner, "no reward band holds rank", rank);
    return nullptr;
}

std::int64_t ArenaConfig::dailyReward(int rank) {
    const ArenaRankBand* band = bandOf(rank);
    // A band with an empty award list also gives 0, and front() must not be reached for it.
    if (!band || band->showRewards.empty()) return 0;
    return band->showRewards.front().count;
}

void ArenaConfig::reload() {
    table().reset();
}
