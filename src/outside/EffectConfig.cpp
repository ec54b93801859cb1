/*
 * Loads the effect table from JSON on the first lookup and serves later lookups from a cached map.
 * Each row is checked on its own: a bad one is logged and skipped while the rest still load.
 * reload() drops the map, and the next lookup builds it again.
 */
#include "outside/EffectConfig.h"

#include <charconv>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "common/Log.h"
#include "common/ResourcePaths.h"

namespace {

constexpr const char* kOwner = "EffectConfig:";

// The outer optional tells a table not yet read from one that was read and came out empty.
std::optional<std::map<int, EffectConfig::Row>>& cached() {
    static std::optional<std::map<int, EffectConfig::Row>> table;
    return table;
}

// Row keys are plain decimal ids.
std::optional<int> idOf(std::string_view key) {
    int id = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be consumed: "12" gives 12, while "12a" and an empty key give nothing.
    if (ec != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
    return id;
}

std::optional<std::string> text(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return std::nullopt;
    return it->get<std::string>();
}

std::map<int, EffectConfig::Row> readTable() {
    std::map<int, EffectConfig::Row> rows;
    const auto path = ResourcePaths::resolve(EffectConfig::kFile);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in) {
        Log::logError(kOwner, "cannot read", EffectConfig::kFile);
        return rows;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the check
    // below turns into an empty table.
    auto json = nlohmann::json::parse(in, nullptr, false);
    auto effects = json.is_object() ? json.find("effects") : json.end();
    if (json.is_discarded() || !json.is_object() || effects == json.end() || !effects->is_object()) {
        Log::logError(kOwner, EffectConfig::kFile, "has no \"effects\" object");
        return rows;
    }
    for (const auto& [key, row] : effects->items()) {
        const auto id = idOf(key);
        auto sheet = row.is_object() ? text(row, "path") : std::nullopt;
        auto actions = row.is_object() ? text(row, "json") : std::nullopt;
        if (!id || !sheet || !actions) {
            Log::logError(kOwner, "row", key, "needs a numeric id, a \"path\" and a \"json\"");
            continue;
        }
        // Keys that parse to the same number, such as "7" and "07", share one entry, and the one
        // visited last stays.
        rows[*id] = EffectConfig::Row{std::move(*sheet), std::move(*actions)};
    }
    return rows;
}

}  // namespace

std::optional<EffectConfig::Row> EffectConfig::get_effect_by_id(int effectId) {
    auto& rows = cached();
    // A failed read is cached as an empty table too, so it is logged once and not retried until
    // reload().
    if (!rows) rows = readTable();
    auto it = rows->find(effectId);
    if (it == rows->end()) return std::nullopt;
    return it->second;
}

void EffectConfig::reload() {
    cached().reset();
}
