/*
 * Turns the buff table file into typed rows keyed by buff id and answers lookups on them.
 * fillTable() converts the parsed file row by row, with levelOf() building each level, and the
 * lookups read the result through the shared table(). Missing fields become zero or empty text
 * instead of failing the row.
 */
#include "gamecore/config/BuffConfig.h"

#include <map>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

using nlohmann::json;

struct Table {
    std::map<int, BuffConfig::Row> rows;
};


// Null covers a non-object, a missing key and a value that is not an array, so callers need one
// check. The pointer refers into the given json and must not outlive it.
const json* listOf(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

BuffConfig::Level levelOf(const json& row) {
    BuffConfig::Level level;
    level.desc = tablefile::text(row, "desc").value_or("");
    level.interval = tablefile::int32(row, "interval").value_or(0);
    if (const json* attri = listOf(row, "attri")) {
        for (const auto& a : *attri) {
            level.attri.push_back({tablefile::int32(a, "type").value_or(0), tablefile::number(a, "value").value_or(0.0)});
        }
    }
    if (const json* effects = listOf(row, "effect")) {
        for (const auto& e : *effects) {
            level.effect.push_back({tablefile::number(e, "delay").value_or(0.0), tablefile::int32(e, "effectId").value_or(0),
                                    tablefile::int32(e, "type").value_or(0)});
        }
    }
    if (const json* status = listOf(row, "status")) {
        // The status list is set only when the row has one, so a level without the key stays
        // distinct from one with an empty list.
        std::vector<BuffConfig::Status> list;
        for (const auto& s : *status) {
            BuffConfig::Status st;
            st.type = tablefile::int32(s, "type").value_or(0);
            st.count = tablefile::int32(s, "count").value_or(0);
            static constexpr const char* kParams[] = {"param1", "param2", "param3", "param4", "param5"};
            // Driven by the size of param, so kParams needs at least as many names as param has
            // slots.
            for (std::size_t i = 0; i < st.param.size(); ++i) st.param[i] = tablefile::int32(s, kParams[i]).value_or(0);
            list.push_back(st);
        }
        level.status = std::move(list);
    }
    return level;
}

void fillTable(Table& t, const nlohmann::json& file) {
    for (const auto& [key, row] : file.items()) {
        auto id = tablefile::parseKey(key);
        const json* levels = listOf(row, "levels");
        // A bad row is logged and skipped while the rest still load; ids of zero or below and rows
        // without a levels array count as bad.
        if (!id || *id <= 0 || !levels) {
            Log::logError("BuffConfig: row", key, "is not a buff row");
            continue;
        }
        BuffConfig::Row r;
        r.id = *id;
        r.name = tablefile::text(row, "name").value_or("");
        r.icon = tablefile::int32(row, "icon").value_or(0);
        r.type = tablefile::int32(row, "type").value_or(0);
        r.showType = tablefile::int32(row, "showType").value_or(0);
        r.maxOverlay = tablefile::int32(row, "maxOverlay").value_or(0);
        // File order is kept because a level is later found by its position.
        for (const auto& level : *levels) r.levels.push_back(levelOf(level));
        t.rows[*id] = std::move(r);
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(BuffConfig::kFile, "BuffConfig:", fillTable);
    return t;
}

}  // namespace

// The result points into the table's own map, so it should not be held across reload().
const BuffConfig::Row* BuffConfig::getBuffConfig(int buffId) {
    const auto& rows = table().get().rows;
    auto it = rows.find(buffId);
    return it == rows.end() ? nullptr : &it->second;
}

bool BuffConfig::isStopControlBuff(int buffId, int level) {
    const Row* row = getBuffConfig(buffId);
    if (!row) {
        Log::logWarn("buff配置不存在", buffId);
        return false;
    }
    // Levels count from 1: with three levels, 1 reads index 0, while 0 and 4 answer false. The
    // sign is tested first, since a negative level would turn into a huge index in the cast.
    if (level < 1 || static_cast<std::size_t>(level) > row->levels.size()) return false;
    const auto& status = row->levels[static_cast<std::size_t>(level - 1)].status;
    if (!status) return false;
    for (const auto& s : *status) {
        // One matching status is enough, whatever the others are.
        if (s.type == TYPE_STOP_MOVE || s.type == TYPE_DIZZY) return true;
    }
    return false;
}

void BuffConfig::reload() {
    table().reset();
}
