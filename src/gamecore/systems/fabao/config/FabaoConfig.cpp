#include "gamecore/systems/fabao/config/FabaoConfig.h"

#include <map>

#include "common/Log.h"
#include "config/TableFile.h"
#include "engine/render/ResourceFiles.h"

namespace {

constexpr const char* kOwner = "FabaoConfig:";

std::optional<std::map<int, std::string>>& cached() {
    static std::optional<std::map<int, std::string>> paths;
    return paths;
}

const std::map<int, std::string>& skillPaths() {
    auto& paths = cached();
    if (paths) return *paths;
    paths.emplace();
    auto json = tablefile::readObject(FabaoConfig::kSkillFile, kOwner);
    if (!json) return *paths;
    for (const auto& [idKey, row] : json->items()) {
        const auto id = tablefile::parseKey(idKey);
        auto path = row.is_object() ? tablefile::text(row, "skillPath") : std::nullopt;
        // The name becomes part of a file path: only a plain file name is taken.
        if (!id || !path || !engine::ResourceFiles::isPlainName(*path)) {
            Log::logError(kOwner, "fabaoSkill row", idKey, "is invalid");
            continue;
        }
        (*paths)[*id] = std::move(*path);
    }
    return *paths;
}

std::optional<std::map<int, std::vector<FabaoConfig::SkillRow>>>& cachedRows() {
    static std::optional<std::map<int, std::vector<FabaoConfig::SkillRow>>> rows;
    return rows;
}

const std::map<int, std::vector<FabaoConfig::SkillRow>>& skillRows() {
    auto& rows = cachedRows();
    if (rows) return *rows;
    rows.emplace();
    auto json = tablefile::readObject(FabaoConfig::kConfigFile, kOwner);
    if (!json) return *rows;
    for (const auto& [idKey, row] : json->items()) {
        const auto id = tablefile::parseKey(idKey);
        auto skills = row.is_object() ? row.find("skills") : row.end();
        if (!id || !row.is_object() || skills == row.end() || !skills->is_array()) {
            Log::logError(kOwner, "fabaoConfig row", idKey, "is invalid");
            continue;
        }
        auto& out = (*rows)[*id];
        for (const auto& s : *skills) {
            const auto skillId = tablefile::int32(s, "skillId");
            if (!skillId) continue;
            out.push_back({*skillId, tablefile::int32(s, "skillLevel").value_or(1)});
        }
    }
    return *rows;
}

struct ListRow {
    int type = 1;
    int relateId = 0;
};

std::optional<std::map<int, ListRow>>& cachedList() {
    static std::optional<std::map<int, ListRow>> rows;
    return rows;
}

const std::map<int, ListRow>& listRows() {
    auto& rows = cachedList();
    if (rows) return *rows;
    rows.emplace();
    auto json = tablefile::readObject(FabaoConfig::kListFile, kOwner);
    if (!json) return *rows;
    for (const auto& [idKey, row] : json->items()) {
        const auto id = tablefile::parseKey(idKey);
        const auto type = row.is_object() ? tablefile::int32(row, "type") : std::nullopt;
        if (!id || !type || (*type != 1 && *type != 2)) {
            Log::logError(kOwner, "fabaoList row", idKey, "is invalid");
            continue;
        }
        (*rows)[*id] = {*type, tablefile::int32(row, "relateID").value_or(*id)};
    }
    return *rows;
}

}  // namespace

std::optional<int> FabaoConfig::getFabaoTypeById(int fabaoId) {
    const auto& rows = listRows();
    auto it = rows.find(fabaoId);
    if (it == rows.end()) return std::nullopt;
    return it->second.type;
}

std::optional<std::string> FabaoConfig::getPath(int fabaoId) {
    const auto& rows = listRows();
    auto it = rows.find(fabaoId);
    if (it == rows.end()) return std::nullopt;
    const int number = it->second.type == 2 ? it->second.relateId : fabaoId;
    return "ui/common_/fabao_icon/fabao_" + std::to_string(number) + ".png";
}

std::vector<FabaoConfig::SkillRow> FabaoConfig::getSkillConfig(int configId) {
    const auto& rows = skillRows();
    auto it = rows.find(configId);
    return it == rows.end() ? std::vector<SkillRow>{} : it->second;
}

std::optional<std::string> FabaoConfig::getFabaoSkillPath(int skillId) {
    const auto& paths = skillPaths();
    auto it = paths.find(skillId);
    if (it == paths.end()) return std::nullopt;
    return it->second;
}

void FabaoConfig::reload() {
    cached().reset();
    cachedRows().reset();
    cachedList().reset();
}
