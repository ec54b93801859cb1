/*
 * Finds the hero's row in the level table of the treasure wave dungeon and hands out its
 * difficulties, waves and awards. The lookups chain: a wave or a run's awards go through
 * getDiff(), which goes through getFubenConf() for the hero's current level, so nothing is cached
 * between calls. The file's JSON is turned into plain structs by fillTable() and readDiff(), and
 * gaps in it become defaults. Row and difficulty pointers lead into the loaded table and must not
 * be kept across reset().
 */
#include "gamecore/systems/fabaofb/config/FabaoFbConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"

namespace {

constexpr const char* kOwner = "FabaoFbConfig:";

struct Table {
    std::vector<FabaoFbConfig::LevelRow> rows;
};


std::vector<int> ints(const nlohmann::json& row, const char* key) {
    std::vector<int> out;
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    // An entry that is not an integer still takes its place as 0, because monIds and monNbrPerWave
    // are paired by position: dropping one would shift every later wave.
    for (const auto& v : *it) out.push_back(v.is_number_integer() ? v.get<int>() : 0);
    return out;
}

FabaoFbConfig::Diff readDiff(const nlohmann::json& row) {
    FabaoFbConfig::Diff d;
    d.monIds = ints(row, "MonIds");
    d.monNbrPerWave = ints(row, "MonNbrPerWave");
    // The test for an empty list has to come before front(), which may not be called on an empty
    // JSON array. Only that first entry is used, wrapped in an object of its own because the
    // awards reader takes a row and a key.
    if (const auto awards = row.find("awards"); awards != row.end() && awards->is_array() && !awards->empty()) {
        nlohmann::json first{{"awards", awards->front()}};
        d.awards = tablefile::awards(first, "awards");
    }
    d.waveNbr = tablefile::int32(row, "waveNbr").value_or(0);
    d.fbId = tablefile::int32(row, "fbId").value_or(0);
    d.fbTime = tablefile::int32(row, "fbTime").value_or(0);
    d.playTimesPerDay = tablefile::int32(row, "PlayTimesPerDay").value_or(0);
    return d;
}

void fillTable(Table& t, const nlohmann::json& list) {
    for (const auto& row : list) {
        if (!row.is_object()) {
            Log::logError(kOwner, "a level row is not an object; left out");
            continue;
        }
        FabaoFbConfig::LevelRow r;
        r.level = tablefile::int32(row, "level").value_or(0);
        r.desc = tablefile::text(row, "desc").value_or("");
        if (const auto diffs = row.find("diff"); diffs != row.end() && diffs->is_array()) {
            for (const auto& d : *diffs) {
                if (d.is_object()) r.diff.push_back(readDiff(d));
            }
        }
        t.rows.push_back(std::move(r));
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::list(FabaoFbConfig::kFile, kOwner, fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

}  // namespace

// Walks up the rows until one is above the level, so it relies on the file's ascending order. With
// rows 30, 50 and 70, level 65 stops at 70 and returns row 50, while level 20 returns null.
const FabaoFbConfig::LevelRow* FabaoFbConfig::getFubenConf(int level) {
    const LevelRow* passed = nullptr;
    for (const auto& row : loaded().rows) {
        if (row.level > level) break;
        passed = &row;
    }
    return passed;
}

const FabaoFbConfig::LevelRow* FabaoFbConfig::getFubenConf() { return getFubenConf(heroLevel()); }

const FabaoFbConfig::Diff* FabaoFbConfig::getDiff(int index) {
    const auto* row = getFubenConf();
    if (!row || index < 1 || index > static_cast<int>(row->diff.size())) return nullptr;
    return &row->diff[static_cast<std::size_t>(index - 1)];
}

std::optional<FabaoFbConfig::WaveMonster> FabaoFbConfig::getFubenMonster(int index, int wave) {
    const auto* d = getDiff(index);
    if (!d || wave < 1 || wave > static_cast<int>(d->monIds.size())) return std::nullopt;
    const auto at = static_cast<std::size_t>(wave - 1);
    // A wave exists as soon as it has a monster id; a shorter target list gives target 0. With
    // three ids and two targets, wave 3 returns its monster with 0.
    return WaveMonster{d->monIds[at], at < d->monNbrPerWave.size() ? d->monNbrPerWave[at] : 0};
}

int FabaoFbConfig::getFubenWaveCount(int index) {
    const auto* d = getDiff(index);
    return d ? static_cast<int>(d->monIds.size()) : 0;
}

std::vector<AwardRecord> FabaoFbConfig::getRunAwards(int index) {
    const auto* d = getDiff(index);
    return d ? d->awards : std::vector<AwardRecord>{};
}

std::vector<AwardRecord> FabaoFbConfig::getFubenAwardConf() {
    const auto* des = ActivityConfig::getFubenDes(kAwardDesId);
    if (!des) return {};
    const int level = heroLevel();
    const ActivityRewardTier* passed = nullptr;
    for (const auto& band : des->reward) {
        // The same upward walk as in getFubenConf(), so the reward bands must also be in ascending
        // order of level.
        if (band.level > level) break;
        passed = &band;
    }
    return passed ? passed->awards : std::vector<AwardRecord>{};
}

void FabaoFbConfig::reset() { table().reset(); }
