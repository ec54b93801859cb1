/*
 * Reads the stage list into one cache on first use and answers every lookup from it. Each accessor
 * goes through loaded(), and reload only empties the cache, so the next access reads the file
 * again. Row pointers lead into the cache and do not outlive a reload.
 */
#include "outside/zhuanshengconf.h"

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

struct Cache {
    bool loaded = false;
    std::optional<zhuanshengconf::Row> first;
    std::vector<zhuanshengconf::Row> rows;
};

Cache& cache() {
    static Cache c;
    return c;
}

zhuanshengconf::Row rowOf(const nlohmann::json& row, int position) {
    zhuanshengconf::Row r;
    // Falls back from `zsLv` to `level` to the place in the list, counted from 1: a third row with
    // neither is level 3.
    r.zsLv = tablefile::int32(row, "zsLv").value_or(tablefile::int32(row, "level").value_or(position));
    r.title = tablefile::text(row, "title").value_or("");
    r.titleId = tablefile::int32(row, "titleId").value_or(0);
    if (auto it = row.find("attrs"); it != row.end() && it->is_array()) {
        for (const auto& a : *it) {
            if (!a.is_object()) continue;
            const auto type = tablefile::int32(a, "type");
            const auto value = tablefile::number(a, "value");
            if (type && value) r.attrs.push_back({*type, *value});
        }
    }
    if (auto it = row.find("passiveSkill"); it != row.end() && it->is_array()) {
        for (const auto& p : *it) {
            if (auto id = p.is_object() ? tablefile::int32(p, "skillId") : std::nullopt) r.passiveSkill.push_back({*id});
        }
    }
    return r;
}

const Cache& loaded() {
    auto& c = cache();
    if (c.loaded) return c;
    // Set before reading, so a missing or broken file is not read again on every access.
    c.loaded = true;
    const auto json = tablefile::readList(zhuanshengconf::kFile, "zhuanshengconf:");
    if (!json) return c;
    int position = 0;
    for (const auto& row : *json) {
        // Skipped rows count too, which keeps the fallback level equal to the place in the file.
        ++position;
        if (!row.is_object()) {
            Log::logError("zhuanshengconf: row", position, "is not a stage");
            continue;
        }
        c.rows.push_back(rowOf(row, position));
    }
    // Tied to the list's first element: when that is not an object, `first` stays empty even if
    // later rows were read.
    if (!json->empty() && (*json)[0].is_object()) c.first = c.rows.front();
    return c;
}

}  // namespace

const std::optional<zhuanshengconf::Row>& zhuanshengconf::firstRow() {
    return loaded().first;
}

const std::vector<zhuanshengconf::Row>& zhuanshengconf::rows() {
    return loaded().rows;
}

const zhuanshengconf::Row* zhuanshengconf::byLevel(int zsLv) {
    for (const Row& row : rows()) {
        if (row.zsLv == zsLv) return &row;
    }
    return nullptr;
}

void zhuanshengconf::reload() {
    cache() = {};
}
