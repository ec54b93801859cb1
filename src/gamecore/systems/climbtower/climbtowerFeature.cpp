// The climbtower feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbSideWins.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"

namespace features {

// Each call returns a reference to the same static descriptor. The tip window is the one entry
// that passes a window type; the other four take the default of `feature::window`. The reset entry
// pairs the `fini` call with `ClimbTowerModel::exists`, so whether there is a model can be asked
// apart from the call that uses it.
const feature::Descriptor& climbtower() {
    // Built on the first call. The lambdas capture nothing and fetch the model when they run, so
    // building the descriptor does not touch the model.
    static const feature::Descriptor descriptor{
        .name = "climbtower",
        .modules =
            {
                {"gamecore/systems/climbtower/model/ClimbTowerModel", [] { ClimbTowerModel::instance(); }},
            },
        .handlers =
            {
                {17, "ClimbTowerModel", "initFubenProtocol", [] { ClimbTowerModel::instance().initFubenProtocol(); }},
            },
        .windows =
            {
                feature::window<ClimbTipWin>(ClimbTipWin::kWindowName, ClimbTipWin::kLayoutPath, WINDOW_TYPE::NONE),
                feature::window<ClimbTowerWin>(ClimbTowerWin::kWindowName, ClimbTowerWin::kLayoutPath),
                feature::window<CleanReward>(CleanReward::kWindowName, CleanReward::kLayoutPath),
                feature::window<RankPanel>(RankPanel::kWindowName, RankPanel::kLayoutPath),
                feature::window<ClimbDetailWin>(ClimbDetailWin::kWindowName, ClimbDetailWin::kLayoutPath),
            },
        .resets =
            {
                {48, "ClimbTowerModel", "fini", &ClimbTowerModel::exists, [] { ClimbTowerModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
