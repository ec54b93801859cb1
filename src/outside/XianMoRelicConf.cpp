/*
 * Reads the relic table on first use and answers every lookup from that one cached copy until
 * reset() drops it. Rows that do not fit are skipped one by one, so a bad entry does not cost the
 * rest of the table.
 */
#include "outside/XianMoRelicConf.h"

#include <string>

#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "XianMoRelicConf:";

struct Data {
    std::vector<XianMoRelicConf::Boss> bosses;
    std::vector<std::pair<int, XianMoRelicConf::BossConf>> confs;
    int maxTask = 0;
};

// A table that cannot be read gives empty data, which is cached too: the file is not tried again
// before reset().
Data read() {
    Data d;
    const auto table = tablefile::readObject(XianMoRelicConf::kTableFile, kOwner);
    if (!table) return d;
    if (auto it = table->find("bosses"); it != table->end() && it->is_array()) {
        for (const auto& row : *it) {
            const auto id = tablefile::int32(row, "bossId");
            if (!id) continue;
            d.bosses.push_back(
                {*id, tablefile::int32(row, "posX").value_or(0), tablefile::int32(row, "posY").value_or(0)});
        }
    }
    if (auto it = table->find("killerAwards"); it != table->end() && it->is_object()) {
        for (const auto& [key, list] : it->items()) {
            const auto id = tablefile::parseKey(key);
            if (!id || !list.is_array()) continue;
            XianMoRelicConf::BossConf conf;
            for (const auto& award : list) {
                // Drops the malformed award only: [[1, 2, 3], [4, 5]] leaves the boss with one
                // record.
                if (!award.is_array() || award.size() != 3) continue;
                if (!award[0].is_number_integer() || !award[1].is_number_integer() || !award[2].is_number_integer()) {
                    continue;
                }
                conf.killerAwards.push_back({award[0].get<int>(), award[1].get<int>(), award[2].get<int>()});
            }
            d.confs.emplace_back(*id, std::move(conf));
        }
    }
    d.maxTask = tablefile::int32(*table, "maxTask").value_or(0);
    return d;
}

std::optional<Data>& cache() {
    static std::optional<Data> d;
    return d;
}

const Data& data() {
    if (!cache()) cache() = read();
    return *cache();
}

}  // namespace

// The reference points into the cache, so it must not be used after reset().
const std::vector<XianMoRelicConf::Boss>& XianMoRelicConf::getBossConf() {
    return data().bosses;
}

// Returns a copy of the first match. A boss listed without valid awards gives an empty list, an
// unlisted one gives nothing.
std::optional<XianMoRelicConf::BossConf> XianMoRelicConf::getBossConfById(int bossId) {
    for (const auto& [id, conf] : data().confs) {
        if (id == bossId) return conf;
    }
    return std::nullopt;
}

int XianMoRelicConf::getMaxTask() {
    return data().maxTask;
}

void XianMoRelicConf::reset() {
    cache().reset();
}
