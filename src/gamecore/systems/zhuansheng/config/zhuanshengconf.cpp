/*
 * Reads the table's first row on the first request and keeps the outcome in one function-local
 * cache that later calls answer from. reload() empties that cache, so the next firstRow() reads
 * the file again.
 */
#include "gamecore/systems/zhuansheng/config/zhuanshengconf.h"

#include "gamecore/config/TableFile.h"

namespace {

struct Cache {
    bool loaded = false;
    std::optional<zhuanshengconf::Row> first;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

const std::optional<zhuanshengconf::Row>& zhuanshengconf::firstRow() {
    auto& c = cache();
    if (c.loaded) return c.first;
    // Set before the read, so a missing or malformed table also counts as loaded and is not read
    // again until reload().
    c.loaded = true;
    const auto json = tablefile::readList(kFile, "zhuanshengconf:");
    if (!json || json->empty() || !(*json)[0].is_object()) return c.first;
    const auto& row = (*json)[0];
    Row r;
    r.titleId = tablefile::int32(row, "titleId").value_or(0);
    if (auto it = row.find("attrs"); it != row.end() && it->is_array()) {
        for (const auto& a : *it) {
            if (!a.is_object()) continue;
            const auto type = tablefile::int32(a, "type");
            const auto value = tablefile::number(a, "value");
            if (type && value) r.attrs.push_back({*type, *value});
        }
    }
    c.first = std::move(r);
    return c.first;
}

void zhuanshengconf::reload() {
    cache() = {};
}
