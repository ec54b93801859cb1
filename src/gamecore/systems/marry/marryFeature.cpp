// The marry feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryRoleWin.h"
#include "gamecore/systems/marry/view/MarryWins.h"

namespace features {

// Returns the one description of the feature. It is a function-local static, built during the
// first call, so each caller gets a reference to the same object and may keep it. The entries hold
// lambdas and function pointers rather than results: building the table neither registers a
// protocol callback nor resets the model, which happens when the reader of the table runs an
// entry.
const feature::Descriptor& marry() {
    // The reset entry carries MarryModel::exists beside its step, so whoever runs the resets can
    // ask whether there is a model before calling fini on it. The handler entry has no such test.
    static const feature::Descriptor descriptor{
        .name = "marry",
        .modules =
            {
                {"gamecore/systems/marry/model/MarryModel", [] { MarryModel::instance(); }},
            },
        .handlers =
            {
                {103, "MarryModel", "initMarryProtocol", [] { MarryModel::instance().initMarryProtocol(); }},
            },
        .windows =
            {
                feature::window<MarryRoleWin>(MarryRoleWin::kWindowName, MarryRoleWin::kLayout, WINDOW_TYPE::NORMAL),
                feature::window<MarrySelectPartnerWin>(MarrySelectPartnerWin::kWindowName,
                                                       MarrySelectPartnerWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<MarryJieZhiHxWin>(MarryJieZhiHxWin::kWindowName, MarryJieZhiHxWin::kLayout,
                                                  WINDOW_TYPE::DIALOG),
                feature::window<MarryTipWin>(MarryTipWin::kWindowName, MarryTipWin::kLayout, WINDOW_TYPE::DIALOG),
                feature::window<MarrySelectHunYanWin>(MarrySelectHunYanWin::kWindowName, MarrySelectHunYanWin::kLayout,
                                                      WINDOW_TYPE::DIALOG),
                feature::window<HunYanFbWin>(HunYanFbWin::kWindowName, HunYanFbWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<ShiLianFuBen>(ShiLianFuBen::kWindowName, ShiLianFuBen::kLayout, WINDOW_TYPE::NONE),
            },
        .resets =
            {
                {64, "MarryModel", "fini", &MarryModel::exists, [] { MarryModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
