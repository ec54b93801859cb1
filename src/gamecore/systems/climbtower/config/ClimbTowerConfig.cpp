/*
 * Turns the tower's JSON table into a vector of floors and answers lookups by floor number,
 * counted from 1. Every read goes through the one lazy table, and floor lookups share the range
 * check in floor(), which also keeps the record of misses. The pointer floor() returns points into
 * that vector, so it must not be kept across reload().
 */
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"

#include <set>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "ClimbTowerConfig:";

struct Table {
    std::vector<ClimbTowerConfig::Floor> floors;
    int openLevel = 0;
    int tipTime = 0;
    int fbid = 4;
    std::set<int> missed;
};

void fillTable(Table& t, const nlohmann::json& conf) {
    t.tipTime = tablefile::int32(conf, "tipTime").value_or(0);
    t.openLevel = tablefile::int32(conf, "opneLevel").value_or(0);
    t.fbid = tablefile::int32(conf, "fbid").value_or(4);
    const auto scenes = conf.find("scenes");
    // The three values above are already stored, so they survive a table without floors; the total
    // is then 0 and every floor lookup misses.
    if (scenes == conf.end() || !scenes->is_array()) {
        Log::logError(kOwner, "no floors");
        return;
    }
    for (const auto& row : *scenes) {
        ClimbTowerConfig::Floor f;
        // A bad row still takes its place as an empty floor. If row 3 is not an object, row 4
        // stays floor 4 instead of sliding down to 3.
        if (!row.is_object()) {
            Log::logError(kOwner, "floor", t.floors.size() + 1, "is not an object");
            t.floors.push_back(f);
            continue;
        }
        f.awards = tablefile::awards(row, "awards");
        f.extraAwards = tablefile::awards(row, "extraAwards");
        f.fightNum = tablefile::integer(row, "fightNum").value_or(0);
        if (const auto monsters = row.find("monsters"); monsters != row.end() && monsters->is_array()) {
            for (const auto& m : *monsters) {
                if (!m.is_object()) continue;
                f.monsters.push_back({tablefile::int32(m, "mid").value_or(0), tablefile::int32(m, "count").value_or(0)});
            }
        }
        t.floors.push_back(std::move(f));
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(ClimbTowerConfig::kFile, kOwner, fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

}  // namespace

const ClimbTowerConfig::Floor* ClimbTowerConfig::floor(int level) {
    const auto& floors = loaded().floors;
    if (level >= 1 && level <= static_cast<int>(floors.size())) return &floors[static_cast<std::size_t>(level - 1)];
    // insert() reports true just for a number not yet in the set, which is what limits the log to
    // one line per floor. The set is changed here, so the table is taken directly and not through
    // the const loaded().
    if (table().get().missed.insert(level).second) Log::logError(kOwner, "the table has no floor", level);
    return nullptr;
}

int ClimbTowerConfig::getTotalLevel() {
    return static_cast<int>(loaded().floors.size());
}

std::optional<std::int64_t> ClimbTowerConfig::getCommandFightValue(int level) {
    // Checked before floor() so that asking past the top is not logged as a miss: with 50 floors,
    // a hero on floor 50 asks for 51 and simply gets nothing.
    if (level < 1 || level > getTotalLevel()) return std::nullopt;
    return floor(level)->fightNum;
}

std::vector<AwardRecord> ClimbTowerConfig::getFirstAward(int level) {
    const auto* f = floor(level);
    return f ? f->extraAwards : std::vector<AwardRecord>{};
}

std::vector<AwardRecord> ClimbTowerConfig::getDailyAward(int level) {
    const auto* f = floor(level);
    return f ? f->awards : std::vector<AwardRecord>{};
}

std::optional<int> ClimbTowerConfig::getMonsterId(int level) {
    const auto* f = floor(level);
    // front() on an empty vector is undefined, so a floor without monsters has to leave here.
    if (!f || f->monsters.empty()) return std::nullopt;
    return f->monsters.front().mid;
}

int ClimbTowerConfig::getOpenLevel() {
    return loaded().openLevel;
}

int ClimbTowerConfig::getTipTime() {
    return loaded().tipTime;
}

int ClimbTowerConfig::getFbId() {
    return loaded().fbid;
}

void ClimbTowerConfig::reload() {
    table().reset();
}
