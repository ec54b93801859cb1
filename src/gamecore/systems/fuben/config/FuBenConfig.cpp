/*
 * Turns the dungeon list into FuBenRow records and finds them by id or by place in the file. Both
 * lookups scan the rows and return the first match. A miss is noted in a set kept inside the
 * table, which is how it gets logged only once. reload() resets the whole table, so it clears
 * those sets and ends the life of rows handed out earlier.
 */
#include "gamecore/systems/fuben/config/FuBenConfig.h"

#include <set>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "FuBenConfig:";

struct Table {
    std::vector<FuBenRow> rows;
    std::set<int> reported;
    std::set<int> reportedPositions;
};

void fillTable(Table& t, const nlohmann::json& json) {
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto& row = (json)[i];
        auto id = tablefile::int32(row, "fbid");
        if (!id) {
            Log::logError(kOwner, "row", i + 1, "has no fbid");
            continue;
        }
        FuBenRow parsed;
        parsed.fbid = *id;
        parsed.fbname = tablefile::text(row, "fbname").value_or("");
        parsed.fbDesc = tablefile::text(row, "fbDesc").value_or("");
        parsed.groupId = tablefile::int32(row, "groupId").value_or(0);
        parsed.minLevel = tablefile::int32(row, "minLevel").value_or(0);
        parsed.daycount = tablefile::int32(row, "daycount").value_or(0);
        parsed.fbTime = tablefile::int32(row, "fbTime").value_or(0);
        parsed.minPlayCount = tablefile::int32(row, "minPlayCount").value_or(0);
        parsed.maxPlayCount = tablefile::int32(row, "maxPlayCount").value_or(0);
        parsed.cache = tablefile::int32(row, "cache").value_or(0);
        // Scene entries that are not whole numbers are dropped one by one, so later ones move up
        // in sceneIds.
        if (const auto scenes = row.find("sceneIds"); scenes != row.end() && scenes->is_array()) {
            for (const auto& scene : *scenes) {
                if (scene.is_number_integer()) parsed.sceneIds.push_back(scene.get<int>());
            }
        }
        // The place comes from the file index, not from rows.size(): if the second of three rows
        // has no fbid, the third is stored at rows[1] but keeps position 3.
        parsed.position = static_cast<int>(i) + 1;
        t.rows.push_back(std::move(parsed));
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::list(FuBenConfig::kFile, kOwner, fillTable);
    return t;
}

// Not const, because a failed lookup records itself in the table.
Table& loaded() { return table().get(); }

}  // namespace

const FuBenRow* FuBenConfig::getRow(int fbId) {
    auto& t = loaded();
    for (const auto& row : t.rows) {
        if (row.fbid == fbId) return &row;
    }
    if (t.reported.insert(fbId).second) Log::logWarn(kOwner, "no dungeon row for fbid", fbId);
    return nullptr;
}

const FuBenRow* FuBenConfig::rowAt(int position) {
    auto& t = loaded();
    // Compares the stored position instead of indexing `rows`, since left-out rows make the two
    // differ.
    for (const auto& row : t.rows) {
        if (row.position == position) return &row;
    }
    if (t.reportedPositions.insert(position).second) Log::logWarn(kOwner, "no dungeon row at place", position);
    return nullptr;
}

std::optional<int> FuBenConfig::fbidAt(int position) {
    const FuBenRow* row = rowAt(position);
    if (!row) return std::nullopt;
    return row->fbid;
}

const std::vector<FuBenRow>& FuBenConfig::rows() {
    return loaded().rows;
}

void FuBenConfig::reload() {
    table().reset();
}
