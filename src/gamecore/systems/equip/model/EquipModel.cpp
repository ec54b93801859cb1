#include "gamecore/systems/equip/model/EquipModel.h"

#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/SystemIDS.h"

std::optional<bool> EquipModel::openStrongWin(std::optional<int> itemId) {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::isQiangHua)) {
        ChatModel::instance().showText("强化系统未开启");
        return std::nullopt;
    }
    if (!openPage(kStrongPage)) return false;
    strongPages_.push_back(itemId);
    return true;
}

std::shared_ptr<UserItem> EquipModel::getEquipByType(int type) const {
    for (const auto& piece : worn_) {
        if (!piece) continue;
        const ItemRow* row = ItemConfig::getItemById(piece->itemId);
        if (row && row->type == type) return piece;
    }
    return nullptr;
}

// ---- equipment tooltips: the colour of a legend attribute ----
double _G_getMaxLegendAttrValue(const ItemRow& itemInfo, int attrType) {
    (void)itemInfo;
    (void)attrType;
    return 0;
}

engine::Color3B _G_getLegendColor(int value) {
    int index = 0;
    if (value > 20 && value <= 40) index = 1;
    else if (value > 40 && value <= 60) index = 2;
    else if (value > 60 && value <= 80) index = 3;
    else if (value > 80 && value <= 100) index = 4;
    return ItemConfig::getColor(index).value_or(engine::Color3B::WHITE);
}

void EquipModel::requestTestEquit(std::int64_t series, int index) {
    ItemModel::instance().setInsertPos(index);
    testRequests_.push_back({series, index});
}
