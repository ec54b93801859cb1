// The guoQingActivity feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/guoQingActivity/model/WorldCupModel.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingActivityWin.h"

namespace features {

// Builds the descriptor on the first call and hands out the same object afterwards. The model
// calls sit inside lambdas that capture nothing, so filling the lists creates no model; an
// instance() call runs when its entry is invoked. WorldCupModel has a module and a handler entry
// but no reset, while GuoQingActivityModel appears here with a window and a reset only.
const feature::Descriptor& guoQingActivity() {
    // The designated initializers must stay in the order in which Descriptor declares its fields,
    // or this does not compile. In handlers and resets the strings repeat the model and method
    // that the lambda calls, and the compiler does not check that they agree, so a rename has to
    // change both. The setup method differs by model: InitProtocol, registerProtocol,
    // initRapidAwardProtocol or init_protocol_cc. Each reset also carries the model's exists
    // function, so whether there is a model can be asked without calling instance(). The leading
    // numbers rise within each list and leave gaps.
    static const feature::Descriptor descriptor{
        .name = "guoQingActivity",
        .modules =
            {
                {"gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel",
                 [] { GuoQingRapidAwardModel::instance(); }},
                {"gamecore/systems/guoQingActivity/model/GuoQingRechargeModel",
                 [] { GuoQingRechargeModel::instance(); }},
                {"gamecore/systems/guoQingActivity/model/GuoQingZaDanModel", [] { GuoQingZaDanModel::instance(); }},
                {"gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel",
                 [] { GuoQingFeedbackModel::instance(); }},
                {"gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel",
                 [] { GuoQingHappyRechargeModel::instance(); }},
                {"gamecore/systems/guoQingActivity/model/WorldCupModel", [] { WorldCupModel::instance(); }},
            },
        .handlers =
            {
                {108, "GuoQingRapidAwardModel", "initRapidAwardProtocol",
                 [] { GuoQingRapidAwardModel::instance().initRapidAwardProtocol(); }},
                {109, "GuoQingRechargeModel", "InitProtocol", [] { GuoQingRechargeModel::instance().InitProtocol(); }},
                {111, "GuoQingZaDanModel", "registerProtocol",
                 [] { GuoQingZaDanModel::instance().registerProtocol(); }},
                {113, "GuoQingFeedbackModel", "registerProtocol",
                 [] { GuoQingFeedbackModel::instance().registerProtocol(); }},
                {117, "GuoQingHappyRechargeModel", "InitProtocol",
                 [] { GuoQingHappyRechargeModel::instance().InitProtocol(); }},
                {165, "WorldCupModel", "init_protocol_cc", [] { WorldCupModel::instance().init_protocol_cc(); }},
            },
        .windows =
            {
                feature::window<GuoQingActivityWin>(GuoQingActivityModel::kWindowName, GuoQingActivityWin::kLayout),
            },
        .resets =
            {
                {70, "GuoQingActivityModel", "fini", &GuoQingActivityModel::exists,
                 [] { GuoQingActivityModel::instance().fini(); }},
                {71, "GuoQingRechargeModel", "fini", &GuoQingRechargeModel::exists,
                 [] { GuoQingRechargeModel::instance().fini(); }},
                {75, "GuoQingFeedbackModel", "fini", &GuoQingFeedbackModel::exists,
                 [] { GuoQingFeedbackModel::instance().fini(); }},
                {76, "GuoQingZaDanModel", "fini", &GuoQingZaDanModel::exists,
                 [] { GuoQingZaDanModel::instance().fini(); }},
                {77, "GuoQingHappyRechargeModel", "fini", &GuoQingHappyRechargeModel::exists,
                 [] { GuoQingHappyRechargeModel::instance().fini(); }},
                {78, "GuoQingRapidAwardModel", "fini", &GuoQingRapidAwardModel::exists,
                 [] { GuoQingRapidAwardModel::instance().fini(); }},
            },
        .startUp = {[] { GuoQingActivityWin::addPages(); }},
    };
    // The reference stays valid after the return because the descriptor is static.
    return descriptor;
}

}  // namespace features
