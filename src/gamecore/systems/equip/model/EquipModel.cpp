#include "gamecore/systems/equip/model/EquipModel.h"

#include "gamecore/systems/bag/config/ItemConfig.h"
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

// ---- least operation the equipment slot layer needs (the equipment feature completes it) ----
#include "gamecore/systems/role/view/equip_Layer.h"

void EquipModel::updateEquipLayer() {
    if (auto layer = equip_Layer::getInstance()) layer->updateWin();
}
// ---- end of the least operation ----
