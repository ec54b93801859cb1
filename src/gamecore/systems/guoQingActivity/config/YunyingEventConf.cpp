/*
 * Reads the event tables from JSON and turns their rows into plain structs and numbers. Each query
 * gets its document from list(), which caches by file name, and walks down through at() and
 * member(); both pass a null along, so a broken step ends in an empty result or a default instead
 * of a crash. Apart from smashEgg(), which keeps its converted rows, the queries build their
 * result anew from the cached JSON on each call. The caches have no lock.
 */
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"

#include <string_view>

#include "config/TableFile.h"

namespace yunyingconf {

namespace {

constexpr std::string_view kOwner = "YunyingEventConf:";

// A failed read is stored as an empty array, so the file is not tried again while the program
// runs. The returned reference stays valid when other files are added later, because std::map does
// not move its elements; the pointers that at() and member() give out rely on this.
const nlohmann::json& list(const char* file) {
    static std::map<std::string, nlohmann::json> cache;
    auto it = cache.find(file);
    if (it == cache.end()) {
        auto doc = tablefile::readList(std::string("res/data/config/yunying/") + file, kOwner);
        it = cache.emplace(file, doc ? std::move(*doc) : nlohmann::json::array()).first;
    }
    return it->second;
}

// Row n (from 1) of a list, or null.
const nlohmann::json* at(const nlohmann::json& rows, int n) {
    // The array and range tests must come before the indexing. With 3 rows, n = 3 gives element 2,
    // while n = 0 and n = 4 give null.
    if (!rows.is_array() || n < 1 || n > static_cast<int>(rows.size())) return nullptr;
    const auto& row = rows[static_cast<std::size_t>(n - 1)];
    return row.is_object() ? &row : nullptr;
}

const nlohmann::json* member(const nlohmann::json* row, const char* key) {
    if (!row) return nullptr;
    const auto it = row->find(key);
    return it == row->end() ? nullptr : &*it;
}

}  // namespace

const std::vector<SmashEggRow>& smashEgg() {
    static const std::vector<SmashEggRow> rows = [] {
        std::vector<SmashEggRow> out;
        for (const auto& j : list("SmashEggConf.json")) {
            if (!j.is_object()) continue;
            SmashEggRow r;
            r.consumeCount = tablefile::int32(j, "consumeCount").value_or(0);
            if (const auto* x = member(&j, "xiyou"); x && x->is_array()) {
                for (const auto& id : *x) {
                    if (id.is_number_integer()) r.xiyou.push_back(id.get<int>());
                }
            }
            out.push_back(std::move(r));
        }
        return out;
    }();
    return rows;
}

// Returns a copy. With 3 rows loaded, n = 5 or n = 0 gives row 1.
SmashEggRow smashEggRow(int n) {
    const auto& rows = smashEgg();
    if (n >= 1 && n <= static_cast<int>(rows.size())) return rows[static_cast<std::size_t>(n - 1)];
    return rows.empty() ? SmashEggRow{} : rows.front();
}

// An unknown conf gives an empty list, with no fallback to row 1. A tier object without a
// threshold still adds a 0, so the later tiers keep their positions.
std::vector<int> rapidRechargeList(int conf) {
    std::vector<int> out;
    const auto* tiers = member(at(list("jisujiangliConf.json"), conf), "RechargeList");
    if (!tiers || !tiers->is_array()) return out;
    for (const auto& t : *tiers) {
        if (t.is_object()) out.push_back(tablefile::int32(t, "needRechargeMax").value_or(0));
    }
    return out;
}

int feedbackPercent(int conf, int day) {
    const auto* days = member(at(list("xiaofeifanliConf.json"), conf), "conf");
    if (!days) return 0;
    const auto* row = at(*days, day);
    return row ? tablefile::int32(*row, "percent").value_or(0) : 0;
}

// Two lookups by number: conf picks the table row, then day picks the entry in its "conf" array,
// whose "days" member holds the goods.
std::vector<GrouponGoods> grouponGoods(int conf, int day) {
    std::vector<GrouponGoods> out;
    const auto* days = member(at(list("meirituangouConf.json"), conf), "conf");
    if (!days) return out;
    const auto* goods = member(at(*days, day), "days");
    if (!goods || !goods->is_array()) return out;
    for (const auto& g : *goods) {
        if (!g.is_object()) continue;
        GrouponGoods r;
        r.consumeCount = tablefile::int32(g, "consumeCount").value_or(0);
        r.rewards = tablefile::awards(g, "rewards");
        r.limitCount = tablefile::int32(g, "limitCount").value_or(0);
        out.push_back(std::move(r));
    }
    return out;
}

HappyConf happyMidautumn(int conf) {
    HappyConf out;
    const auto* row = at(list("huanrezhongqiuconf.json"), conf);
    if (!row) row = at(list("huanrezhongqiuconf.json"), 1);
    if (const auto* integral = member(row, "integral"); integral && integral->is_array()) {
        // Only the first entry of the "integral" array counts for the total.
        if (const auto* first = at(*integral, 1)) out.totalIntegral = tablefile::int32(*first, "integral").value_or(0);
    }
    if (const auto* process = member(row, "process"); process && process->is_array()) {
        for (const auto& p : *process) {
            if (!p.is_object()) continue;
            out.process.push_back({tablefile::text(p, "desc").value_or(""), tablefile::int32(p, "value").value_or(0),
                                   tablefile::int32(p, "integral").value_or(0)});
        }
    }
    return out;
}

std::vector<MoonRow> fullMoon(int conf) {
    std::vector<MoonRow> out;
    const auto* row = at(list("huahaoyueyuanConf.json"), conf);
    if (!row) row = at(list("huahaoyueyuanConf.json"), 1);
    const auto* rows = member(row, "conf");
    if (!rows || !rows->is_array()) return out;
    for (const auto& r : *rows) {
        if (!r.is_object()) continue;
        out.push_back({tablefile::text(r, "fuliShow").value_or(""), tablefile::int32(r, "originalPrice").value_or(0),
                       tablefile::int32(r, "consumeCount").value_or(0)});
    }
    return out;
}

std::optional<std::string> actTypeName(int index) {
    for (const auto& j : list("YunyingActTypeNameConf.json")) {
        // A row without an index yields an empty optional, which equals no int, so it is passed
        // over. The first match ends the search.
        if (j.is_object() && tablefile::int32(j, "index") == index) return tablefile::text(j, "name");
    }
    return std::nullopt;
}

}  // namespace yunyingconf
