/*
 * Hands the layout folders that the lottery windows and their effects are built from to
 * useShippedLayouts(), one at a time.
 */
#include "tests/lottery/LotteryTest.h"

#include "gamecore/systems/GodDevilTreasure/view/GodDevilTreasureWin.h"
#include "gamecore/systems/GodDevilTreasure/view/WarehouseWin.h"
#include "gamecore/systems/limitmachine/view/LimitmachineWin.h"
#include "gamecore/systems/qiuwangzhengba/view/QiuwangzhengbaWin.h"

namespace lotterytest {

void LotteryTest::lotteryLayouts() {
    for (const char* folder : {"res/ui/GodDevilTreasure", "res/ui/frame_res/csb/new_uieffect/322",
                               "res/frame_res/effect/goddevil_burst", "res/ui/machine_lottery",
                               "res/frame_res/effect/machine", "res/ui/qiuwangzhengba"}) {
        useShippedLayouts(folder);
    }
    // These five effects lie under the same parent as 322 above, so each path is made from its
    // number, such as new_uieffect/206.
    for (int effect : {206, 207, 208, 209, 300}) {
        useShippedLayouts("res/ui/frame_res/csb/new_uieffect/" + std::to_string(effect));
    }
}

}  // namespace lotterytest
