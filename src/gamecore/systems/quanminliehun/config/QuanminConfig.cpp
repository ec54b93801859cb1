/*
 * Reads the hunt's JSON table into one cached struct and answers the getters from it. The file is
 * parsed when a getter first needs the table, and again after reload has reset the cache. The list
 * getters hand out references into that cached struct, so callers fetch them anew after a reload.
 */
#include "gamecore/systems/quanminliehun/config/QuanminConfig.h"

#include <optional>

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

struct Table {
    int expMaxLimit = 0;
    std::vector<QuanminExchangeRow> exchange;
    std::vector<int> clearItems;
};

void fillCache(Table& t) {
    const auto conf = tablefile::readObject(QuanminConfig::kConfFile, "QuanminConfig:");
    // Without a readable file the table keeps its defaults: cap 0 and two empty lists.
    if (!conf) return;
    t.expMaxLimit = tablefile::int32(*conf, "expMaxLimit").value_or(0);
    if (auto it = conf->find("clearItemTable"); it != conf->end() && it->is_array()) {
        for (const auto& v : *it) {
            // A value that is not an integer is dropped and later ones move up; the data window
            // takes its two materials by position.
            if (v.is_number_integer()) t.clearItems.push_back(v.get<int>());
        }
    }
    if (auto it = conf->find("exchangeConf"); it != conf->end() && it->is_array()) {
        for (const auto& r : *it) {
            if (!r.is_object()) continue;
            QuanminExchangeRow row;
            if (auto c = r.find("consumeTable"); c != r.end() && c->is_array()) {
                for (const auto& m : *c) {
                    if (!m.is_object()) continue;
                    row.consumeTable.push_back(
                        {tablefile::int32(m, "itemId").value_or(0), tablefile::int32(m, "count").value_or(0)});
                }
            }
            row.exchangeAwards = tablefile::awards(r, "exchangeAwards");
            row.timesLimit = tablefile::int32(r, "timesLimit").value_or(0);
            // The order of the rows matters: row 0 fills itemPanel_1 and is paired with the first
            // exchange count of the reply.
            t.exchange.push_back(std::move(row));
        }
    }
}

LazyTable<Table>& cache() {
    static LazyTable<Table> t(fillCache);
    return t;
}

const Table& table() { return cache().get(); }

}  // namespace

int QuanminConfig::getExpMaxLimit() { return table().expMaxLimit; }
const std::vector<QuanminExchangeRow>& QuanminConfig::getExchangeConf() { return table().exchange; }
const std::vector<int>& QuanminConfig::getClearItemTable() { return table().clearItems; }
void QuanminConfig::reload() { cache().reset(); }
