/*
 * Reads the world-level table through a LazyTable that fillTable populates; the getters all go
 * through loaded(), and reload() resets that same table. Faulty content is logged and left out
 * instead of failing the load.
 */
#include "gamecore/systems/main/config/WorldLevelGeneralConf.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

struct Table {
    std::optional<int> minLevel;
    std::vector<WorldLevelGeneralConf::Row> rows;
};

// The two parts are independent: a missing minLevel is logged, yet the rows are still read, and
// missing rows leave a minLevel already read in place.
void fillTable(Table& t, const nlohmann::json& conf) {
    t.minLevel = tablefile::int32(conf, "minLevel");
    if (!t.minLevel) Log::logError("WorldLevelGeneralConf: no minLevel");
    const auto rows = conf.find("WorldLevelConf");
    if (rows == conf.end() || !rows->is_array()) {
        Log::logError("WorldLevelGeneralConf: no WorldLevelConf rows");
        return;
    }
    for (const auto& row : *rows) {
        const auto quality = row.is_object() ? tablefile::int32(row, "expBuffQuality") : std::nullopt;
        const auto decs = row.is_object() ? tablefile::text(row, "decs") : std::nullopt;
        // A faulty row is dropped, not replaced by a blank one, so later rows move up and an index
        // into the result may differ from the position in the file.
        if (!quality || !decs) {
            Log::logError("WorldLevelGeneralConf: a row without expBuffQuality or decs is skipped");
            continue;
        }
        t.rows.push_back({*quality, *decs});
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(WorldLevelGeneralConf::kFile, "WorldLevelGeneralConf:", fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

}  // namespace

std::optional<int> WorldLevelGeneralConf::minLevel() { return loaded().minLevel; }

const std::vector<WorldLevelGeneralConf::Row>& WorldLevelGeneralConf::WorldLevelConf() { return loaded().rows; }

void WorldLevelGeneralConf::reload() { table().reset(); }
