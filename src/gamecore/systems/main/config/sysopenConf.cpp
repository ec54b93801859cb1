#include "gamecore/systems/main/config/sysopenConf.h"

#include <map>
#include <set>

#include "common/Log.h"
#include "gamecore/config/TableFile.h"

namespace {

struct Table {
    bool loaded = false;
    std::map<int, int> openLevels;
    std::set<int> reported;
};

Table& table() {
    static Table t;
    return t;
}

void load() {
    auto& t = table();
    if (t.loaded) return;
    t.loaded = true;
    auto rows = tablefile::readObject(sysopenConf::kFile, "sysopenConf:");
    if (!rows) return;
    for (const auto& [key, row] : rows->items()) {
        const auto id = tablefile::parseKey(key);
        const auto level = row.is_object() ? tablefile::int32(row, "OpenLevel") : std::nullopt;
        if (!id || !level) {
            Log::logError("sysopenConf: row", key, "has no feature id or no OpenLevel");
            continue;
        }
        t.openLevels[*id] = *level;
    }
}

}  // namespace

std::optional<int> sysopenConf::OpenLevel(int sysId) {
    load();
    auto& t = table();
    const auto it = t.openLevels.find(sysId);
    if (it != t.openLevels.end()) return it->second;
    if (t.reported.insert(sysId).second) Log::logError("sysopenConf: no row for feature", sysId);
    return std::nullopt;
}

void sysopenConf::reload() {
    table() = Table{};
}
