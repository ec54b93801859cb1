#include "gamecore/systems/fuben/config/FuBenConfig.h"

#include <set>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "FuBenConfig:";

struct Table {
    bool loaded = false;
    std::vector<FuBenRow> rows;
    std::set<int> reported;
};

Table& table() {
    static Table t;
    return t;
}

Table& loaded() {
    auto& t = table();
    if (t.loaded) return t;
    t.loaded = true;
    auto json = tablefile::readList(FuBenConfig::kFile, kOwner);
    if (!json) return t;
    for (std::size_t i = 0; i < json->size(); ++i) {
        const auto& row = (*json)[i];
        auto id = tablefile::int32(row, "fbid");
        if (!id) {
            Log::logError(kOwner, "row", i + 1, "has no fbid");
            continue;
        }
        t.rows.push_back(
            FuBenRow{*id, tablefile::text(row, "fbname").value_or(""), tablefile::text(row, "fbDesc").value_or("")});
    }
    return t;
}

}  // namespace

const FuBenRow* FuBenConfig::getRow(int fbId) {
    auto& t = loaded();
    for (const auto& row : t.rows) {
        if (row.fbid == fbId) return &row;
    }
    if (t.reported.insert(fbId).second) Log::logWarn(kOwner, "no dungeon row for fbid", fbId);
    return nullptr;
}

const std::vector<FuBenRow>& FuBenConfig::rows() {
    return loaded().rows;
}

void FuBenConfig::reload() {
    table() = Table{};
}
