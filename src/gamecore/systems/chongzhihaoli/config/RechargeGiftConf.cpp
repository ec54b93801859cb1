/*
 * Parses the tier file into a map from variant to tiers, held in a LazyTable. giftConf returns
 * pointers into that map, so they must not be kept across reload.
 */
#include "gamecore/systems/chongzhihaoli/config/RechargeGiftConf.h"

#include <map>
#include <string_view>

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr std::string_view kOwner = "RechargeGiftConf:";

struct Table {
    std::map<int, std::vector<RechargeGiftTier>> rows;
};


std::vector<int> ints(const nlohmann::json& row, std::string_view key) {
    std::vector<int> out;
    if (const auto it = row.find(key); it != row.end() && it->is_array()) {
        // A non-integer element becomes 0 rather than being dropped, so the others keep their
        // positions: [10, "x", 30] gives {10, 0, 30}.
        for (const auto& v : *it) out.push_back(v.is_number_integer() ? v.get<int>() : 0);
    }
    return out;
}

void fillTable(Table& t, const nlohmann::json& doc) {
    for (const auto& [key, value] : doc.items()) {
        const auto variant = tablefile::parseKey(key);
        if (!variant || !value.is_object()) continue;
        std::vector<RechargeGiftTier> tiers;
        if (const auto it = value.find("GiftConf"); it != value.end() && it->is_array()) {
            for (const auto& e : *it) {
                if (e.is_object()) tiers.push_back({ints(e, "rechargeRange"), ints(e, "returnYB")});
            }
        }
        // A row without a GiftConf array is stored with no tiers, so giftConf returns an empty
        // list for it and null only for a variant that has no row.
        t.rows[*variant] = std::move(tiers);
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(RechargeGiftConf::kFile, kOwner, fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

}  // namespace

const std::vector<RechargeGiftTier>* RechargeGiftConf::giftConf(int variant) {
    const auto& rows = loaded().rows;
    const auto it = rows.find(variant);
    return it == rows.end() ? nullptr : &it->second;
}

void RechargeGiftConf::reload() { table().reset(); }
