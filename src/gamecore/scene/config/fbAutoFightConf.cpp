#include "gamecore/scene/config/fbAutoFightConf.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "fbAutoFightConf:";

std::optional<std::vector<int>>& table() {
    static std::optional<std::vector<int>> ids;
    return ids;
}

}  // namespace

const std::vector<int>& fbAutoFightConf::ids() {
    auto& ids = table();
    if (ids) return *ids;
    ids.emplace();
    auto json = tablefile::readList(kFile, kOwner);
    if (!json) return *ids;
    for (std::size_t i = 0; i < json->size(); ++i) {
        const auto& item = (*json)[i];
        if (!item.is_number_integer() || item.get<std::int64_t>() < INT32_MIN || item.get<std::int64_t>() > INT32_MAX) {
            Log::logError(kOwner, "entry", i + 1, "is not a dungeon id; left out");
            continue;
        }
        ids->push_back(item.get<int>());
    }
    return *ids;
}

bool fbAutoFightConf::isAutoFight(int fbId) {
    const auto& list = ids();
    return std::find(list.begin(), list.end(), fbId) != list.end();
}

void fbAutoFightConf::reload() {
    table().reset();
}
