/*
 * Turns two JSON tables into rows and answers lookups by row number, top tab or item. Every lookup
 * goes through a lazy table, so whichever comes first triggers the load and its fill function.
 * Missing fields become 0 or empty text, and malformed rows stay as blanks so that numbering
 * holds. Returned pointers and references lead into the loaded rows, so callers should not keep
 * them across a reload.
 */
#include "gamecore/systems/mall/config/MallConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "MallConfig:";

MallConfig::Goods readGoods(const nlohmann::json& row) {
    MallConfig::Goods g;
    g.id = tablefile::int32(row, "id").value_or(0);
    g.itemId = tablefile::int32(row, "itemId").value_or(0);
    g.discount = tablefile::int32(row, "discount").value_or(0);
    g.singleBuyLimit = tablefile::int32(row, "singleBuyLimit").value_or(0);
    g.openLevel = tablefile::int32(row, "openLevel").value_or(0);
    if (const auto it = row.find("price"); it != row.end() && it->is_array()) {
        for (const auto& p : *it) {
            // A skipped entry leaves no gap, so the first object in the array is the one
            // firstPrice returns.
            if (!p.is_object()) continue;
            g.price.push_back({tablefile::int32(p, "type").value_or(0), tablefile::int32(p, "price").value_or(0),
                               tablefile::int32(p, "oldPrice").value_or(0)});
        }
    }
    return g;
}

void fillStore(std::vector<MallConfig::StoreRow>& rows, const nlohmann::json& doc) {
    for (const auto& row : doc) {
        // Tested before the row is added: rows 1 to 127 are kept, and the 128th logs once and ends
        // the loop.
        if (static_cast<int>(rows.size()) == MallConfig::kMaxRows) {
            Log::logError(kOwner, "the shop table has", doc.size(), "rows; a label id names at most",
                          MallConfig::kMaxRows, "so the rows after that are refused");
            break;
        }
        MallConfig::StoreRow r;
        if (row.is_object()) {
            r.name = tablefile::text(row, "name").value_or("");
            r.subType = tablefile::int32(row, "subType").value_or(0);
            if (const auto it = row.find("items"); it != row.end() && it->is_array()) {
                for (const auto& g : *it) {
                    // Unlike shop rows, malformed goods keep no place, so getOneTypeItemNum counts
                    // only the readable ones.
                    if (g.is_object()) r.items.push_back(readGoods(g));
                }
            }
        }
        // A malformed row keeps its place: the label ids after it stay as numbered.
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<MallConfig::StoreRow>>& table() {
    static auto t = LazyTable<std::vector<MallConfig::StoreRow>>::list(MallConfig::kPath, kOwner, fillStore);
    return t;
}

// Label 1 is rows[0]. Zero, negative numbers and numbers past the last row give null, which each
// caller turns into its own empty answer.
const MallConfig::StoreRow* rowOf(int labelId) {
    const auto& rows = MallConfig::getGameStoreConfig();
    if (labelId < 1 || labelId > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(labelId - 1)];
}

}  // namespace

const MallConfig::Price& MallConfig::Goods::firstPrice() const {
    // A shared static, so the returned reference stays valid for goods without a price; they read
    // as type 0, price 0.
    static const Price none;
    return price.empty() ? none : price.front();
}

const std::vector<MallConfig::StoreRow>& MallConfig::getGameStoreConfig() {
    return table().get();
}

void MallConfig::reload() { table().reset(); }

// The two lists grow in step: if the third and fifth rows match, labelIds is {3, 5}. A malformed
// row has subType 0 and so appears under top tab 0.
MallConfig::SubTypes MallConfig::getSubTypes(int topTab) {
    SubTypes out;
    const auto& rows = getGameStoreConfig();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].subType != topTab) continue;
        out.rows.push_back(&rows[i]);
        out.labelIds.push_back(static_cast<int>(i) + 1);
    }
    return out;
}

int MallConfig::getOneTypeItemNum(int labelId) {
    const auto* row = rowOf(labelId);
    return row ? static_cast<int>(row->items.size()) : 0;
}

MallConfig::PriceInfo MallConfig::getItemByMoneyType(int itemId, int moneyType) {
    const auto& rows = getGameStoreConfig();
    PriceInfo last;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& goods : rows[i].items) {
            if (goods.itemId != itemId) continue;
            // Overwritten by each match. If row 1 sells the item for type 1 and row 2 for type 2,
            // asking for type 1 stops at row 1, while asking for type 3 runs through and returns
            // row 2. The default price of 10 survives only when nothing matches.
            last = PriceInfo{goods.firstPrice().price, goods.id, static_cast<int>(i) + 1, &goods};
            if (goods.firstPrice().type == moneyType) return last;
        }
    }
    return last;
}

// A row without a name gives an empty string; nullopt means that the label itself is unknown.
std::optional<std::string> MallConfig::getStoreTypeName(int labelId) {
    const auto* row = rowOf(labelId);
    if (!row) return std::nullopt;
    return row->name;
}

const std::vector<MallConfig::Goods>* MallConfig::getItems(int labelId) {
    const auto* row = rowOf(labelId);
    return row ? &row->items : nullptr;
}

namespace {

void fillLoad(std::vector<MallGetLoadConfig::Row>& rows, const nlohmann::json& doc) {
    for (const auto& row : doc) {
        MallGetLoadConfig::Row r;
        if (row.is_object()) {
            r.name = tablefile::text(row, "name").value_or("");
            if (const auto it = row.find("items"); it != row.end() && it->is_array()) {
                for (const auto& e : *it) {
                    if (!e.is_object()) continue;
                    r.items.push_back({tablefile::text(e, "title").value_or(""), tablefile::text(e, "desc").value_or(""),
                                       tablefile::int32(e, "linkid").value_or(0)});
                }
            }
        }
        // Added even when malformed, because getRow counts positions. No upper limit on rows
        // applies here.
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<MallGetLoadConfig::Row>>& getLoadTable() {
    static auto t =
        LazyTable<std::vector<MallGetLoadConfig::Row>>::list(MallGetLoadConfig::kPath, "MallGetLoadConfig:", fillLoad);
    return t;
}

}  // namespace

// Row 1 is the first in the table; the range test also covers an empty table, where every n gives
// null.
const MallGetLoadConfig::Row* MallGetLoadConfig::getRow(int n) {
    const auto& rows = getLoadTable().get();
    if (n < 1 || n > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(n - 1)];
}

int MallGetLoadConfig::rowCount() {
    return static_cast<int>(getLoadTable().get().size());
}

void MallGetLoadConfig::reload() { getLoadTable().reset(); }
