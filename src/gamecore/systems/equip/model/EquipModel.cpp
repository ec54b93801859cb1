#include "gamecore/systems/equip/model/EquipModel.h"

#include <algorithm>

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

// ---- bag window marks (least forms until the equipment model is complete) ----

namespace {

int firstBaseAttr(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return row && !row->staitcAttrs.empty() ? row->staitcAttrs.front().value : 0;
}

}  // namespace

bool EquipModel::isCanExchangeWear(const UserItem& item) const {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    if (!row) return false;
    const auto worn = getEquipByType(row->type);
    if (!worn) return true;
    return firstBaseAttr(item.itemId) > firstBaseAttr(worn->itemId);
}

bool EquipModel::isCanWear(const UserItem& item) const {
    const auto need = ItemConfig::getEquipFeiShengLv(item.itemId);
    return !need || *need <= 0;
}

bool EquipModel::isCanWash(const UserItem& item) const {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    if (!row) return false;
    const auto worn = getEquipByType(row->type);
    if (!worn || worn->series == item.series) return false;
    const int own = std::min<int>(item.smith_num, static_cast<int>(item.smiths.size()));
    if (own <= 0) return false;
    const int wornCount = std::min<int>(worn->smith_num, static_cast<int>(worn->smiths.size()));
    if (wornCount < 6) return true;
    int weakest = worn->smiths.front().value;
    for (int i = 1; i < wornCount; ++i) weakest = std::min(weakest, worn->smiths[static_cast<std::size_t>(i)].value);
    for (int i = 0; i < own; ++i) {
        if (item.smiths[static_cast<std::size_t>(i)].value > weakest) return true;
    }
    return false;
}
