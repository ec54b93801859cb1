#include "gamecore/systems/bag/model/ItemModel.h"

#include <cmath>
#include <map>
#include <optional>

#include "gamecore/config/TableFile.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace {

const std::map<int, double>& valuation() {
    static std::optional<std::map<int, double>> units;
    if (units) return *units;
    units.emplace();
    const auto json = tablefile::readObject(ItemModel::kValuationFile, "ItemModel:");
    if (!json) return *units;
    for (const auto& [key, unit] : json->items()) {
        const auto type = tablefile::parseKey(key);
        if (type && unit.is_number()) (*units)[*type] = unit.get<double>();
    }
    return *units;
}

}  // namespace

long long ItemModel::countFightValue(const AttributeList& attrs) {
    const auto& units = valuation();
    double sum = 0.0;
    for (const auto& a : attrs) {
        auto it = units.find(a.type);
        if (it != units.end()) sum += it->second * a.value;
    }
    return static_cast<long long>(std::floor(sum));
}

void ItemModel::onXianluInfo(const XianluInfo& info) {
    xianluInfo_ = info;
    if (SettingModel::instance().isFirstAnswer()) return;
    auto hud = MainPanel::find();
    if (!hud) return;
    if (info[0] == 0) {
        hud->initDanData();
    } else {
        hud->useRestoreDan();
    }
}
