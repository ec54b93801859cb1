/*
 * Reads a JSON list into rows and looks them up by a number that starts at 1. The file is loaded
 * through a lazy table shared by row() and reload(). row() returns a pointer into that table, so
 * it must not be kept across a reload().
 */
#include "gamecore/systems/longkubaozang/config/LKBXGeneralConf.h"

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

void fill(std::vector<LKBXGeneralConf::Row>& rows, const nlohmann::json& json) {
    for (const auto& j : json) {
        LKBXGeneralConf::Row r;
        // An entry that is not an object still adds a default row, so later rows keep their
        // numbers: in [a, null, c], c is row 3. Cells are treated the same way.
        if (j.is_object()) {
            r.purchaseItem = tablefile::int32(j, "purchaseItem").value_or(0);
            r.purchaseItemCount = tablefile::int32(j, "purchaseItemCount").value_or(0);
            r.purchaseCoin = tablefile::int32(j, "purchaseCoin").value_or(0);
            r.resetPrice = tablefile::int32(j, "resetPrice").value_or(0);
            r.resetAwards = tablefile::awards(j, "resetAwards");
            if (auto cells = j.find("baoXiangConf"); cells != j.end() && cells->is_array()) {
                for (const auto& c : *cells) {
                    LKBXGeneralConf::Cell cell;
                    if (c.is_object()) {
                        // A missing chest kind becomes 1, while the missing numbers above become
                        // 0.
                        cell.baoXiangType = tablefile::int32(c, "baoXiangType").value_or(1);
                        cell.awardItems = tablefile::awards(c, "awardItems");
                    }
                    r.baoXiangConf.push_back(std::move(cell));
                }
            }
        }
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<LKBXGeneralConf::Row>>& table() {
    static auto t =
        LazyTable<std::vector<LKBXGeneralConf::Row>>::list(LKBXGeneralConf::kFile, "LKBXGeneralConf:", fill);
    return t;
}

}  // namespace

const LKBXGeneralConf::Row* LKBXGeneralConf::row(int n) {
    const auto& rows = table().get();
    // With three rows, 0 and 4 give nullptr and 3 gives rows[2]. The lower bound keeps n - 1 from
    // going negative.
    if (n < 1 || static_cast<std::size_t>(n) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(n - 1)];
}

void LKBXGeneralConf::reload() { table().reset(); }
