/*
 * Reads the array table from its JSON file at first use and serves it by star count. Loading
 * happens once, and the other lookups go through getAllConf, so they all see the same rows.
 */
#include "gamecore/systems/god_spell/config/GodSpellConf.h"

#include "config/TableFile.h"

namespace {

std::vector<GodSpellConf::Row> loadArray() {
    std::vector<GodSpellConf::Row> out;
    auto list = tablefile::readList(GodSpellConf::kFile, "GodSpellConf:");
    // An unreadable file gives an empty table: the maximum star count is then 0 and row() finds
    // nothing.
    if (!list) return out;
    for (const auto& r : *list) {
        if (!r.is_object()) continue;
        GodSpellConf::Row row;
        // A missing number becomes 0 and the row is kept.
        row.showMonsterId = tablefile::int32(r, "showMonsterId").value_or(0);
        row.needItemId = tablefile::int32(r, "needItemId").value_or(0);
        row.needItemCnt = tablefile::int32(r, "needItemCnt").value_or(0);
        row.attrs = tablefile::attributes(r, "attrs");
        row.stage = tablefile::int32(r, "stage").value_or(0);
        row.fixedDamage = tablefile::integer(r, "fixedDamage").value_or(0);
        row.attackPower = tablefile::int32(r, "attackPower").value_or(0);
        row.callProbability = tablefile::int32(r, "callProbability").value_or(0);
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace

const std::vector<GodSpellConf::Row>& GodSpellConf::getAllConf() {
    static const std::vector<Row> rows = loadArray();
    return rows;
}

// Row 1 is all[0]. Zero stars have no row, so callers must expect null there as well as past the
// end.
const GodSpellConf::Row* GodSpellConf::row(int k) {
    const auto& all = getAllConf();
    if (k < 1 || k > static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<std::size_t>(k - 1)];
}

std::set<int> GodSpellConf::shownMonsters() {
    std::set<int> ids;
    for (const auto& r : getAllConf()) ids.insert(r.showMonsterId);
    return ids;
}
