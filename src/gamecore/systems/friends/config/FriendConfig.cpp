#include "gamecore/systems/friends/config/FriendConfig.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

using nlohmann::json;

struct Table {
    bool loaded = false;
    std::vector<FriendConfig::FriendLevel> levels;
};

Table& table() {
    static Table t;
    return t;
}

// A bonus value: a number, or a decimal text as the table writes it.
std::optional<double> valueOf(const json& attr) {
    if (auto n = tablefile::number(attr, "value")) return n;
    auto text = tablefile::text(attr, "value");
    if (!text || text->empty()) return std::nullopt;
    double v = 0.0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

void load() {
    auto& t = table();
    if (t.loaded) return;
    t.loaded = true;
    auto file = tablefile::readObject(FriendConfig::kFile, "FriendConfig:");
    if (!file) return;
    auto list = file->find("friendlevel");
    if (list == file->end() || !list->is_array()) {
        Log::logError("FriendConfig: the table has no list friendlevel");
        return;
    }
    for (const auto& row : *list) {
        auto level = tablefile::int32(row, "level");
        auto need = tablefile::integer(row, "needHaoyoudu");
        if (!level || !need) {
            Log::logError("FriendConfig: a friendlevel row without level and needHaoyoudu is left out");
            continue;
        }
        FriendConfig::FriendLevel r{*level, *need, {}};
        auto attrs = row.find("teamAddAttrs");
        if (attrs != row.end() && attrs->is_array()) {
            for (const auto& a : *attrs) {
                auto type = tablefile::int32(a, "type");
                auto value = valueOf(a);
                if (!type || !value) {
                    Log::logError("FriendConfig: a team bonus of level", *level, "is not a type and a number");
                    continue;
                }
                r.teamAddAttrs.push_back({*type, *value});
            }
        }
        t.levels.push_back(std::move(r));
    }
}

}  // namespace

const std::vector<FriendConfig::FriendLevel>& FriendConfig::friendLevels() {
    load();
    return table().levels;
}

void FriendConfig::reload() {
    table() = Table{};
}
