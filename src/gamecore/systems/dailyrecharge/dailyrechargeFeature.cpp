// The dailyrecharge feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"
#include "gamecore/systems/dailyrecharge/view/DailyRechargeWin.h"

namespace features {

// Built once, on the first call, and handed out by reference after that, so later calls see the
// same entries. The lambdas reach the model through instance() when they are run, not while the
// descriptor is being built. The reset entry carries exists beside fini, so a caller can ask
// whether there is a model before running a step that goes through instance().
const feature::Descriptor& dailyrecharge() {
    static const feature::Descriptor descriptor{
        .name = "dailyrecharge",
        .modules =
            {
                {"gamecore/systems/dailyrecharge/model/DailyRechargeModel", [] { DailyRechargeModel::instance(); }},
            },
        .handlers =
            {
                {169, "DailyRechargeModel", "BindProtocol", [] { DailyRechargeModel::instance().BindProtocol(); }},
            },
        .windows =
            {
                feature::window<DailyRechargeWin>(DailyRechargeModel::kWindowName, DailyRechargeWin::kLayout),
            },
        .resets =
            {
                {114, "DailyRechargeModel", "fini", &DailyRechargeModel::exists,
                 [] { DailyRechargeModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
