#include "outside/zhuanshengmodel.h"

#include "gamecore/systems/common/ui/StandInWin.h"

void zhuanshengmodel::requestWinData() {
    StandInWin::show(kWindowName);
}
