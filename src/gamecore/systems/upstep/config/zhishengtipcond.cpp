#include "gamecore/systems/upstep/config/zhishengtipcond.h"

#include <map>

#include "config/TableFile.h"

namespace {

std::optional<std::map<int, int>>& cached() {
    static std::optional<std::map<int, int>> table;
    return table;
}

const std::map<int, int>& table() {
    auto& t = cached();
    if (t) return *t;
    t.emplace();
    const auto json = tablefile::readObject(zhishengtipcond::kFile, "zhishengtipcond:");
    if (!json) return *t;
    for (const auto& [key, row] : json->items()) {
        const auto line = tablefile::parseKey(key);
        const auto day = row.is_object() ? tablefile::int32(row, "day") : std::nullopt;
        if (line && day) (*t)[*line] = *day;
    }
    return *t;
}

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
