/*
 * Answers which day belongs to a line from a map that fillCached builds out of a JSON file and
 * that is kept until reload resets it.
 */
#include "gamecore/systems/upstep/config/zhishengtipcond.h"

#include <map>

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

// A row counts only with a numeric key and an integer day; others are skipped one by one. Without
// a readable file nothing is added.
void fillCached(std::map<int, int>& t) {
    const auto json = tablefile::readObject(zhishengtipcond::kFile, "zhishengtipcond:");
    if (!json) return;
    for (const auto& [key, row] : json->items()) {
        const auto line = tablefile::parseKey(key);
        const auto day = row.is_object() ? tablefile::int32(row, "day") : std::nullopt;
        if (line && day) t[*line] = *day;
    }
}

LazyTable<std::map<int, int>>& cached() {
    static LazyTable<std::map<int, int>> t(fillCached);
    return t;
}

const std::map<int, int>& table() { return cached().get(); }

}  // namespace

std::optional<int> zhishengtipcond::openDay(int line) {
    const auto& t = table();
    auto it = t.find(line);
    if (it == t.end()) return std::nullopt;
    return it->second;
}

void zhishengtipcond::reload() {
    cached().reset();
}
