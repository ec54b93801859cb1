// The lingbao feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "gamecore/systems/lingbao/view/LingBaoLevelUpWin.h"
#include "gamecore/systems/lingbao/view/LingBaoWin.h"

namespace features {

// Builds the lingbao descriptor on the first call and hands out the same constant object by
// reference afterwards. The model calls sit in captureless lambdas, so filling the table runs none
// of them.
const feature::Descriptor& lingbao() {
    // Being a function static, the descriptor outlives every caller that keeps the returned
    // reference. The reset row holds the address of LingBaoModel::exists beside its fini step;
    // neither is called here.
    static const feature::Descriptor descriptor{
        .name = "lingbao",
        .modules =
            {
                {"gamecore/systems/lingbao/model/LingBaoModel", [] { LingBaoModel::instance(); }},
            },
        .handlers =
            {
                {178, "LingBaoModel", "init_protocol", [] { LingBaoModel::instance().init_protocol(); }},
            },
        .windows =
            {
                feature::window<LingBaoWin>(LingBaoWin::kWindowName, LingBaoWin::kLayoutPath),
                feature::window<LingBaoLevelUpWin>(LingBaoLevelUpWin::kWindowName, LingBaoLevelUpWin::kLayoutPath),
            },
        .resets =
            {
                {122, "LingBaoModel", "fini", &LingBaoModel::exists, [] { LingBaoModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
