/*
 * Loads the percentages per variant and answers lookups by variant and event day. The table is
 * filled by fillTable() through a LazyTable, and both lookups read a missing value as nothing or 0
 * instead of failing. Row pointers lead into the loaded table, so fetch them again after reload().
 */
#include "gamecore/systems/caishenjubao/config/caishenjubaoConf.h"

#include <map>
#include <string_view>

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr std::string_view kOwner = "caishenjubaoConf:";

struct Table {
    std::map<int, CaiShenJuBaoRow> rows;
};

void fillTable(Table& t, const nlohmann::json& doc) {
    for (const auto& [key, value] : doc.items()) {
        const auto variant = tablefile::parseKey(key);
        if (!variant || !value.is_object()) continue;
        CaiShenJuBaoRow row;
        row.des = tablefile::text(value, "des").value_or("");
        if (const auto it = value.find("conf"); it != value.end() && it->is_array()) {
            // A malformed element is kept as 0 so that later days do not shift: 10, a bare string,
            // 20 reads as 10, 0, 20, and day 3 still gets 20.
            for (const auto& e : *it) row.percent.push_back(e.is_object() ? tablefile::int32(e, "percent").value_or(0) : 0);
        }
        t.rows[*variant] = std::move(row);
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(caishenjubaoConf::kFile, kOwner, fillTable);
    return t;
}

const Table& loaded() { return table().get(); }

}  // namespace

const CaiShenJuBaoRow* caishenjubaoConf::row(std::optional<int> variant) {
    if (!variant) return nullptr;
    const auto& rows = loaded().rows;
    const auto it = rows.find(*variant);
    return it == rows.end() ? nullptr : &it->second;
}

int caishenjubaoConf::percentOf(const CaiShenJuBaoRow* row, int day) {
    // The lower bound is tested before the cast, since a negative day would turn into a huge
    // unsigned index.
    if (!row || day < 1 || static_cast<std::size_t>(day) > row->percent.size()) return 0;
    return row->percent[static_cast<std::size_t>(day - 1)];
}

void caishenjubaoConf::reload() { table().reset(); }
