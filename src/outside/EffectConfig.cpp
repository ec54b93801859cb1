#include "outside/EffectConfig.h"

#include <map>

#include "common/Log.h"
#include "gamecore/config/TableFile.h"

namespace {

constexpr const char* kOwner = "EffectConfig:";

std::optional<std::map<int, EffectConfig::Row>>& cached() {
    static std::optional<std::map<int, EffectConfig::Row>> table;
    return table;
}

const std::map<int, EffectConfig::Row>& table() {
    auto& rows = cached();
    if (rows) return *rows;
    rows.emplace();
    auto json = tablefile::readObject(EffectConfig::kFile, kOwner);
    if (!json) return *rows;
    auto effects = json->find("effects");
    if (effects == json->end() || !effects->is_object()) {
        Log::logError(kOwner, EffectConfig::kFile, "has no \"effects\" object");
        return *rows;
    }
    for (const auto& [key, row] : effects->items()) {
        const auto id = tablefile::parseKey(key);
        auto path = row.is_object() ? tablefile::text(row, "path") : std::nullopt;
        auto actions = row.is_object() ? tablefile::text(row, "json") : std::nullopt;
        if (!id || !path || !actions || path->empty() || actions->empty()) {
            Log::logError(kOwner, "row", key, "needs an id, a \"path\" and a \"json\"");
            continue;
        }
        (*rows)[*id] = EffectConfig::Row{std::move(*path), std::move(*actions)};
    }
    return *rows;
}

}  // namespace

std::optional<EffectConfig::Row> EffectConfig::get_effect_by_id(int effectId) {
    const auto& rows = table();
    auto it = rows.find(effectId);
    if (it == rows.end()) return std::nullopt;
    return it->second;
}

void EffectConfig::reload() {
    cached().reset();
}
