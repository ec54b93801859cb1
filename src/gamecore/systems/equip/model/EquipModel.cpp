#include "gamecore/systems/equip/model/EquipModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/SystemIDS.h"
#include "gamecore/systems/notice/CenterNotice.h"

std::optional<bool> EquipModel::openStrongWin(std::optional<int> itemId) {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::isQiangHua)) {
        CenterNotice::addNotice("强化系统未开启");
        return std::nullopt;
    }
    if (wornCount_ <= 0) {
        CenterNotice::addNotice("请先穿上装备");
        return false;
    }
    if (!UIManager::instance().showWindow(kBaseWindow)) return false;
    strongPages_.push_back(itemId);
    return true;
}
