#include "gamecore/systems/fabao/config/FabaoConfig.h"

#include <map>

#include "common/Log.h"
#include "gamecore/config/TableFile.h"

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
        if (!id || !path || path->empty() || path->find_first_of("/\\") != std::string::npos || *path == "..") {
            Log::logError(kOwner, "fabaoSkill row", idKey, "is invalid");
            continue;
        }
        (*paths)[*id] = std::move(*path);
    }
    return *paths;
}

}  // namespace

std::optional<std::string> FabaoConfig::getFabaoSkillPath(int skillId) {
    const auto& paths = skillPaths();
    auto it = paths.find(skillId);
    if (it == paths.end()) return std::nullopt;
    return it->second;
}

void FabaoConfig::reload() {
    cached().reset();
}
