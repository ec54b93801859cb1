/*
 * Answers mask and offset questions about mounts from a JSON table that the first question loads
 * into a process-wide cache. Each public getter goes through table(), which parses the file if the
 * cache is empty, and then looks up its id in one of two maps. Rows are checked one by one, so a
 * bad one costs only itself. reload() empties the cache, and the next getter reads the file again.
 */
#include "outside/MountsConfig.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "common/Log.h"
#include "common/ResourcePaths.h"

namespace {

constexpr const char* kOwner = "MountsConfig:";

struct MountRow {
    bool needMask = false;
    bool childNeedMask = false;
    std::optional<int> offset;
};

struct Table {
    std::map<int, MountRow> mounts;
    // An id can be present with no offset, when its row lacks a usable one; lookups answer nothing
    // either way.
    std::map<int, std::optional<int>> flyingOffsets;
};

// The one cache that table() fills and reload() empties; an empty optional means not read yet,
// unlike a loaded table without rows.
std::optional<Table>& cached() {
    static std::optional<Table> table;
    return table;
}

std::optional<nlohmann::json> readTable() {
    const auto path = ResourcePaths::resolve(MountsConfig::kFile);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in) {
        Log::logError(kOwner, "cannot read", MountsConfig::kFile);
        return std::nullopt;
    }
    // The false argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and is logged below.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::logError(kOwner, MountsConfig::kFile, "is not a JSON object");
        return std::nullopt;
    }
    return json;
}

std::optional<int> whole(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<std::int64_t>();
    // The range is checked in 64 bits before narrowing: 100000 passes, 100001 counts as absent.
    if (v < -100000 || v > 100000) return std::nullopt;
    return static_cast<int>(v);
}

// Only a non-zero integer sets the flag; a JSON true is not an integer and reads as false.
bool flag(const nlohmann::json& row, const char* key) {
    return whole(row, key).value_or(0) != 0;
}

// Row keys are decimal ids.
std::optional<int> idOf(const std::string& key) {
    // Nine digits at most keep stoi within int: 999999999 fits, while a ten-digit key could throw.
    // A minus sign is refused too.
    if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos || key.size() > 9) return std::nullopt;
    return std::stoi(key);
}

// Calls fn(id, row) for every row of the object under the key.
template <typename Fn>
void eachRow(const nlohmann::json& json, const char* key, Fn fn) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return;
    for (const auto& [idKey, row] : it->items()) {
        const auto id = idOf(idKey);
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
    // Filled before the read, so a missing or broken file leaves an empty table and is logged
    // once, not at every question.
    t.emplace();
    auto json = readTable();
    if (!json) return *t;
    eachRow(*json, "mounts", [&](int id, const nlohmann::json& row) {
        MountRow r;
        r.needMask = flag(row, "needMask");
        r.childNeedMask = flag(row, "childNeedMask");
        r.offset = whole(row, "offset");
        t->mounts[id] = r;
    });
    eachRow(*json, "flyingMounts",
            [&](int id, const nlohmann::json& row) { t->flyingOffsets[id] = whole(row, "offset"); });
    return *t;
}

// The pointer leads into the cached map and is valid only until reload(); callers here use it at
// once.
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
