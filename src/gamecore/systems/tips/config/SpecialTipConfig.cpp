/*
 * Turns the JSON list into rows on first use and answers lookups from that cached copy. Pointers
 * handed out point into it, so fetch them again after reload().
 */
#include "gamecore/systems/tips/config/SpecialTipConfig.h"

#include <optional>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "SpecialTipConfig:";

void fill(std::vector<SpecialTipConfig::Row>& rows, const nlohmann::json& json) {
    for (const auto& entry : json) {
        // The is_object test comes first, so a bare number or string in the list is left out like
        // a row without ids.
        const auto id = entry.is_object() ? tablefile::int32(entry, "itemId") : std::nullopt;
        const auto type = entry.is_object() ? tablefile::int32(entry, "itemType") : std::nullopt;
        if (!id || !type) {
            Log::logError(kOwner, "a specialItem row without itemId or itemType is left out");
            continue;
        }
        SpecialTipConfig::Row row{*id, *type, {}};
        // A missing or non-array modelId still gives a row, with no models; [101, "x", 102] gives
        // 101 and 102.
        if (auto models = entry.find("modelId"); models != entry.end() && models->is_array()) {
            for (const auto& model : *models) {
                if (model.is_number_integer()) row.modelId.push_back(model.get<int>());
            }
        }
        rows.push_back(std::move(row));
    }
}

LazyTable<std::vector<SpecialTipConfig::Row>>& cached() {
    static auto t = LazyTable<std::vector<SpecialTipConfig::Row>>::list(SpecialTipConfig::kFile, kOwner, fill);
    return t;
}

}  // namespace

const std::vector<SpecialTipConfig::Row>& SpecialTipConfig::rows() {
    return cached().get();
}

const SpecialTipConfig::Row* SpecialTipConfig::getContentByItemId(int itemId) {
    // A linear scan in file order, so with duplicate ids the earlier row wins.
    for (const auto& row : rows()) {
        if (row.itemId == itemId) return &row;
    }
    return nullptr;
}

void SpecialTipConfig::reload() {
    cached().reset();
}
