// The guaji feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/guaji/model/GuaJiModel.h"
#include "gamecore/systems/guaji/view/GuaJiWin.h"

namespace features {

const feature::Descriptor& guaji() {
    static const feature::Descriptor descriptor{
        .name = "guaji",
        .modules =
            {
                {"gamecore/systems/guaji/model/GuaJiModel", [] { GuaJiModel::instance(); }},
            },
        .handlers =
            {
                {30, "GuaJiModel", "init_fuli_cc", [] { GuaJiModel::instance().init_fuli_cc(); }},
            },
        .windows =
            {
                feature::window<GuaJiWin>(GuaJiModel::kWindowName, GuaJiWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
