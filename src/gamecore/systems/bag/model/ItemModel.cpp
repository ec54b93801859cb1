#include "gamecore/systems/bag/model/ItemModel.h"

#include "gamecore/systems/common/ui/StandInWin.h"

bool ItemModel::openBagWin() {
    StandInWin::show(kBagWindow);
    return true;
}
