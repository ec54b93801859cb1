#include "gamecore/systems/ancient/config/AncientConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "common/Log.h"
#include "common/ResourcePaths.h"

namespace {

struct Table {
    bool loaded = false;
    std::vector<AncientConfig::ArtifactRow> rows;
};

Table& table() {
    static Table t;
    return t;
}

std::optional<nlohmann::json> readList(const char* relative) {
    auto path = ResourcePaths::resolve(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Log::logError("AncientConfig: cannot read", relative);
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        Log::logError("AncientConfig:", relative, "is not a JSON list");
        return std::nullopt;
    }
    return json;
}

void load() {
    auto& t = table();
    if (t.loaded) return;
    t.loaded = true;
    auto list = readList(AncientConfig::kArtifactsFile);
    if (!list) return;
    std::size_t position = 0;
    for (const auto& row : *list) {
        ++position;
        const auto id = row.is_object() ? row.find("id") : row.end();
        if (id == row.end() || !id->is_number_integer() || id->get<std::int64_t>() < 1 ||
            id->get<std::int64_t>() > 0xFFFF) {
            Log::logError("AncientConfig: ArtifactsConf row", position, "has no artifact id of 1 to 65535");
            continue;
        }
        AncientConfig::ArtifactRow out;
        out.id = static_cast<int>(id->get<std::int64_t>());
        if (auto name = row.find("name"); name != row.end() && name->is_string()) out.name = name->get<std::string>();
        t.rows.push_back(std::move(out));
    }
}

}  // namespace

const std::vector<AncientConfig::ArtifactRow>& AncientConfig::getArtifactsConf() {
    load();
    return table().rows;
}

void AncientConfig::reload() {
    table() = Table{};
}
