// The climbtower feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbSideWins.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"

namespace features {

const feature::Descriptor& climbtower() {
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
        .resets =
            {
                {48, "ClimbTowerModel", "fini", &ClimbTowerModel::exists, [] { ClimbTowerModel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { ClimbTipWin::registerIfAbsent(); },
            [] { ClimbTowerWin::registerIfAbsent(); },
            [] { CleanReward::registerIfAbsent(); },
            [] { RankPanel::registerIfAbsent(); },
            [] { ClimbDetailWin::registerIfAbsent(); },
        },
    };
    return descriptor;
}

}  // namespace features
