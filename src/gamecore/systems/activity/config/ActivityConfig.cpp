#include "gamecore/systems/activity/config/ActivityConfig.h"

#include <map>

#include "config/TableFile.h"

namespace {

struct Table {
    bool loaded = false;
    std::map<int, ActivityConfig::Hours> hours;
    std::map<int, int> limits;
};

std::optional<std::string> firstText(const nlohmann::json& row, const char* key) {
    const auto list = row.find(key);
    if (list == row.end() || !list->is_array() || list->empty() || !list->front().is_string()) return std::nullopt;
    return list->front().get<std::string>();
}

Table& state() {
    static Table t;
    return t;
}

const Table& table() {
    Table& t = state();
    if (!t.loaded) {
        t.loaded = true;
        if (auto json = tablefile::readObject(ActivityConfig::kFile, "ActivityConfig:")) {
            for (const auto& [key, row] : json->items()) {
                const auto rowId = tablefile::parseKey(key);
                if (!rowId || !row.is_object()) continue;
                auto start = firstText(row, "starttimes");
                auto end = firstText(row, "endtimes");
                if (start && end) t.hours[*rowId] = ActivityConfig::Hours{*start, *end};
                if (auto limit = tablefile::int32(row, "weekdaysLimit")) t.limits[*rowId] = *limit;
            }
        }
    }
    return t;
}

}  // namespace

std::optional<ActivityConfig::Hours> ActivityConfig::firstHours(int id) {
    const auto& hours = table().hours;
    const auto it = hours.find(id);
    if (it == hours.end()) return std::nullopt;
    return it->second;
}

std::optional<int> ActivityConfig::weekdaysLimit(int activityId) {
    const auto& limits = table().limits;
    const auto it = limits.find(activityId);
    if (it == limits.end()) return std::nullopt;
    return it->second;
}

void ActivityConfig::reload() {
    state() = Table{};
}
