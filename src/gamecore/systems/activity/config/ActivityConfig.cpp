#include "gamecore/systems/activity/config/ActivityConfig.h"

#include <map>
#include <string>

#include "config/TableFile.h"

namespace {

struct Table {
    bool loaded = false;
    std::map<int, int> limits;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

std::optional<int> ActivityConfig::weekdaysLimit(int activityId) {
    auto& t = table();
    if (!t.loaded) {
        t.loaded = true;
        if (auto file = tablefile::readObject(kFile, "ActivityConfig:")) {
            for (const auto& [key, row] : file->items()) {
                auto id = tablefile::parseKey(key);
                auto limit = tablefile::int32(row, "weekdaysLimit");
                if (id && limit) t.limits[*id] = *limit;
            }
        }
    }
    auto it = t.limits.find(activityId);
    if (it == t.limits.end()) return std::nullopt;
    return it->second;
}

void ActivityConfig::reload() {
    table() = Table{};
}
