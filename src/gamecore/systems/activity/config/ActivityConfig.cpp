#include "gamecore/systems/activity/config/ActivityConfig.h"

#include <map>

#include "config/TableFile.h"

namespace {

struct Table {
    bool loaded = false;
    std::map<int, ActivityConfig::Hours> hours;
};

Table& table() {
    static Table t;
    return t;
}

std::optional<std::string> firstText(const nlohmann::json& row, const char* key) {
    const auto list = row.find(key);
    if (list == row.end() || !list->is_array() || list->empty() || !list->front().is_string()) return std::nullopt;
    return list->front().get<std::string>();
}

}  // namespace

std::optional<ActivityConfig::Hours> ActivityConfig::firstHours(int id) {
    auto& t = table();
    if (!t.loaded) {
        t.loaded = true;
        if (auto json = tablefile::readObject(kFile, "ActivityConfig:")) {
            for (const auto& [key, row] : json->items()) {
                const auto rowId = tablefile::parseKey(key);
                if (!rowId || !row.is_object()) continue;
                auto start = firstText(row, "starttimes");
                auto end = firstText(row, "endtimes");
                if (start && end) t.hours[*rowId] = Hours{*start, *end};
            }
        }
    }
    const auto it = t.hours.find(id);
    if (it == t.hours.end()) return std::nullopt;
    return it->second;
}

void ActivityConfig::reload() {
    table() = Table{};
}
