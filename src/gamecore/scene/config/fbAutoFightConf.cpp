/*
 * Answers whether a dungeon id is on a JSON list by scanning the loaded ids; both lookups go
 * through one shared table, which reload() resets.
 */
#include "gamecore/scene/config/fbAutoFightConf.h"

#include <algorithm>
#include <cstdint>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "fbAutoFightConf:";

void fill(std::vector<int>& ids, const nlohmann::json& json) {
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto& item = json[i];
        // The type test comes first, as get() throws on a string or object. Reading 64 bits lets
        // 3000000000 be seen as too large instead of being narrowed to int.
        if (!item.is_number_integer() || item.get<std::int64_t>() < INT32_MIN || item.get<std::int64_t>() > INT32_MAX) {
            Log::logError(kOwner, "entry", i + 1, "is not a dungeon id; left out");
            continue;
        }
        ids.push_back(item.get<int>());
    }
}

LazyTable<std::vector<int>>& table() {
    static auto t = LazyTable<std::vector<int>>::list(fbAutoFightConf::kFile, kOwner, fill);
    return t;
}

}  // namespace

const std::vector<int>& fbAutoFightConf::ids() {
    return table().get();
}

bool fbAutoFightConf::isAutoFight(int fbId) {
    const auto& list = ids();
    return std::find(list.begin(), list.end(), fbId) != list.end();
}

void fbAutoFightConf::reload() {
    table().reset();
}
