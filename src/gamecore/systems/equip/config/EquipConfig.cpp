#include "gamecore/systems/equip/config/EquipConfig.h"

#include "outside/ItemType.h"

#include <map>
#include <optional>

#include "common/Log.h"
#include "gamecore/config/TableFile.h"

namespace {

constexpr const char* kOwner = "EquipConfig:";

std::optional<std::map<int, int>>& cached() {
    static std::optional<std::map<int, int>> models;
    return models;
}

const std::map<int, int>& lingqiModels() {
    auto& models = cached();
    if (models) return *models;
    models.emplace();
    auto json = tablefile::readObject(EquipConfig::kGuardFile, kOwner);
    if (!json) return *models;
    for (const auto& [idKey, row] : json->items()) {
        const auto id = tablefile::parseKey(idKey);
        const auto model = row.is_object() ? tablefile::int32(row, "modelId") : std::nullopt;
        if (!id || !model) {
            Log::logError(kOwner, "guardEquip row", idKey, "is invalid");
            continue;
        }
        (*models)[*id] = *model;
    }
    return *models;
}

}  // namespace

int EquipConfig::getLingqiModelId(int itemId) {
    const auto& models = lingqiModels();
    auto it = models.find(itemId);
    return it == models.end() ? kDefaultLingqiModel : it->second;
}

void EquipConfig::reload() {
    cached().reset();
}

std::string EquipConfig::GetEquipTextByItemType(int type) {
    static constexpr const char* kNames[] = {"武器", "衣服", "头盔", "护腕", "裤子",
                                             "戒指", "项链", "饰品", "腰带", "鞋子"};
    // Guardian gear is worn beside the ten under a type of its own.
    if (type == ItemType::Lingqi) return "灵器";
    if (type < 1 || type > 10) return {};
    return kNames[type - 1];
}

// ---- equipment tooltips: the strengthen row of a level ----
const EquipConfig::StrongRow* EquipConfig::getStrongConf(int level) {
    (void)level;
    return nullptr;
}

bool EquipConfig::hasLegendStage(int stage) {
    (void)stage;
    return false;
}
