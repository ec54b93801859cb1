#include "gamecore/systems/bag/model/ItemModel.h"

#include "common/ui/UIManager.h"

bool ItemModel::openBagWin() {
    UIManager::instance().showWindow(kBagWindow);
    return true;
}
