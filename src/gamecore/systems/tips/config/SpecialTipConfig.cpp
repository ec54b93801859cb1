#include "gamecore/systems/tips/config/SpecialTipConfig.h"

#include <optional>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "SpecialTipConfig:";

std::optional<std::vector<SpecialTipConfig::Row>>& cached() {
    static std::optional<std::vector<SpecialTipConfig::Row>> rows;
    return rows;
}

}  // namespace

const std::vector<SpecialTipConfig::Row>& SpecialTipConfig::rows() {
    auto& rows = cached();
    if (rows) return *rows;
    rows.emplace();
    auto json = tablefile::readList(kFile, kOwner);
    if (!json) return *rows;
    for (const auto& entry : *json) {
        const auto id = entry.is_object() ? tablefile::int32(entry, "itemId") : std::nullopt;
        const auto type = entry.is_object() ? tablefile::int32(entry, "itemType") : std::nullopt;
        if (!id || !type) {
            Log::logError(kOwner, "a specialItem row without itemId or itemType is left out");
            continue;
        }
        Row row{*id, *type, {}};
        if (auto models = entry.find("modelId"); models != entry.end() && models->is_array()) {
            for (const auto& model : *models) {
                if (model.is_number_integer()) row.modelId.push_back(model.get<int>());
            }
        }
        rows->push_back(std::move(row));
    }
    return *rows;
}

const SpecialTipConfig::Row* SpecialTipConfig::getContentByItemId(int itemId) {
    for (const auto& row : rows()) {
        if (row.itemId == itemId) return &row;
    }
    return nullptr;
}

void SpecialTipConfig::reload() {
    cached().reset();
}
