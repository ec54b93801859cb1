#include "outside/zhuanshengmodel.h"

#include "common/ui/StandInWin.h"

void zhuanshengmodel::requestWinData() {
    StandInWin::show(kWindowName);
}
