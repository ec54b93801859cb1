/*
 * Reads the preview rows from JSON through a lazy table and leads from feature id to row in two
 * steps: levelReward gives a number from 1, and row turns it into a pointer into the cached
 * vector.
 */
#include "gamecore/systems/systemtrailer/systemstart.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

void fillCached(std::vector<systemstart::Row>& rows) {
    const auto json = tablefile::readList(systemstart::kFile, "systemstart:");
    if (!json) return;
    for (const auto& entry : *json) {
        systemstart::Row r;
        // An entry that is not an object still adds a blank row, since dropping it would shift the
        // number of each later row.
        if (entry.is_object()) {
            r.fight = tablefile::integer(entry, "fight").value_or(0);
            r.said = tablefile::text(entry, "said").value_or("");
            r.items = tablefile::awards(entry, "items");
        }
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<systemstart::Row>>& cached() {
    static LazyTable<std::vector<systemstart::Row>> t(fillCached);
    return t;
}

const std::vector<systemstart::Row>& rows() { return cached().get(); }

}  // namespace

std::optional<int> systemstart::levelReward(int sysID) {
    for (std::size_t i = 0; i < systemReward.size(); ++i) {
        // Id 42 stands at index 10 and gives 11. Id 0 is a real feature (row 5), so a miss needs
        // nullopt.
        if (systemReward[i] == sysID) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

const systemstart::Row* systemstart::row(int number) {
    const auto& all = rows();
    if (number < 1 || number > static_cast<int>(all.size())) {
        Log::logError("systemstart: no row", number);
        return nullptr;
    }
    return &all[static_cast<std::size_t>(number - 1)];
}

void systemstart::reload() {
    cached().reset();
}
