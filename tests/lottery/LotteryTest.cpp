#include "tests/lottery/LotteryTest.h"

#include "gamecore/systems/GodDevilTreasure/view/GodDevilTreasureWin.h"
#include "gamecore/systems/GodDevilTreasure/view/WarehouseWin.h"
#include "gamecore/systems/limitmachine/view/LimitmachineWin.h"

namespace lotterytest {

void LotteryTest::lotteryLayouts() {
    for (const char* folder : {"res/ui/GodDevilTreasure", "res/ui/frame_res/csb/new_uieffect/322",
                               "res/frame_res/effect/goddevil_burst", "res/ui/machine_lottery"}) {
        useShippedLayouts(folder);
    }
}

void LotteryTest::lotteryWindows() {
    GodDevilTreasureWin::registerWindow();
    WarehouseWin::registerWindow();
    LimitmachineWin::registerWindow();
    LimitmachineAwardWin::registerWindow();
}

}  // namespace lotterytest
