#include "outside/MountsConfig.h"

#include <map>

#include "common/Log.h"
#include "gamecore/config/TableFile.h"

namespace {

constexpr const char* kOwner = "MountsConfig:";

struct MountRow {
    bool needMask = false;
    bool childNeedMask = false;
    std::optional<int> offset;
};

struct Table {
    std::map<int, MountRow> mounts;
    std::map<int, std::optional<int>> flyingOffsets;
};

std::optional<Table>& cached() {
    static std::optional<Table> table;
    return table;
}

// Calls fn(id, row) for every row of the object under the key.
template <typename Fn>
void eachRow(const nlohmann::json& json, const char* key, Fn fn) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return;
    for (const auto& [idKey, row] : it->items()) {
        const auto id = tablefile::parseKey(idKey);
        if (!id || !row.is_object()) {
            Log::logError(kOwner, key, "row", idKey, "is invalid");
            continue;
        }
        fn(*id, row);
    }
}

const Table& table() {
    auto& t = cached();
    if (t) return *t;
    t.emplace();
    auto json = tablefile::readObject(MountsConfig::kFile, kOwner);
    if (!json) return *t;
    eachRow(*json, "mounts", [&](int id, const nlohmann::json& row) {
        MountRow r;
        r.needMask = tablefile::flag(row, "needMask").value_or(false);
        r.childNeedMask = tablefile::flag(row, "childNeedMask").value_or(false);
        r.offset = tablefile::int32(row, "offset");
        t->mounts[id] = r;
    });
    eachRow(*json, "flyingMounts",
            [&](int id, const nlohmann::json& row) { t->flyingOffsets[id] = tablefile::int32(row, "offset"); });
    return *t;
}

const MountRow* mount(int id) {
    const auto& rows = table().mounts;
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

bool MountsConfig::getNeedMask(int mountModelId) {
    const auto* row = mount(mountModelId);
    return row && row->needMask;
}

std::optional<int> MountsConfig::getMountOffset(int mountModelId) {
    const auto* row = mount(mountModelId);
    return row ? row->offset : std::nullopt;
}

std::optional<int> MountsConfig::getFlyingMountOffset(int flyingMountId) {
    const auto& rows = table().flyingOffsets;
    auto it = rows.find(flyingMountId);
    return it == rows.end() ? std::nullopt : it->second;
}

bool MountsConfig::getChildMountNeedMask(int mountId) {
    const auto* row = mount(mountId);
    return row && row->childNeedMask;
}

void MountsConfig::reload() {
    cached().reset();
}
