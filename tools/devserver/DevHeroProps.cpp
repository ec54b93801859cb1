/*
 * Reads the hero level table once, on first use, and serves its rows by level. Level n sits at
 * index n - 1 and there is at least one row; the lookups rely on both.
 */
#include "tools/devserver/DevHeroProps.h"

#include <algorithm>
#include <vector>

#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

std::vector<HeroLevelRow> readRows() {
    std::vector<HeroLevelRow> rows;
    const auto table = readTable(kHeroLevelTableFile);
    if (table.is_array()) {
        for (const auto& r : table) {
            if (!r.is_object()) continue;
            HeroLevelRow row;
            row.level = r.value("level", 0);
            row.maxExp = r.value("maxExp", std::int64_t{0});
            row.maxHp = r.value("maxHp", std::int64_t{0});
            row.attack = r.value("attack", std::int64_t{0});
            row.defence = r.value("defence", std::int64_t{0});
            row.hit = r.value("hit", std::int64_t{0});
            row.tenacity = r.value("tenacity", std::int64_t{0});
            row.fightValue = r.value("fightValue", std::int64_t{0});
            // Keeps the levels unbroken from 1: of levels 1, 2, 4 in the file, 4 is dropped
            // because 3 is expected, and the top level is 2.
            if (row.level == static_cast<int>(rows.size()) + 1 && row.maxExp > 0 && row.maxHp > 0) rows.push_back(row);
        }
    }
    // An empty table would give the clamp in heroLevelRow an upper bound below its lower one.
    if (rows.empty()) rows.push_back(HeroLevelRow{1, 500, 1200, 120, 60, 100, 20, kBaseFightValue});
    return rows;
}

const std::vector<HeroLevelRow>& rows() {
    static const std::vector<HeroLevelRow> table = readRows();
    return table;
}

}  // namespace

const HeroLevelRow& heroLevelRow(int level) {
    const auto& table = rows();
    const int at = std::clamp(level, 1, static_cast<int>(table.size())) - 1;
    return table[static_cast<std::size_t>(at)];
}

int heroTopLevel() {
    return static_cast<int>(rows().size());
}

void applyLevelFigures(std::map<std::string, std::int64_t, std::less<>>& values, int level, std::int64_t exp) {
    // The row is clamped to the table, while the VIP level comes from the level as given: 35 gives
    // 3, 120 gives 10.
    const HeroLevelRow& row = heroLevelRow(level);
    values["maxHp"] = row.maxHp;
    values["hp"] = row.maxHp;
    values["attack"] = row.attack;
    values["defence"] = row.defence;
    values["hit"] = row.hit;
    values["tenacity"] = row.tenacity;
    values["fightValue"] = row.fightValue;
    values["maxExpL"] = row.maxExp;
    values["maxExpH"] = 0;
    // With maxExp 500, an exp of 700 becomes 500 and -5 becomes 0.
    values["expL"] = std::clamp<std::int64_t>(exp, 0, row.maxExp);
    values["expH"] = 0;
    // One VIP level per ten hero levels, up to 10.
    values["vip"] = std::min(level / 10, 10);
}

}  // namespace devserver
