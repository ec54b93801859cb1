/*
 * Loads the feature-open table and answers lookups by feature id. fillTable stores the rows and
 * collects the positions given by openIndex, and buildSequence then turns those into an ordered
 * list. The per-feature getters share rowOf, which turns an unknown id into an empty result.
 */
#include "gamecore/systems/main/config/sysopenConf.h"

#include <map>
#include <set>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

struct Row {
    int openLevel = 0;
    std::optional<int> openServerDay;
    std::string name;
};

struct Table {
    std::map<int, Row> rows;
    std::vector<sysopenConf::SequenceEntry> sequence;
    // Ids already logged as missing, so that a lookup repeated often does not flood the log.
    std::set<int> reported;
};


// With positions 1, 2 and 4 given, the sequence gets two entries and the log names position 3; the
// feature at 4 is left out. rows.at() cannot throw, because fillTable stores a row before it
// enters its id in byIndex.
void buildSequence(Table& t, const std::map<int, int>& byIndex) {
    // Positions run from 1 without gaps; a reader stops at the first hole.
    for (int pos = 1;; ++pos) {
        const auto it = byIndex.find(pos);
        if (it == byIndex.end()) break;
        t.sequence.push_back({it->second, t.rows.at(it->second).openLevel});
    }
    if (t.sequence.size() != byIndex.size())
        Log::logError("sysopenConf: the next-feature sequence stops at position", t.sequence.size() + 1);
}

void fillTable(Table& t, const nlohmann::json& rows) {
    std::map<int, int> byIndex;
    for (const auto& [key, row] : rows.items()) {
        const auto id = tablefile::parseKey(key);
        // A row that is not an object yields no level and is skipped below, so the later reads
        // deal with objects only.
        const auto level = row.is_object() ? tablefile::int32(row, "OpenLevel") : std::nullopt;
        if (!id || !level) {
            Log::logError("sysopenConf: row", key, "has no feature id or no OpenLevel");
            continue;
        }
        Row r{*level, tablefile::int32(row, "OpenServerDay"), tablefile::text(row, "sysName").value_or("")};
        // A day of 0 is stored as none, which leaves callers a single case for "no day condition".
        if (r.openServerDay == 0) r.openServerDay.reset();
        t.rows[*id] = std::move(r);
        const int index = tablefile::int32(row, "openIndex").value_or(0);
        if (index <= 0) continue;
        // emplace keeps the entry already there. Rows come in the key order of nlohmann::json,
        // which sorts keys as text, so "10" is met before "9" and wins a shared position.
        if (!byIndex.emplace(index, *id).second) Log::logError("sysopenConf: openIndex", index, "given twice");
    }
    buildSequence(t, byIndex);
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(sysopenConf::kFile, "sysopenConf:", fillTable);
    return t;
}

// The pointer leads into the loaded table, so the getters copy what they need at once and do not
// keep it past a reload(). insert().second is true only for an id not reported before.
const Row* rowOf(int sysId) {
    auto& t = table().get();
    const auto it = t.rows.find(sysId);
    if (it != t.rows.end()) return &it->second;
    if (t.reported.insert(sysId).second) Log::logError("sysopenConf: no row for feature", sysId);
    return nullptr;
}

}  // namespace

std::optional<int> sysopenConf::OpenLevel(int sysId) {
    const Row* r = rowOf(sysId);
    return r ? std::optional<int>(r->openLevel) : std::nullopt;
}

std::optional<int> sysopenConf::OpenServerDay(int sysId) {
    const Row* r = rowOf(sysId);
    return r ? r->openServerDay : std::nullopt;
}

std::optional<std::string> sysopenConf::sysName(int sysId) {
    const Row* r = rowOf(sysId);
    return r ? std::optional<std::string>(r->name) : std::nullopt;
}

const std::vector<sysopenConf::SequenceEntry>& sysopenConf::sequence() {
    return table().get().sequence;
}

void sysopenConf::reload() {
    table().reset();
}
