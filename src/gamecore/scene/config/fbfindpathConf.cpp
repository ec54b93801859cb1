/*
 * Maps a dungeon id to its tile points, read from a JSON object keyed by id. Lookups go through
 * loaded() to one shared table that fillTable() fills and reload() resets.
 */
#include "gamecore/scene/config/fbfindpathConf.h"

#include <map>
#include <optional>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "fbfindpathConf:";

using Table = std::map<int, std::vector<TilePos>>;

void fillTable(Table& t) {
    auto json = tablefile::readObject(fbfindpathConf::kFile, kOwner);
    // The table then stays empty, and getPoints() gives nullptr for every id.
    if (!json) return;
    for (const auto& [key, points] : json->items()) {
        auto id = tablefile::parseKey(key);
        if (!id || !points.is_array()) {
            Log::logError(kOwner, "entry", key, "is not a dungeon id with a list of points; left out");
            continue;
        }
        // Made before the points are checked, so a dungeon whose points are all left out still has
        // an entry: getPoints() then returns an empty list, not nullptr.
        auto& list = t[*id];
        for (std::size_t i = 0; i < points.size(); ++i) {
            auto x = tablefile::int32(points[i], "x");
            auto y = tablefile::int32(points[i], "y");
            if (!x || !y) {
                Log::logError(kOwner, "dungeon", *id, "point", i + 1, "has no x or y; left out");
                continue;
            }
            list.push_back(TilePos{*x, *y});
        }
    }
}

LazyTable<Table>& table() {
    static LazyTable<Table> t(fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

}  // namespace

const std::vector<TilePos>* fbfindpathConf::getPoints(int fbId) {
    const auto& t = loaded();
    auto it = t.find(fbId);
    return it == t.end() ? nullptr : &it->second;
}

void fbfindpathConf::reload() {
    table().reset();
}
